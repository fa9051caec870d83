/*
 * Reads topics out of a compiled HTML help file through CHMLib. Open loads the title, the default
 * topic and the table of context ids once, from internal files that it fetches with the same Read
 * that serves pages. Lookups then use those members, and TopicForContext falls back to the default
 * topic. Without an open file Read returns nothing.
 */
#include "qt/ChmFile.h"

#include <chm_lib.h>

#include <algorithm>
#include <cctype>

namespace {
std::uint32_t Le32(const std::string& b, std::size_t at) {
  // A value cut off by the end of the data reads as 0, so callers need no bounds check of their
  // own.
  if (at + 4 > b.size()) return 0;
  const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
  return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t Le16(const std::string& b, std::size_t at) {
  if (at + 2 > b.size()) return 0;
  const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::string CString(const std::string& b, std::size_t at, std::size_t max) {
  if (at >= b.size()) return {};
  std::size_t end = std::min(b.size(), at + max);
  std::size_t nul = b.find('\0', at);
  // Ends at the first NUL, after max bytes or at the end of the data, whichever comes first;
  // without a NUL, find gives npos and end wins.
  return b.substr(at, std::min(end, nul) - at);
}

int FirstPage(chmFile*, chmUnitInfo* ui, void* ctx) {
  std::string path = ui->path;
  auto dot = path.rfind('.');
  if (dot == std::string::npos) return CHM_ENUMERATOR_CONTINUE;
  std::string ext = path.substr(dot);
  for (auto& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (ext != ".htm" && ext != ".html") return CHM_ENUMERATOR_CONTINUE;
  *static_cast<std::string*>(ctx) = path;
  // This value stops the enumeration, so the first page found is kept; with none, the caller's
  // string stays empty.
  return CHM_ENUMERATOR_SUCCESS;
}
}  // namespace

ChmFile::~ChmFile() {
  if (handle_) chm_close(handle_);
}

bool ChmFile::Open(const std::string& path) {
  if (handle_) chm_close(handle_);
  handle_ = chm_open(path.c_str());
  // Cleared before the handle is checked, so a failed Open leaves nothing of the previous file.
  contexts_.clear();
  defaultTopic_.clear();
  title_.clear();
  if (!handle_) return false;
  ReadSystem();
  ReadContextMap();
  // The named topic is kept only if it can be read. If the file has no page either, the default
  // topic ends up empty and Open still succeeds.
  if (defaultTopic_.empty() || !Read(defaultTopic_)) {
    std::string first;
    chm_enumerate(handle_, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, FirstPage, &first);
    defaultTopic_ = first;
  }
  return true;
}

std::optional<std::string> ChmFile::Read(const std::string& path) const {
  if (!handle_ || path.empty()) return std::nullopt;
  chmUnitInfo ui{};
  if (chm_resolve_object(handle_, path.c_str(), &ui) != CHM_RESOLVE_SUCCESS) return std::nullopt;
  std::string out(static_cast<std::size_t>(ui.length), '\0');
  // An empty object gives an empty string, as distinct from nullopt for one that is missing or
  // unreadable.
  if (ui.length == 0) return out;
  auto got = chm_retrieve_object(handle_, &ui, reinterpret_cast<unsigned char*>(out.data()), 0,
                                 static_cast<LONGINT64>(ui.length));
  if (got <= 0) return std::nullopt;
  out.resize(static_cast<std::size_t>(got));
  return out;
}

std::string ChmFile::Normalised(const std::string& topic) const {
  if (topic.empty()) return topic;
  return topic[0] == '/' ? topic : "/" + topic;
}

// #SYSTEM: a version word, then records of {code, length, data}; code 2 is
// the default topic, code 3 the title.
void ChmFile::ReadSystem() {
  auto sys = Read("/#SYSTEM");
  if (!sys) return;
  std::size_t at = 4;
  while (at + 4 <= sys->size()) {
    std::uint16_t code = Le16(*sys, at);
    std::uint16_t len = Le16(*sys, at + 2);
    at += 4;
    // A record longer than the remaining data ends the scan; what earlier records set is kept.
    if (at + len > sys->size()) break;
    if (code == 2) defaultTopic_ = Normalised(CString(*sys, at, len));
    if (code == 3) title_ = CString(*sys, at, len);
    at += len;
  }
}

// #IVB: a byte count, then pairs {context id, offset of the topic name in
// #STRINGS}, made from the [MAP] and [ALIAS] sections of the project.
void ChmFile::ReadContextMap() {
  auto ivb = Read("/#IVB");
  auto strings = Read("/#STRINGS");
  if (!ivb || !strings) return;
  // The count excludes its own 4 bytes: 16 gives an end of 20 and pairs at 4 and 12. A count
  // beyond the data is cut to its size.
  std::size_t end = std::min<std::size_t>(ivb->size(), 4 + std::size_t(Le32(*ivb, 0)));
  for (std::size_t at = 4; at + 8 <= end; at += 8) {
    std::string topic = CString(*strings, Le32(*ivb, at + 4), 1024);
    // If a context id occurs twice, the later pair wins.
    if (!topic.empty()) contexts_[Le32(*ivb, at)] = Normalised(topic);
  }
}

std::string ChmFile::TopicForContext(std::uint32_t context) const {
  auto it = contexts_.find(context);
  if (it != contexts_.end() && Read(it->second)) return it->second;
  return defaultTopic_;
}
