#pragma once
#include <string>

// What the shell needs of the settings file: private-profile reads and
// writes by section and key (keys matched without regard to case).
class ProfileAccess {
 public:
  virtual ~ProfileAccess() = default;
  virtual std::string GetProfileString(const std::string& section, const std::string& key,
                                       const std::string& def) = 0;
  virtual void WriteProfileString(const std::string& section, const std::string& key,
                                  const std::string& value) = 0;

  // An integer as the private-profile reader takes it: leading digits of
  // the text, the default when there are none.
  int GetProfileInt(const std::string& section, const std::string& key, int def);
  void WriteProfileInt(const std::string& section, const std::string& key, int value);
};
