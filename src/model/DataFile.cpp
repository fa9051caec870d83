/*
 * Moves radio images between files and memory, a data file having a trailer of band values behind
 * the image. Readers that can fail work in a buffer of their own and copy to the caller only once
 * the size is accepted, so a refused file leaves the caller's memory as it was. Trailer values
 * travel in a DataFileTrailer, and reading does not touch the shared globals until a caller uses
 * ToGlobals. The whole-image readers count full 128-byte pages, so they also take a data file and
 * pass over its trailer.
 */
#include "model/DataFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <vector>

#include "model/Codecs.h"
#include "model/DataFolders.h"
#include "model/DefaultImage.h"
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "model/SetupAccessors.h"
#include "platform/MessageBox.h"
#include "platform/SafeFile.h"
#include "strings/310_document.h"

namespace {
// One 8-byte double and four 4-byte integers. With 128-byte pages this gives the two file sizes:
// 269 * 128 + 24 = 34456 and 257 * 128 + 24 = 32920.
constexpr int kTrailerSize = 24;
constexpr int kAlignAreaSize = 1920;

// Writes the low n bytes of v, lowest first, whatever the byte order of the host: 0x1234 with n =
// 2 becomes 34 12.
void PutLE(std::uint8_t* p, std::uint64_t v, int n) {
  for (int i = 0; i < n; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
std::uint64_t GetLE(const std::uint8_t* p, int n) {
  std::uint64_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

// Bytes 0-7 hold the bit pattern of the double and bytes 8-23 the limits. DecodeTrailer lists the
// limits in the same order, and the two lists must stay in step.
void EncodeTrailer(const DataFileTrailer& t, std::uint8_t* p) {
  std::uint64_t bits;
  std::memcpy(&bits, &t.autoTxOffset, 8);
  PutLE(p, bits, 8);
  const int limits[] = {t.bandLowLimit, t.bandHighLimit, t.subBandLowLimit, t.subBandHighLimit};
  for (int i = 0; i < 4; ++i) PutLE(p + 8 + 4 * i, static_cast<std::uint32_t>(limits[i]), 4);
}

DataFileTrailer DecodeTrailer(const std::uint8_t* p) {
  DataFileTrailer t;
  std::uint64_t bits = GetLE(p, 8);
  std::memcpy(&t.autoTxOffset, &bits, 8);
  int* limits[] = {&t.bandLowLimit, &t.bandHighLimit, &t.subBandLowLimit, &t.subBandHighLimit};
  // Narrowing to 32 bits before the signed cast turns FF FF FF FF back into -1, not 4294967295, so
  // ReplaceImpossibleValues can recognise an erased limit.
  for (int i = 0; i < 4; ++i)
    *limits[i] = static_cast<std::int32_t>(static_cast<std::uint32_t>(GetLE(p + 8 + 4 * i, 4)));
  return t;
}

// Each trailer value the screens cannot show (an erased trailer reads as NaN
// and -1) becomes the default of the image's band; the image itself is kept.
void ReplaceImpossibleValues(DataFileTrailer& t, const std::uint8_t* image) {
  // A local RadioSetup, given the product type found in the image, works out the defaults, so they
  // follow the file and not the radio currently set up.
  RadioSetup rs;
  rs.productType = static_cast<std::uint8_t>(fgetProductType(image));
  DataFileTrailer d;
  rs.GetImageBandLimits(image, static_cast<int>(fgetFreqBand(image)), d.autoTxOffset,
                        d.bandLowLimit, d.bandHighLimit, d.subBandLowLimit, d.subBandHighLimit);
  // NaN compares false with everything, so the range test alone would let it through; isfinite has
  // to catch it.
  if (!std::isfinite(t.autoTxOffset) || std::fabs(t.autoTxOffset) > 1000.0)
    t.autoTxOffset = d.autoTxOffset;
  int DataFileTrailer::*const limits[] = {
      &DataFileTrailer::bandLowLimit, &DataFileTrailer::bandHighLimit,
      &DataFileTrailer::subBandLowLimit, &DataFileTrailer::subBandHighLimit};
  // Each limit is judged by itself, so good values survive beside a replaced one. Both 0 and
  // 100000000 are accepted.
  for (auto limit : limits)
    if (t.*limit < 0 || t.*limit > 100000000) t.*limit = d.*limit;
}

// Reads up to maxBytes of a regular file; returns the number read, -1 when
// it cannot be opened (a FIFO or device is refused without waiting).
long ReadUpTo(const std::string& path, std::uint8_t* buf, long maxBytes) {
  std::vector<std::uint8_t> got;
  if (SafeFile::Read(path, got, static_cast<size_t>(maxBytes)).step == FileFault::Open) return -1;
  std::memcpy(buf, got.data(), got.size());
  return static_cast<long>(got.size());
}

// Records read by the whole-image readers: 269 or 257 is a whole image.
int ReadImageRecords(const std::string& path, std::vector<std::uint8_t>& buf) {
  // The buffer always has the full image size, so the part a shorter file does not fill reads as
  // zero.
  buf.assign(kImageSize, 0);
  long n = ReadUpTo(path, buf.data(), kImageSize);
  // The division drops a partial page: an older data file of 32920 bytes gives 257, its 24 trailer
  // bytes not counting.
  return n < 0 ? -1 : static_cast<int>(n / kPageSize);
}

bool IsWholeImage(int records) { return records == kImagePages || records == kOldImagePages; }

// A whole image into buf, or the message naming shownName and false.
bool ReadWholeImage(const std::string& path, const std::string& shownName,
                    std::vector<std::uint8_t>& buf, int& records) {
  // records is -1 for a file that cannot be opened, which gets a different message from a file of
  // the wrong length.
  records = ReadImageRecords(path, buf);
  if (records < 0) {
    MessageById1(IDS_OPEN_FAILED, MB_OK, MB_ICONEXCLAMATION, shownName);
    return false;
  }
  if (!IsWholeImage(records)) {
    MessageById1(IDS_READ_FAILED, MB_OK, MB_ICONEXCLAMATION, shownName);
    return false;
  }
  return true;
}
}  // namespace

// The values are matched to the members by position. The four limits are all int, so a changed
// order would still compile and mix them up.
DataFileTrailer DataFileTrailer::FromGlobals() {
  return {AutoTxOffset, BandLowLimit, BandHighLimit, SubBandLowLimit, SubBandHighLimit};
}

void DataFileTrailer::ToGlobals() const {
  AutoTxOffset = autoTxOffset;
  BandLowLimit = bandLowLimit;
  BandHighLimit = bandHighLimit;
  SubBandLowLimit = subBandLowLimit;
  SubBandHighLimit = subBandHighLimit;
}

bool ReadDataFile(const std::string& path, std::uint8_t* image, DataFileTrailer& trailer) {
  int pages = 0;
  return ReadDataFile(path, image, trailer, pages);
}

bool ReadDataFile(const std::string& path, std::uint8_t* image, DataFileTrailer& trailer,
                  int& pagesRead) {
  // A file whose save in place was cut off is read only once put back.
  if (!SafeFile::PutBackBeforeOpen(path)) return false;
  std::vector<std::uint8_t> buf(kDataFileSize + 1);
  long n = ReadUpTo(path, buf.data(), kDataFileSize + 1);
  if (n < 0) {
    MessageById1(IDS_OPEN_FAILED, MB_OK, MB_ICONEXCLAMATION, path);
    return false;
  }
  // A file of the older size holds 257 pages; any other is read as the full
  // layout, as far as its trailer (bytes after it are ignored).
  const int pages = n == kOldDataFileSize ? kOldImagePages : kImagePages;
  // Only the exact older size selects 257 pages, so a file of 33000 bytes is measured against the
  // full layout and refused.
  if (n < static_cast<long>(pages) * kPageSize + kTrailerSize) {
    MessageById1(IDS_READ_FAILED, MB_OK, MB_ICONEXCLAMATION, path);
    return false;
  }
  // The trailer follows the last page, at byte 32896 in an older file and 34432 in a full one.
  DataFileTrailer t = DecodeTrailer(buf.data() + pages * kPageSize);
  // The band comes from the bytes just read, because image still holds the caller's previous
  // contents here.
  ReplaceImpossibleValues(t, buf.data());
  // An older file fills only the first 257 pages; the last 12 pages of image keep what the caller
  // had there, which pagesRead lets it detect.
  std::memcpy(image, buf.data(), static_cast<size_t>(pages) * kPageSize);
  trailer = t;
  pagesRead = pages;
  return true;
}

bool WriteDataFile(const std::string& path, const std::uint8_t* image,
                   const DataFileTrailer& trailer) {
  // image must hold all 269 pages, even when it was loaded from an older file.
  std::vector<std::uint8_t> file(image, image + kImageSize);
  file.resize(kImageSize + kTrailerSize);
  EncodeTrailer(trailer, file.data() + kImageSize);
  if (const FileFault fault = SafeFile::Replace(path, file.data(), file.size())) {
    SafeFile::ReportFault(path, fault);
    return false;
  }
  // Reached only after the replacement succeeded, so after a failed save the changes still count
  // as unsaved.
  DataModified = 0;
  return true;
}

int CheckOpenDataFile(const std::string& path) {
  int check = CheckDataFile(path, kDataFileSize);
  // Result 3 means the size did not match, so only then is the older size tried; 1 and 2 are
  // returned as they are.
  if (check == 3) check = CheckDataFile(path, kOldDataFileSize);
  return check;
}

bool CheckWritable(const std::string& path) {
  struct stat st {};
  // An empty path or a failed stat counts as writable, since there is no file known to be
  // protected.
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return true;
  // For root, access succeeds even on a file of mode 0444, so the write bits are tested as well;
  // 0222 covers owner, group and others.
  bool readOnly = ::access(path.c_str(), W_OK) != 0 || (st.st_mode & 0222) == 0;
  if (!readOnly) return true;
  MessageById1(IDS_READ_ONLY, MB_OK, MB_ICONSTOP, path);
  return false;
}

bool IsDefaultFileName(const std::string& path) {
  std::string name = std::filesystem::path(path).filename().string();
  for (int kind = 0; kind < 2; ++kind)
    for (int band = 0; band < 3; ++band)
      if (name == DefaultFileName(kind, band)) return true;
  return false;
}

bool ReadImageFile(const std::string& path, std::uint8_t* dest) {
  std::vector<std::uint8_t> buf;
  int records = 0;
  if (!ReadWholeImage(path, path, buf, records)) return false;
  // dest needs room for 269 pages, but a 257-page file writes only the first 32896 bytes of it.
  std::memcpy(dest, buf.data(), static_cast<size_t>(records) * kPageSize);
  return true;
}

bool ReadImageFileOrDefault(const std::string& path, std::uint8_t* dest) {
  std::vector<std::uint8_t> buf;
  int records = ReadImageRecords(path, buf);
  if (IsWholeImage(records)) {
    std::memcpy(dest, buf.data(), static_cast<size_t>(records) * kPageSize);
  } else {
    // Also reached with records at -1. Without a radio setup the image is that of band 0, mobile.
    int band = TheRadioSetup ? TheRadioSetup->band : 0;
    int productType = TheRadioSetup ? TheRadioSetup->productType : 0;
    BuildDefaultImage(band, productType, dest);
  }
  return true;
}

bool LoadAlignmentFile(const std::string& name, std::uint8_t* dest) {
  std::vector<std::uint8_t> buf;
  int records = 0;
  if (!ReadWholeImage(DataFolders::FindFile(name), name, buf, records)) return false;
  // The area is chosen by the current product type, not by one stored in the reference file.
  const int from = GetProductType() != 0 ? kChannelAreaHandheld : kChannelAreaMobile;
  std::memcpy(dest, buf.data() + from, kAlignAreaSize);
  return true;
}
