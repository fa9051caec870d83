/*
 * Checks how OptionData maps its fields to image bytes, including the fields whose stored form
 * differs from their value. A ModelScope makes a product type current first, since the place of
 * the Settings bytes depends on it. The tests then load or store through the object or single
 * accessors and compare fields with bytes. The two bit lists state what a full store and
 * StorePowerSaving may change, and the last test holds both stores to them.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "ModelTestSupport.h"
#include "model/OptionAccessors.h"
#include "model/OptionData.h"

namespace {
// These are the bits StorePowerSaving may write. Bytes 643 and 662 are also in MiscBits with masks
// that don't overlap (0x47 against 0xA8, 0x90 against 0x63), so a power saving store must preserve
// the other bits of those bytes.
std::vector<OwnedBits> PowerSavingBits(bool handheld) {
  std::vector<OwnedBits> bits = {{Area::Settings, 642, 1, 0xEF},
                                 {Area::Settings, 643, 1, 0x47},
                                 {Area::Settings, 661, 1, 0x04},
                                 {Area::Settings, 662, 1, 0x90},
                                 {Area::Settings, 669},
                                 {Area::Eeprom, 55, 1, 0x0F},
                                 {Area::Eeprom, 56},
                                 {Area::Eeprom, 58, 1, 0x0C}};
  bits.push_back({Area::Settings, 1024, 12});  // power-on tag
  if (handheld) bits.push_back({Area::Settings, 757});
  return bits;
}
// Together with PowerSavingBits this makes up what a full StoreToImage may write. A new stored
// field needs its bits in one of the two lists, or the round trip fails.
std::vector<OwnedBits> MiscBits(bool handheld) {
  std::vector<OwnedBits> bits = {{Area::Settings, 641, 1, 0x70}, {Area::Settings, 643, 1, 0xA8},
                                 {Area::Settings, 662, 1, 0x63}, {Area::Settings, 663, 1, 0xF2},
                                 {Area::Settings, 666, 1, 0x0F}, {Area::Settings, 668, 1, 0xE0},
                                 {Area::Settings, 670, 1, 0xC0}, {Area::Eeprom, 54, 1, 0x80},
                                 {Area::Eeprom, 57, 1, 0x40}};
  if (handheld) {
    bits.push_back({Area::Settings, 752});
    bits.push_back({Area::Settings, 753});
  }
  return bits;
}
}  // namespace

TEST(OptionData, Defaults) {
  OptionData d;
  EXPECT_EQ(d.powerOnTag, "SELFTEST    ");
  const struct {
    std::uint8_t OptionData::*field;
    int value;
  } cases[] = {
      {&OptionData::txTimer, 3},
      {&OptionData::penaltyTimer, 0},
      {&OptionData::releaseTimer, 0},
      {&OptionData::autoPowerOff, 0},
      {&OptionData::rxSaveRatio, 3},
      {&OptionData::beepLevel, 9},
      {&OptionData::micGain, 3},
      {&OptionData::lampMode, 0},
      {&OptionData::rxLamp, 0},
      {&OptionData::afVrMin, 0},
      {&OptionData::txPowerLimit, 1},
      {&OptionData::dcsComplement, 0},
      {&OptionData::powerOnCondition, 0},
      {&OptionData::pttDelay, 0},
      {&OptionData::bell, 0},
      {&OptionData::monitorMode, 1},
      {&OptionData::noiseCancelMic, 0},
      {&OptionData::tailElimOn, 0},
      {&OptionData::tailElim180, 1},
      {&OptionData::cloning, 0},
      {&OptionData::lchkMode, 0},
      {&OptionData::lchkBeep, 1},
      {&OptionData::lchkTxTime, 0},
      {&OptionData::externalPtt, 0},
      {&OptionData::offHookScan, 0},
      {&OptionData::offHookSignalling, 0},
      {&OptionData::offHookCall4, 1},
      {&OptionData::onHookCall5, 1},
      {&OptionData::hornAlertTime, 1},
      {&OptionData::powerOnKeyLock, 0},
      {&OptionData::micPtt, 0},
      {&OptionData::userLedOn, 1},
      {&OptionData::userLedOff, 20},
  };
  for (const auto& c : cases) EXPECT_EQ(d.*c.field, c.value);
}

TEST(OptionData, GainCodes) {
  const struct {
    // Neighbouring bytes pin the edges of the ranges: 207 gives index 0 and 206 gives 1, 97 gives
    // 2 and 96 gives 3, 33 gives 5 and 32 gives 6. A higher byte never gives a higher index here.
    unsigned byte, index;
  } cases[] = {{253, 0}, {255, 0}, {207, 0}, {206, 1}, {160, 1}, {100, 2},
               {97, 2},  {96, 3},  {90, 3},  {80, 3},  {57, 4},  {40, 5},
               {33, 5},  {32, 6},  {25, 6},  {10, 6},  {0, 6}};
  for (const auto& c : cases) EXPECT_EQ(GainCodeToIndex(c.byte), c.index) << c.byte;
  // One code stands for each index when writing, so the conversion loses detail: byte 100 reads as
  // index 2, and index 2 is written as 113.
  const unsigned codes[] = {253, 160, 113, 80, 57, 40, 25};
  for (unsigned i = 0; i < 7; ++i) {
    EXPECT_EQ(GainIndexToCode(i), codes[i]);
    EXPECT_EQ(GainCodeToIndex(codes[i]), i);
  }
}

TEST(OptionData, ConvertedFields) {
  // With product type 0 the Settings offsets are the image offsets, which is why bytes such as 668
  // can be indexed directly below.
  ModelScope scope(0);
  // TX power limit: 0 and 1 exchanged in bits 2-3 of byte 58.
  const struct { unsigned value, stored; } limits[] = {{0, 1}, {1, 0}, {2, 2}, {3, 3}};
  for (const auto& c : limits) {
    ImageBytes img{};
    fsetTxPowerLimit(img.data(), c.value);
    EXPECT_EQ(img[58], c.stored << 2);
    EXPECT_EQ(fgetTxPowerLimit(img.data()), c.value);
  }
  // Stored values past the list read as the first entry.
  const struct {
    // The condition sits in bits 5-7 of byte 668 and the lchk mode in the low bits of byte 666. A
    // condition of 4 is kept while 5, 6 and 7 become 0; an lchk mode of 2 is kept while 3 becomes
    // 0.
    std::uint8_t byte668, byte666;
    int condition, lchk;
  } clamps[] = {{6 << 5, 3, 0, 0}, {4 << 5, 2, 4, 2}, {7 << 5, 1, 0, 1}, {5 << 5, 0, 0, 0}};
  for (const auto& c : clamps) {
    ImageBytes img{};
    img[668] = c.byte668;
    img[666] = c.byte666;
    EXPECT_EQ(fgetPowerOnCondition(img.data()), c.condition);
    EXPECT_EQ(fgetLchkMode(img.data()), c.lchk);
  }
  // Power-on key lock is the inverse of byte 54 bit 7.
  ImageBytes img{};
  EXPECT_EQ(fgetPowerOnKeyLock(img.data()), 1);
  fsetPowerOnKeyLock(img.data(), 1);
  EXPECT_EQ(img[54], 0);
  fsetPowerOnKeyLock(img.data(), 0);
  EXPECT_EQ(img[54], 0x80);
}

TEST(OptionData, MicPttWinsTheSharedBit) {
  ModelScope scope(0);
  ImageBytes img{};
  OptionData d;
  d.LoadFromImage(img.data());
  // systemSave belongs to the same bit 7 of byte 662. With the two fields set to ask for different
  // results, the stored bit has to follow micPtt.
  d.systemSave = 0;
  d.micPtt = 1;
  d.StoreToImage(img.data());
  EXPECT_EQ(img[662] & 0x80, 0x80);
}

TEST(OptionData, HandheldOnlyFields) {
  ImageBytes img = PatternImage(7);
  {
    // Product type 0 has no place for these three fields, so a load must leave them as they were.
    // The values are set before the load to show that.
    ModelScope scope(0);
    OptionData d;
    d.extMicGain = 5;
    d.userLedOn = 77;
    d.userLedOff = 88;
    d.LoadFromImage(img.data());
    EXPECT_EQ(d.extMicGain, 5);
    EXPECT_EQ(d.userLedOn, 77);
    EXPECT_EQ(d.userLedOff, 88);
  }
  ModelScope scope(2);
  img[FieldOffset(Area::Settings, 752)] = 12;
  img[FieldOffset(Area::Settings, 753)] = 34;
  // This byte is a gain code and not an index: 90 lies between 80 and 96, which both read as index
  // 3.
  img[FieldOffset(Area::Settings, 757)] = 90;
  OptionData d;
  d.LoadFromImage(img.data());
  EXPECT_EQ(d.userLedOn, 12);
  EXPECT_EQ(d.userLedOff, 34);
  EXPECT_EQ(d.extMicGain, 3);
}

TEST(OptionData, PowerOnTagIsCopiedRaw) {
  ModelScope scope(2);
  ImageBytes img{};
  // The zero byte and the bytes above 0x7F must survive, so the expected string is built with an
  // explicit length of 12. Without it the comparison would stop at the zero.
  const char raw[12] = {'a', '\x80', ' ', 'Z', 0, 'x', ' ', ' ', '\xFF', '1', '2', ' '};
  std::memcpy(&img[FieldOffset(Area::Settings, 1024)], raw, 12);
  OptionData d;
  d.LoadFromImage(img.data());
  EXPECT_EQ(d.powerOnTag, std::string(raw, 12));
  // A tag shorter than 12 characters is padded with spaces on store, which also overwrites what
  // was left of the longer one.
  d.powerOnTag = "HELLO";
  d.StoreToImage(img.data());
  EXPECT_EQ(std::memcmp(&img[FieldOffset(Area::Settings, 1024)], "HELLO       ", 12), 0);
}

TEST(OptionData, RoundTripInBothLayouts) {
  for (int pt : {0, 2, 3}) {
    ModelScope scope(pt);
    bool handheld = pt != 0;
    ExpectRoundTrip(
        [](std::uint8_t* img) {
          OptionData d;
          d.LoadFromImage(img);
          d.StoreToImage(img);
        },
        OwnedMask({PowerSavingBits(handheld), MiscBits(handheld)}), "OptionData");
    // The same full load is followed by the partial store, now held to the shorter mask: a change
    // to any bit found in MiscBits alone fails here.
    ExpectRoundTrip(
        [](std::uint8_t* img) {
          OptionData d;
          d.LoadFromImage(img);
          d.StorePowerSaving(img);
        },
        OwnedMask({PowerSavingBits(handheld)}), "OptionData power saving");
  }
}
