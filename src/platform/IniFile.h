#pragma once
// A settings file with private-profile semantics: sections and keys are
// found without regard to case, a written value replaces the old one in its
// line, a new key goes to the end of its section, a new section to the end
// of the file; other lines are kept as they are. The file is read once; a
// write that changes something goes to disk at once (or at the end of a
// Batch) through a new file renamed over the old, so a failed write leaves
// the old file whole.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct FileFault;

class IniFile {
 public:
  explicit IniFile(std::string path);
  ~IniFile();
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;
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

  // Told of the first write that fails (the file and the cause), once per
  // file; a failure before the handler was given is told when it is given.
  using FailureReport = std::function<void(const std::string& path, const FileFault& fault)>;
  void SetFailureReport(FailureReport report);

  // Holds the writes made during its life in memory; the file is written
  // once at its end when something changed.
  class Batch {
   public:
    explicit Batch(IniFile& file);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    IniFile& file_;
  };

 private:
  struct Section {
    std::string header;                         // the "[name]" line; empty before the first
    std::vector<std::string> lines;             // the lines after it
    std::unordered_map<std::string, int> keys;  // folded key -> first line
  };
  void Read();
  void IndexKeys(Section& s);
  Section* Find(const std::string& section);
  const std::string* Line(const std::string& section, const std::string& key) const;
  // Writes the file when something changed and no batch is open.
  bool Changed();
  bool Flush();

  std::string path_;
  std::vector<Section> sections_;
  std::unordered_map<std::string, int> sectionIndex_;  // folded name -> first section
  int batches_ = 0;
  bool dirty_ = false;
  FailureReport report_;
  std::unique_ptr<FileFault> unreported_;  // the first failure, until told
  bool told_ = false;
};
