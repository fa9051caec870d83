#pragma once
#include <array>
#include <cstdint>

// The radio memory image: the EEPROM words first, then the flash pages.
constexpr int kImageSize = 34432;
constexpr int kPageSize = 128;
constexpr int kImagePages = kImageSize / kPageSize;  // 269
constexpr int kEepromBytes = 512;

using ImageBytes = std::array<std::uint8_t, kImageSize>;

// The current image, owned by the document.
extern std::uint8_t* RadioImage;

// Areas of the image; every flash area but the shared tone area moves by a
// fixed displacement in the handheld layout.
enum class Area { Eeprom, Settings, Channel, Signalling, ToneTable, SharedTone, StatusAlign };

constexpr int AreaDisplacement(Area a) {
  switch (a) {
    case Area::Settings:
      return 1536;
    case Area::Channel:
      return 1408;
    case Area::Signalling:
      return 1904;
    case Area::ToneTable:
      return 2048;
    case Area::StatusAlign:
      return 2304;
    case Area::Eeprom:
    case Area::SharedTone:
      break;
  }
  return 0;
}

constexpr int kChannelAreaMobile = 1792;
constexpr int kChannelAreaHandheld = 1792 + 1408;  // 3200
// A channel's 48-byte record in the channel area, five to each 256 bytes.
constexpr int kChannelBlockSize = 48;
constexpr int kBlocksPerPage = 5;
constexpr int kBlockPageSize = 256;
// Offset of channel record n (0-based) from the start of the channel area.
constexpr int ChannelBlockOffset(int n) {
  return kBlockPageSize * (n / kBlocksPerPage) + kChannelBlockSize * (n % kBlocksPerPage);
}

// A product type as the layout reads it: 2 and 3 are handhelds; 1 ("Not
// Used") and any other value count as mobile (0).
constexpr int LayoutProductType(int productType) {
  return productType == 2 || productType == 3 ? productType : 0;
}
// LayoutProductType of TheRadioSetup. The only layout selector of the
// ordinary accessors.
int GetProductType();
inline bool IsHandheldLayout() { return GetProductType() >= 2; }

// Offset of a field at mobile offset m of area a, in the current layout.
int FieldOffset(Area a, int m);
// The same for an explicit product type (non-zero selects the handheld layout).
constexpr int FieldOffsetByType(Area a, int m, int productType) {
  return productType != 0 ? m + AreaDisplacement(a) : m;
}

// Offset of channel record n (0-based) in the current layout.
int ChannelRecordOffset(int n);

// Raw big-endian and bit access; setters touch only the field's bits and
// mask a value wider than the field.
unsigned GetBits(const std::uint8_t* img, int off, int bit, int width);
void SetBits(std::uint8_t* img, int off, int bit, int width, unsigned value);
unsigned GetBE(const std::uint8_t* img, int off, int nbytes);
void SetBE(std::uint8_t* img, int off, int nbytes, unsigned value);
