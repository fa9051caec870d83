#pragma once
// What a save in place keeps of a file while it rewrites it: the file's
// name, its old contents and what the new contents hash to, page by page,
// so that a later start tells a file the save left torn from one written
// whole since.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class SaveRecord {
 public:
  SaveRecord() = default;
  // The record of a save of target (an absolute path) from old to the size
  // bytes at data.
  SaveRecord(std::string target, std::vector<std::uint8_t> old, const std::uint8_t* data,
             std::size_t size);

  // Reads a record written by this version or the one before it (which
  // keeps no page hashes); false when text is no record.
  bool Parse(const std::vector<std::uint8_t>& text);
  std::vector<std::uint8_t> Text() const;

  const std::string& Target() const { return target_; }
  const std::vector<std::uint8_t>& Old() const { return old_; }
  // False for a record of the version before, which tells no torn file
  // from one written since.
  bool HasPages() const { return paged_; }
  // True when now is the old contents or the whole new ones.
  bool IsWhole(const std::vector<std::uint8_t>& now) const;
  // True when now can be what the cut-off save left: every page as it was
  // (or as the space taken for the save left it) or as the save wrote it.
  // A record without pages says false.
  bool IsLeftBySave(const std::vector<std::uint8_t>& now) const;

  static std::uint64_t Hash(const std::uint8_t* p, std::size_t n);
  static std::string Hex(std::uint64_t v);

 private:
  // The kernel writes a file page by page: a kill leaves each page whole.
  static constexpr std::size_t kPage = 4096;
  bool IsPageAsBefore(const std::vector<std::uint8_t>& now, std::size_t at, std::size_t end) const;

  std::string target_;
  std::size_t newSize_ = 0;
  std::uint64_t newHash_ = 0;
  bool paged_ = false;
  std::vector<std::uint64_t> pageHashes_;
  std::vector<std::uint8_t> old_;
};
