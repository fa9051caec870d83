#include "platform/SaveRecord.h"

#include <linux/limits.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {
// The header, line by line: the marker; the target's length and the target
// (a name may hold a line break); the new contents' size and hash; the old
// contents' size and hash. The new contents follow, then the old. The
// version before kept the new contents' page hashes on the fourth line and
// no old size; the first one wrote the target bare and no page hashes.
constexpr char kMagic[] = "KM31Win save in place 3";
constexpr char kPagedMagic[] = "KM31Win save in place 2";
constexpr char kFirstMagic[] = "KM31Win save in place";
constexpr std::size_t kHexDigits = 16;

// A whole text of digits in base (10 or 16), as strtoull reads it.
bool Number(const std::string& text, int base, unsigned long long& value) {
  const auto digit = [base](char c) {
    return base == 16 ? std::isxdigit(static_cast<unsigned char>(c)) != 0
                      : std::isdigit(static_cast<unsigned char>(c)) != 0;
  };
  if (text.empty() || text.size() > 20 || !std::all_of(text.begin(), text.end(), digit))
    return false;
  value = std::strtoull(text.c_str(), nullptr, base);
  return true;
}

bool ParseHash(const std::string& text, std::uint64_t& hash) {
  unsigned long long value = 0;
  if (text.size() != kHexDigits || !Number(text, 16, value)) return false;
  hash = value;
  return true;
}

// A target the record may act on: an absolute path no longer than any a
// file may have.
bool IsTargetName(const std::string& target) {
  return !target.empty() && target[0] == '/' && target.size() < PATH_MAX;
}
}  // namespace

// Reads the header's text field by field.
class SaveRecord::Cursor {
 public:
  explicit Cursor(const std::vector<std::uint8_t>& text) : at_(text.begin()), end_(text.end()) {}
  // The text up to stop, which is passed over.
  bool Until(char stop, std::string& out) {
    const auto found = std::find(at_, end_, stop);
    if (found == end_) return false;
    out.assign(at_, found);
    at_ = found + 1;
    return true;
  }
  bool Bytes(std::size_t n, std::string& out) {
    if (static_cast<std::size_t>(end_ - at_) < n) return false;
    out.assign(at_, at_ + static_cast<std::ptrdiff_t>(n));
    at_ += static_cast<std::ptrdiff_t>(n);
    return true;
  }
  std::vector<std::uint8_t>::const_iterator Rest() const { return at_; }

 private:
  std::vector<std::uint8_t>::const_iterator at_, end_;
};

SaveRecord::SaveRecord(std::string target, std::vector<std::uint8_t> old, const std::uint8_t* data,
                       std::size_t size)
    : target_(std::move(target)),
      newSize_(size),
      newHash_(Hash(data, size)),
      form_(Form::Paged),
      old_(std::move(old)) {
  for (std::size_t at = 0; at < size; at += kPage)
    pageHashes_.push_back(Hash(data + at, std::min(kPage, size - at)));
}

SaveRecord SaveRecord::WithNewContents(std::string target, std::vector<std::uint8_t> old,
                                       const std::uint8_t* data, std::size_t size) {
  SaveRecord record;
  record.target_ = std::move(target);
  record.newSize_ = size;
  record.newHash_ = Hash(data, size);
  record.form_ = Form::Whole;
  record.new_.assign(data, data + size);
  record.old_ = std::move(old);
  return record;
}

std::uint64_t SaveRecord::Hash(const std::uint8_t* p, std::size_t n) {
  std::uint64_t h = 0xcbf29ce484222325ull;  // FNV-1a
  for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
  return h;
}

std::string SaveRecord::Hex(std::uint64_t v) {
  char text[kHexDigits + 1];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
  return text;
}

std::vector<std::uint8_t> SaveRecord::Text() const {
  const bool whole = form_ == Form::Whole;
  std::string head = std::string(whole ? kMagic : kPagedMagic) + "\n" +
                     std::to_string(target_.size()) + " " + target_ + "\n" +
                     std::to_string(newSize_) + " " + Hex(newHash_) + "\n";
  if (whole) {
    head += std::to_string(old_.size()) + " " + Hex(Hash(old_.data(), old_.size())) + "\n";
  } else {
    head.reserve(head.size() + pageHashes_.size() * kHexDigits + 1);
    for (const std::uint64_t h : pageHashes_) head += Hex(h);
    head += "\n";
  }
  std::vector<std::uint8_t> text(head.begin(), head.end());
  text.insert(text.end(), new_.begin(), new_.end());
  text.insert(text.end(), old_.begin(), old_.end());
  return text;
}

