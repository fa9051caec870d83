#pragma once
// A settings file with private-profile semantics: sections and keys are
// found without regard to case, a written value replaces the old one in its
// line, a new key goes to the end of its section, a new section to the end
// of the file; other lines are kept as they are. Every write goes to disk.
#include <string>
#include <vector>

class IniFile {
 public:
  explicit IniFile(std::string path);
  const std::string& Path() const { return path_; }

  // GetPrivateProfileString: value without surrounding blanks and quotes.
  std::string GetString(const std::string& section, const std::string& key,
                        const std::string& def = {}) const;
  // GetPrivateProfileInt: the leading decimal number of the value, else def.
  int GetInt(const std::string& section, const std::string& key, int def) const;
  bool HasKey(const std::string& section, const std::string& key) const;
  // WritePrivateProfileString; false when the file cannot be written.
  bool WriteString(const std::string& section, const std::string& key, const std::string& value);
  bool WriteInt(const std::string& section, const std::string& key, int value);
  bool DeleteKey(const std::string& section, const std::string& key);

 private:
  std::vector<std::string> Read() const;
  bool Write(const std::vector<std::string>& lines) const;
  std::string path_;
};
