/*
 * Keeps a short list of paths in memory, newest first, and mirrors it in numbered settings
 * entries. Load replaces the list and Add reorders it, but nothing reaches the settings until Save
 * runs.
 */
#include "app/RecentFileList.h"

#include <algorithm>
#include <filesystem>

#include "platform/IniFile.h"

namespace {
const char kSection[] = "Recent File List";
std::string Key(int i) { return "File" + std::to_string(i + 1); }
}  // namespace

void RecentFileList::Load(const IniFile& profile) {
  entries_.clear();
  for (int i = 0; i < kSize; ++i) {
    std::string path = profile.GetString(kSection, Key(i));
    if (!path.empty()) entries_.push_back(path);
  }
}

void RecentFileList::Save(IniFile& profile) const {
  IniFile::Batch once(profile);
  // Surplus slots are deleted, so a list that shrank does not bring old paths back at the next
  // Load.
  for (int i = 0; i < kSize; ++i) {
    if (i < static_cast<int>(entries_.size()))
      profile.WriteString(kSection, Key(i), entries_[static_cast<size_t>(i)]);
    else if (profile.HasKey(kSection, Key(i)))
      profile.DeleteKey(kSection, Key(i));
  }
}

void RecentFileList::Add(const std::string& given) {
  // A relative path would name another file once the program starts elsewhere.
  std::error_code ec;
  std::filesystem::path whole = std::filesystem::absolute(given, ec);
  const std::string path = ec ? given : whole.lexically_normal().string();
  // Removing before inserting keeps one copy: adding B to A, B, C gives B, A, C.
  entries_.erase(std::remove(entries_.begin(), entries_.end(), path), entries_.end());
  entries_.insert(entries_.begin(), path);
  if (entries_.size() > static_cast<size_t>(kSize)) entries_.resize(kSize);
}
