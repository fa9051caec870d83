#pragma once
// What a save in place keeps of a file while it rewrites it: the file's
// name, its old contents and its new ones, so that a later start tells a
// file the save left torn, at whatever byte, from one written since.
// Records of the versions before (new contents hashed page by page, or not
// at all) are still read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class SaveRecord {
 public:
  SaveRecord() = default;
  // The record of a save of target (an absolute path) from old to the size
  // bytes at data, as the version before kept it: the new contents' page
  // hashes only.
  SaveRecord(std::string target, std::vector<std::uint8_t> old, const std::uint8_t* data,
             std::size_t size);
  // The record of that save with the whole new contents.
  static SaveRecord WithNewContents(std::string target, std::vector<std::uint8_t> old,
                                    const std::uint8_t* data, std::size_t size);

  // Reads a record written by this version or the ones before it; false
  // when text is no record: one whose target is no absolute path a file
  // may have, too.
  bool Parse(const std::vector<std::uint8_t>& text);
  // A record's header lies within its first kHeadBytes.
  static constexpr std::size_t kHeadBytes = 8192;
  // False when head, the first kHeadBytes (or all) of a file of size bytes,
  // shows that the file is no record: a header that does not read, or
  // whose sizes the file's does not match. Tells without the rest.
  static bool MayBeRecord(const std::vector<std::uint8_t>& head, std::uintmax_t size);
  std::vector<std::uint8_t> Text() const;

  const std::string& Target() const { return target_; }
  const std::vector<std::uint8_t>& Old() const { return old_; }
  // The version being saved; empty unless HasNewContents.
  const std::vector<std::uint8_t>& New() const { return new_; }
  // False for a record of the first version, which tells no torn file from
  // one written since.
  bool HasPages() const { return form_ != Form::First; }
  // True for a record that tells a file torn at any byte from one written
  // since; one with page hashes only cannot tell a page torn inside.
  bool HasNewContents() const { return form_ == Form::Whole; }
  // True when now is the old contents or the whole new ones.
  bool IsWhole(const std::vector<std::uint8_t>& now) const;
  // True when now can be what the cut-off save left. With the new contents:
  // every byte the old contents' (past their end, the zero of the space
  // taken for the save) or the new ones' at its place, the length the old,
  // the new or between. With page hashes: every page as it was or as the
  // save wrote it. A record of the first version says false.
  bool IsLeftBySave(const std::vector<std::uint8_t>& now) const;

  static std::uint64_t Hash(const std::uint8_t* p, std::size_t n);
  static std::string Hex(std::uint64_t v);

 private:
  // The kernel writes a file page by page: a kill leaves each page whole.
  static constexpr std::size_t kPage = 4096;
  enum class Form { First, Paged, Whole };
  // The byte at i before the save: the old contents, then the zeros of the
  // space taken for the new ones.
  std::uint8_t Before(std::size_t i) const { return i < old_.size() ? old_[i] : 0; }
  bool IsPageAsBefore(const std::vector<std::uint8_t>& now, std::size_t at, std::size_t end) const;
  bool IsLeftByPagedSave(const std::vector<std::uint8_t>& now) const;
  class Cursor;
  // Reads the header up to the page hashes (the version before) or the
  // contents; a record's old size and hash when it has them.
  bool ParseHeader(Cursor& cursor, unsigned long long& oldSize, std::uint64_t& oldHash);

  std::string target_;
  std::size_t newSize_ = 0;
  std::uint64_t newHash_ = 0;
  Form form_ = Form::First;
  std::vector<std::uint64_t> pageHashes_;
  std::vector<std::uint8_t> new_;
  std::vector<std::uint8_t> old_;
};
