#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

struct chmFile;

// A compiled HTML help file read through libchm: its objects, its default
// topic and the context-id map that the help calls of the screens name.
class ChmFile {
 public:
  ChmFile() = default;
  ~ChmFile();
  ChmFile(const ChmFile&) = delete;
  ChmFile& operator=(const ChmFile&) = delete;

  bool Open(const std::string& path);
  bool IsOpen() const { return handle_ != nullptr; }
  // Bytes of the object at path ("/topic.htm"), nothing when it is missing.
  std::optional<std::string> Read(const std::string& path) const;
  // Object path of the topic for a context id; the default topic when the
  // file maps no topic to it.
  std::string TopicForContext(std::uint32_t context) const;
  std::string DefaultTopic() const { return defaultTopic_; }
  std::string Title() const { return title_; }

 private:
  void ReadSystem();
  void ReadContextMap();
  std::string Normalised(const std::string& topic) const;

  chmFile* handle_ = nullptr;
  std::string defaultTopic_;
  std::string title_;
  std::map<std::uint32_t, std::string> contexts_;
};
