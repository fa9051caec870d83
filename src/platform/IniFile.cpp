#include "platform/IniFile.h"

#include <strings.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

namespace {
std::string Trim(const std::string& s) {
  const auto a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return {};
  const auto b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

bool SameName(const std::string& a, const std::string& b) {
  return strcasecmp(a.c_str(), b.c_str()) == 0;
}

// Section name of a "[name]" line.
std::optional<std::string> SectionOf(const std::string& line) {
  const std::string t = Trim(line);
  if (t.size() < 2 || t.front() != '[') return std::nullopt;
  const auto close = t.find(']');
  if (close == std::string::npos) return std::nullopt;
  return Trim(t.substr(1, close - 1));
}

struct Where {
  int section = -1;  // line of the section header, -1 missing
  int end = 0;       // line after the section's last line
  int key = -1;      // line of the key, -1 missing
};

Where Locate(const std::vector<std::string>& lines, const std::string& section,
             const std::string& key) {
  Where w;
  w.end = static_cast<int>(lines.size());
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    auto name = SectionOf(lines[i]);
    if (!name) continue;
    if (w.section >= 0) {
      w.end = i;
      break;
    }
    if (SameName(*name, section)) w.section = i;
  }
  if (w.section < 0) return w;
  for (int i = w.section + 1; i < w.end; ++i) {
    const std::string t = Trim(lines[i]);
    if (t.empty() || t[0] == ';') continue;
    const auto eq = t.find('=');
    if (eq != std::string::npos && SameName(Trim(t.substr(0, eq)), key)) {
      w.key = i;
      break;
    }
  }
  return w;
}

std::string ValueOf(const std::string& line) {
  std::string v = Trim(line.substr(line.find('=') + 1));
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  return v;
}
}  // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) {}

std::vector<std::string> IniFile::Read() const {
  std::vector<std::string> lines;
  std::ifstream in(path_, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool IniFile::Write(const std::vector<std::string>& lines) const {
  std::ofstream out(path_, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  for (const auto& l : lines) out << l << "\r\n";
  return static_cast<bool>(out.flush());
}

std::string IniFile::GetString(const std::string& section, const std::string& key,
                               const std::string& def) const {
  const auto lines = Read();
  const Where w = Locate(lines, section, key);
  return w.key >= 0 ? ValueOf(lines[w.key]) : def;
}

int IniFile::GetInt(const std::string& section, const std::string& key, int def) const {
  const auto lines = Read();
  const Where w = Locate(lines, section, key);
  if (w.key < 0) return def;
  // A value that does not start with a number reads 0, as the profile API does.
  return static_cast<int>(std::strtol(ValueOf(lines[w.key]).c_str(), nullptr, 10));
}

bool IniFile::HasKey(const std::string& section, const std::string& key) const {
  return Locate(Read(), section, key).key >= 0;
}

bool IniFile::WriteString(const std::string& section, const std::string& key,
                          const std::string& value) {
  auto lines = Read();
  const Where w = Locate(lines, section, key);
  const std::string entry = key + "=" + value;
  if (w.key >= 0) {
    lines[w.key] = entry;
  } else if (w.section >= 0) {
    // After the section's last non-blank line.
    int at = w.end;
    while (at > w.section + 1 && Trim(lines[at - 1]).empty()) --at;
    lines.insert(lines.begin() + at, entry);
  } else {
    lines.push_back("[" + section + "]");
    lines.push_back(entry);
  }
  return Write(lines);
}

bool IniFile::WriteInt(const std::string& section, const std::string& key, int value) {
  return WriteString(section, key, std::to_string(value));
}

bool IniFile::DeleteKey(const std::string& section, const std::string& key) {
  auto lines = Read();
  const Where w = Locate(lines, section, key);
  if (w.key < 0) return true;
  lines.erase(lines.begin() + w.key);
  return Write(lines);
}