bool SaveRecord::ParseHeader(Cursor& cursor, unsigned long long& oldSize, std::uint64_t& oldHash) {
  std::string magic, field, rest;
  unsigned long long number = 0;
  if (!cursor.Until('\n', magic)) return false;
  form_ = magic == kMagic ? Form::Whole : magic == kPagedMagic ? Form::Paged : Form::First;
  if (form_ != Form::First) {
    if (!cursor.Until(' ', field) || !Number(field, 10, number) || number >= PATH_MAX ||
        !cursor.Bytes(static_cast<std::size_t>(number), target_) || !cursor.Until('\n', rest) ||
        !rest.empty())
      return false;
  } else if (magic != kFirstMagic || !cursor.Until('\n', target_)) {
    return false;
  }
  // A size no page count can hold is no record's.
  if (!IsTargetName(target_) || !cursor.Until(' ', field) || !Number(field, 10, number) ||
      number > std::numeric_limits<std::size_t>::max() - kPage || !cursor.Until('\n', rest) ||
      !ParseHash(rest, newHash_))
    return false;
  newSize_ = static_cast<std::size_t>(number);
  return form_ != Form::Whole || (cursor.Until(' ', field) && Number(field, 10, oldSize) &&
                                  cursor.Until('\n', rest) && ParseHash(rest, oldHash));
}

bool SaveRecord::Parse(const std::vector<std::uint8_t>& text) {
  Cursor cursor(text);
  std::string field;
  unsigned long long oldSize = 0;
  std::uint64_t oldHash = 0;
  if (!ParseHeader(cursor, oldSize, oldHash)) return false;
  pageHashes_.clear();
  new_.clear();
  if (form_ == Form::Paged) {
    if (!cursor.Until('\n', field) || field.size() != (newSize_ + kPage - 1) / kPage * kHexDigits)
      return false;
    for (std::size_t at = 0; at < field.size(); at += kHexDigits)
      if (!ParseHash(field.substr(at, kHexDigits), pageHashes_.emplace_back())) return false;
  }
  if (form_ == Form::Whole) {
    // Both contents whole, to the byte, or no record.
    const auto left = static_cast<std::size_t>(text.end() - cursor.Rest());
    if (newSize_ > left || oldSize != left - newSize_) return false;
    const auto split = cursor.Rest() + static_cast<std::ptrdiff_t>(newSize_);
    new_.assign(cursor.Rest(), split);
    old_.assign(split, text.end());
    return Hash(new_.data(), new_.size()) == newHash_ && Hash(old_.data(), old_.size()) == oldHash;
  }
  old_.assign(cursor.Rest(), text.end());
  return true;
}

bool SaveRecord::MayBeRecord(const std::vector<std::uint8_t>& head, std::uintmax_t size) {
  SaveRecord record;
  Cursor cursor(head);
  unsigned long long oldSize = 0;
  std::uint64_t oldHash = 0;
  if (!record.ParseHeader(cursor, oldSize, oldHash)) return false;
  const auto header = static_cast<std::uintmax_t>(cursor.Rest() - head.begin());
  const std::uintmax_t rest = size - header, newSize = record.newSize_;
  switch (record.form_) {
    case Form::Whole:
      return newSize <= rest && oldSize == rest - newSize;
    case Form::Paged:  // the page hashes' line, then the old contents
      return (newSize + kPage - 1) / kPage * kHexDigits < rest;
    case Form::First:
      break;
  }
  return true;
}

bool SaveRecord::IsWhole(const std::vector<std::uint8_t>& now) const {
  if (form_ == Form::Whole) return now == old_ || now == new_;
  return now == old_ || (now.size() == newSize_ && Hash(now.data(), now.size()) == newHash_);
}

bool SaveRecord::IsPageAsBefore(const std::vector<std::uint8_t>& now, std::size_t at,
                                std::size_t end) const {
  for (std::size_t i = at; i < end; ++i)
    if (now[i] != Before(i)) return false;
  return true;
}

bool SaveRecord::IsLeftBySave(const std::vector<std::uint8_t>& now) const {
  if (form_ == Form::First) return false;
  if (form_ == Form::Paged) {
    // The save cuts the file short only once the new contents are all written.
    if (now.size() < old_.size() || now.size() > std::max(old_.size(), newSize_)) return false;
    return IsLeftByPagedSave(now);
  }
  // Unsynced pages reach the disk in any order, and the size apart from
  // them: any mix of the two contents at their places, at either length or
  // between.
  if (now.size() < std::min(old_.size(), newSize_) || now.size() > std::max(old_.size(), newSize_))
    return false;
  for (std::size_t i = 0; i < now.size(); ++i)
    if (now[i] != Before(i) && (i >= newSize_ || now[i] != new_[i])) return false;
  return true;
}

bool SaveRecord::IsLeftByPagedSave(const std::vector<std::uint8_t>& now) const {
  for (std::size_t at = 0, page = 0; at < now.size(); at += kPage, ++page) {
    const std::size_t end = std::min(at + kPage, now.size());
    if (IsPageAsBefore(now, at, end)) continue;
    // The new contents' last page may end inside the page, the rest as before.
    const std::size_t newEnd = std::min(at + kPage, newSize_);
    const bool written = page < pageHashes_.size() && end >= newEnd &&
                         Hash(now.data() + at, newEnd - at) == pageHashes_[page] &&
                         IsPageAsBefore(now, newEnd, end);
    if (!written) return false;
  }
  return true;
}
