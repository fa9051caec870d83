/*
 * Keeps a settings file in memory as sections of raw lines, so that lines nobody changes keep
 * their text. The constructor reads the file once and indexes section names and, within each
 * section, keys. Lookups go through these indexes; writes edit the lines, reindex when lines move,
 * and end in Changed, which calls Flush unless a Batch is open. Flush writes the whole text and
 * clears dirty_ only on success, so a later change or the destructor tries a failed write again.
 */
#include "platform/IniFile.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>

#include "platform/SafeFile.h"

namespace {
// More than any settings file holds; the rest of a larger file is not read.
constexpr std::size_t kMaxFileSize = 1 << 20;

// Blanks inside the text stay; a text of blanks only gives an empty string.
std::string Trim(const std::string& s) {
  const auto a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return {};
  const auto b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

// Names match without regard to (ASCII) case.
std::string Fold(const std::string& s) {
  std::string f = s;
  for (char& c : f) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return f;
}

// Section name of a "[name]" line.
std::optional<std::string> SectionOf(const std::string& line) {
  const std::string t = Trim(line);
  if (t.size() < 2 || t.front() != '[') return std::nullopt;
  // Text after the bracket does not count: "[ Main ] x" gives the name "Main".
  const auto close = t.find(']');
  if (close == std::string::npos) return std::nullopt;
  return Trim(t.substr(1, close - 1));
}

// Key of a "key=value" line; none for blank lines and comments.
std::optional<std::string> KeyOf(const std::string& line) {
  const std::string t = Trim(line);
  if (t.empty() || t[0] == ';') return std::nullopt;
  const auto eq = t.find('=');
  if (eq == std::string::npos) return std::nullopt;
  return Trim(t.substr(0, eq));
}

// Needs a line that KeyOf accepts. The first '=' splits it, so "a=b=c" has the value "b=c".
std::string RawValueOf(const std::string& line) { return Trim(line.substr(line.find('=') + 1)); }

// Takes off one matching pair of quotes; a lone quote mark, being shorter than two characters,
// stays.
std::string ValueOf(const std::string& line) {
  std::string v = RawValueOf(line);
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  return v;
}

}  // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) { Read(); }

IniFile::~IniFile() {
  report_ = nullptr;  // whoever listened may be gone
  Flush();
}

void IniFile::SetFailureReport(FailureReport report) {
  report_ = std::move(report);
  if (report_ && unreported_) {
    // Set before the call, so that a failing write made by the handler itself is not reported
    // again.
    told_ = true;
    report_(path_, *unreported_);
    unreported_.reset();
  }
}

IniFile::Batch::Batch(IniFile& file) : file_(file) { ++file_.batches_; }

// Batches nest: only the end of the last open one writes.
IniFile::Batch::~Batch() {
  if (--file_.batches_ == 0) file_.Flush();
}

void IniFile::Read() {
  // The first section has no header and takes the lines before any "[name]". It is not indexed, so
  // no lookup by name reaches it, but Flush writes it back.
  sections_.assign(1, Section{});
  // A settings file that is no regular file (a FIFO, a device) is not read.
  std::vector<std::uint8_t> bytes;
  SafeFile::Read(path_, bytes, kMaxFileSize);
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  std::string line;
  while (std::getline(in, line)) {
    // Lines are held without their ending; Flush ends each with CR LF, whatever the file had.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (SectionOf(line))
      sections_.push_back(Section{line, {}, {}});
    else
      sections_.back().lines.push_back(line);
  }
  for (int i = 1; i < static_cast<int>(sections_.size()); ++i) {
    // emplace keeps the entry already there, so of two sections with one name the earlier is
    // found.
    sectionIndex_.emplace(Fold(*SectionOf(sections_[i].header)), i);
    IndexKeys(sections_[i]);
  }
}

// The keys map to positions in lines, so this must run again after a line is inserted or erased.
void IniFile::IndexKeys(Section& s) {
  s.keys.clear();
  for (int i = 0; i < static_cast<int>(s.lines.size()); ++i)
    if (auto key = KeyOf(s.lines[i])) s.keys.emplace(Fold(*key), i);
}

IniFile::Section* IniFile::Find(const std::string& section) {
  const auto it = sectionIndex_.find(Fold(section));
  return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

const std::string* IniFile::Line(const std::string& section, const std::string& key) const {
  const auto s = sectionIndex_.find(Fold(section));
  if (s == sectionIndex_.end()) return nullptr;
  const Section& sec = sections_[s->second];
  const auto k = sec.keys.find(Fold(key));
  return k == sec.keys.end() ? nullptr : &sec.lines[k->second];
}

std::string IniFile::GetString(const std::string& section, const std::string& key,
                               const std::string& def) const {
  const std::string* line = Line(section, key);
  return line ? ValueOf(*line) : def;
}

int IniFile::GetInt(const std::string& section, const std::string& key, int def) const {
  const std::string* line = Line(section, key);
  if (!line) return def;
  // A value that does not start with a number reads 0, as the profile API
  // does; one beyond the int range reads as its nearest end.
  const long v = std::strtol(ValueOf(*line).c_str(), nullptr, 10);
  return static_cast<int>(std::clamp<long>(v, INT_MIN, INT_MAX));
}

bool IniFile::HasKey(const std::string& section, const std::string& key) const {
  return Line(section, key) != nullptr;
}

bool IniFile::WriteString(const std::string& section, const std::string& key,
                          const std::string& value) {
  const std::string entry = key + "=" + value;
  Section* s = Find(section);
  if (!s) {
    sections_.push_back(Section{"[" + section + "]", {entry}, {}});
    sectionIndex_.emplace(Fold(section), static_cast<int>(sections_.size()) - 1);
    IndexKeys(sections_.back());
    return Changed();
  }
  const auto k = s->keys.find(Fold(key));
  if (k != s->keys.end()) {
    std::string& line = s->lines[k->second];
    // The raw value is compared, so writing x over a quoted "x" is a change. An equal value still
    // goes to Changed while dirty_ is set, since an earlier write of it may have failed.
    if (RawValueOf(line) == value) return dirty_ ? Changed() : true;
    line = entry;
    return Changed();
  }
  // After the section's last non-blank line.
  auto at = s->lines.size();
  while (at > 0 && Trim(s->lines[at - 1]).empty()) --at;
  // Blank lines before the next header stay last: {"a=1", ""} becomes {"a=1", "b=2", ""}.
  s->lines.insert(s->lines.begin() + static_cast<long>(at), entry);
  IndexKeys(*s);
  return Changed();
}

bool IniFile::WriteInt(const std::string& section, const std::string& key, int value) {
  return WriteString(section, key, std::to_string(value));
}

bool IniFile::DeleteKey(const std::string& section, const std::string& key) {
  Section* s = Find(section);
  if (!s) return true;
  const auto k = s->keys.find(Fold(key));
  if (k == s->keys.end()) return true;
  // Only the first line with this key goes; after reindexing, a later duplicate is the one found.
  s->lines.erase(s->lines.begin() + k->second);
  IndexKeys(*s);
  return Changed();
}

bool IniFile::Changed() {
  dirty_ = true;
  // Inside a batch this returns true before anything is written; a failure at its end reaches only
  // the failure report.
  return batches_ > 0 || Flush();
}

bool IniFile::Flush() {
  if (!dirty_) return true;
  std::string text;
  for (const Section& s : sections_) {
    if (!s.header.empty()) text += s.header + "\r\n";
    for (const std::string& l : s.lines) text += l + "\r\n";
  }
  const FileFault fault = SafeFile::Replace(path_, text.data(), text.size());
  if (!fault) {
    dirty_ = false;
    return true;
  }
  if (!told_ && report_) {
    told_ = true;
    report_(path_, fault);
  } else if (!told_ && !unreported_) {
    unreported_ = std::make_unique<FileFault>(fault);
  }
  return false;
}
