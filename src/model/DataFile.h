#pragma once
#include <cstdint>
#include <string>

// Data files (".k31" mobile, ".k31h" handheld): the image, then a 24-byte
// trailer with the automatic TX offset and the four band limits. Files of
// the older 257-page layout are read, never written.
constexpr long kDataFileSize = 34456;
constexpr long kOldDataFileSize = 32920;
constexpr int kOldImagePages = 257;

// The five band values kept in the trailer.
struct DataFileTrailer {
  double autoTxOffset = 0.0;
  int bandLowLimit = 0;
  int bandHighLimit = 0;
  int subBandLowLimit = 0;
  int subBandHighLimit = 0;

  // The shared values (AutoTxOffset, BandLowLimit, ...).
  static DataFileTrailer FromGlobals();
  void ToGlobals() const;
};

// Reads a data file into image and trailer. On any failure it shows the
// message naming the file and leaves image and trailer untouched. A file
// shorter than its layout is refused; one longer than the full layout is
// read as far as its trailer. A trailer value that cannot be right (an
// erased trailer) is replaced by the default of the image's band.
bool ReadDataFile(const std::string& path, std::uint8_t* image, DataFileTrailer& trailer);
// Same, telling how many pages came from the file (269, or 257 for an older file).
bool ReadDataFile(const std::string& path, std::uint8_t* image, DataFileTrailer& trailer,
                  int& pagesRead);
// Writes the image and trailer to a new file beside the target and renames
// it over the target, so a failed save leaves the old file whole. Clears
// DataModified on success.
bool WriteDataFile(const std::string& path, const std::uint8_t* image,
                   const DataFileTrailer& trailer);
// The size check of File Open: 0 readable data file, 1 missing or unopenable,
// 2 unreadable, 3 neither size.
int CheckOpenDataFile(const std::string& path);
// True when the file does not exist or may be written; for a read-only file
// shows IDS_READ_ONLY and returns false.
bool CheckWritable(const std::string& path);
// True when the file name is, with exact case, a default file of bands 0-2.
bool IsDefaultFileName(const std::string& path);

// Whole-image readers of the alignment and recovery functions: 269 or 257
// pages of 128 bytes.
bool ReadImageFile(const std::string& path, std::uint8_t* dest);
// Silent; the built-in image of the current band and product type when the
// file cannot be read. Always true.
bool ReadImageFileOrDefault(const std::string& path, std::uint8_t* dest);
// Copies the channel area (1,920 bytes) of the reference file beside the
// program into dest.
bool LoadAlignmentFile(const std::string& name, std::uint8_t* dest);
