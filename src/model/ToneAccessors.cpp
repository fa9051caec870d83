/*
 * Converts word lists, the emergency flag and tone-table fields between image bytes and integers.
 * The ByType readers take the layout from the product type passed in, so they can read an image of
 * the other radio kind.
 */
#include "model/ToneAccessors.h"

namespace {
constexpr RecField kDecEmergency{0, 3, 1};

// Word i sits at byte 2 * i. Both 0xFFFF and 0 read as 0, and SetWords writes 0 as 0xFFFF, so a
// stored zero word becomes 0xFFFF after a load and store.
void GetWords(const std::uint8_t* area, int* values, int n) {
  for (int i = 0; i < n; ++i) {
    unsigned w = GetBE(area, 2 * i, 2);
    values[i] = w == 0xFFFF ? 0 : static_cast<int>(w);
  }
}

void SetWords(std::uint8_t* area, const int* values, int n) {
  for (int i = 0; i < n; ++i) SetBE(area, 2 * i, 2, values[i] == 0 ? 0xFFFFu : unsigned(values[i]));
}
}  // namespace

unsigned fgetDecEmergency(const std::uint8_t* rec) { return kDecEmergency.Get(rec); }
void fsetDecEmergency(std::uint8_t* rec, unsigned value) { kDecEmergency.Set(rec, value); }

void fgetWordList16(const std::uint8_t* area, int values[16]) { GetWords(area, values, 16); }
void fsetWordList16(std::uint8_t* area, const int values[16]) { SetWords(area, values, 16); }
void fgetWordList32(const std::uint8_t* area, int values[32]) { GetWords(area, values, 32); }
void fsetWordList32(std::uint8_t* area, const int values[32]) { SetWords(area, values, 32); }

unsigned fgetToneUnitByType(const std::uint8_t* img, int productType) {
  unsigned w = kToneUnitWord.GetAt(img, kToneUnitWord.OffsetByType(productType));
  // A zero word gives the default 1465, which is 0.1465 Hz per count.
  return w == 0 ? unsigned(kDefaultToneUnitWord) : w;
}

unsigned fgetDecodeTickByType(const std::uint8_t* img, int productType) {
  return kDecodeTick.GetAt(img, kDecodeTick.OffsetByType(productType));
}

unsigned fgetDecodeBandwidthByType(const std::uint8_t* img, int productType) {
  return kDecodeBandwidth.GetAt(img, kDecodeBandwidth.OffsetByType(productType));
}
