#pragma once
#include <string>
#include <vector>

class IniFile;

// The four most recently used data files, newest first, kept in the
// settings file under "Recent File List".
class RecentFileList {
 public:
  static constexpr int kSize = 4;

  void Load(const IniFile& profile);
  void Save(IniFile& profile) const;
  // Puts path first, made absolute; an entry already in the list moves up.
  void Add(const std::string& path);
  const std::vector<std::string>& Entries() const { return entries_; }

 private:
  std::vector<std::string> entries_;
};
