/*
 * Checks the programmable keys, toggle switches and panel lamps from image bytes to the model and
 * back. Loading translates key codes, drops functions that the product or signalling family does
 * not allow, and marks what remains in the in-use tables. Further tests cover the dual watch
 * reminder, the group lock version check and the option bits. The product type decides between the
 * mobile and handheld keys, so a ModelScope has to exist before a KeyFunctions is constructed or
 * an offset is computed.
 */
#include <gtest/gtest.h>

#include "MessageRecorder.h"
#include "ModelTestSupport.h"
#include "model/ChannelTable.h"
#include "model/KeyAccessors.h"
#include "model/KeyFunctions.h"
#include "platform/MessageBox.h"

namespace {
std::vector<OwnedBits> FrontPanelBits() {
  return {{Area::Eeprom, 54, 1, 0x70},
          {Area::Settings, 661, 1, 0x08},
          {Area::Settings, 662, 1, 0x0C},
          {Area::Settings, 667, 1, 0x20},
          {Area::Settings, 741, 2}};
}
std::vector<OwnedBits> KeyBits(bool handheld) {
  std::vector<OwnedBits> bits;
  if (handheld) {
    for (int off : key_field::kHandheldKeyOffsets) bits.push_back({Area::Settings, off});
    bits.push_back({Area::Settings, 660});
    // Byte 661 is shared: toggle B takes the upper nibble and FrontPanelBits owns bit 3, so bits
    // 0-2 belong to neither and must survive a store.
    bits.push_back({Area::Settings, 661, 1, 0xF0});
  } else {
    for (int off : key_field::kMobileKeyOffsets) bits.push_back({Area::Settings, off});
  }
  return bits;
}
int HandheldKeyOffset(int i) {
  return FieldOffset(Area::Settings, key_field::kHandheldKeyOffsets[i]);
}
int MobileKeyOffset(int i) { return FieldOffset(Area::Settings, key_field::kMobileKeyOffsets[i]); }
}  // namespace

TEST(KeyFunctions, Defaults) {
  {
    ModelScope scope(0);
    KeyFunctions k;
    EXPECT_EQ(k.dialLock, 1);
    EXPECT_EQ(k.keyLock, 1);
    EXPECT_EQ(k.setModeLock + k.rotarySwitchMode + k.pttLock + k.keyHoldTime, 0);
    for (auto key : k.mobileKeys) EXPECT_EQ(key, 0);
    for (auto& table : k.keyInUse)
      for (auto m : table) EXPECT_EQ(m, 0);
  }
  ModelScope scope(2);
  KeyFunctions k;
  const std::uint8_t keys[12] = {0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(k.handheldKeys[i], keys[i]) << i;
  EXPECT_EQ(k.toggleSwitch[0], 3);
  EXPECT_EQ(k.toggleSwitch[1], 0);
  EXPECT_EQ(k.toggleSwitch[2], 9);
  for (int f = 1; f <= KeyFunctions::kKeyFunctionMarks; ++f) {
    // Functions count from 1, so function f is marked at f - 1 and 0 leaves no mark. Keys 2 and 3
    // account for functions 1 and 2; the default toggle settings 3 and 9 account for the other
    // two.
    bool marked = f == 1 || f == 2 || f == 5 || f == 26;
    EXPECT_EQ(k.keyInUse[KeyFunctions::kMainKeys][f - 1], marked) << f;
  }
  EXPECT_EQ(k.panelLed[0] + k.panelLed[1], 0);
}

TEST(KeyFunctions, KeyCodeTranslation) {
  // Codes up to 52 are equal on both sides. Image codes 81 to 87 drop by 28 to 53 to 59, image
  // code 54 takes the place 60, and from 88 on the difference is 27, so 88 becomes 61. Each pair
  // is tried in both directions because a load and a store must undo each other.
  const struct {
    unsigned image, screen;
  } pairs[] = {{81, 53}, {87, 59}, {54, 60}, {88, 61}, {91, 64}, {52, 52}, {0, 0}, {24, 24}};
  for (const auto& p : pairs) {
    EXPECT_EQ(KeyCodeImageToScreen(p.image), p.screen) << p.image;
    EXPECT_EQ(KeyCodeScreenToImage(p.screen), p.image) << p.screen;
  }
}

TEST(KeyFunctions, HandheldLampKeyKs) {
  ModelScope scope(2);
  ImageBytes img{};
  img[HandheldKeyOffset(3)] = 87;
  KeyFunctions k;
  k.LoadFromImage(img.data());
  EXPECT_EQ(k.handheldKeys[3], 59);
  k.handheldKeys[3] = 60;
  k.StoreToImage(img.data());
  EXPECT_EQ(img[HandheldKeyOffset(3)], 54);
}

TEST(KeyFunctions, TwoToneFilter) {
  // With family 1 the codes 23, 45, 46 and 48 are loaded as 0 on the keys tried, except that
  // handheld key 10 keeps 48; code 44 is kept as well. With family 0 the same codes pass. A
  // product type other than 0 uses the handheld keys.
  const struct {
    int productType, family, key;
    std::uint8_t imageCode, expected;
  } cases[] = {
      {2, 1, 6, 45, 0},  {2, 1, 8, 48, 0},  {2, 1, 10, 48, 48}, {2, 1, 0, 23, 0},
      {2, 0, 6, 45, 45}, {2, 0, 8, 48, 48}, {2, 1, 9, 46, 0},   {3, 1, 11, 47, 47},
      {0, 1, 0, 23, 0},  {0, 1, 13, 48, 0}, {0, 0, 13, 48, 48}, {0, 0, 2, 47, 47},
      {0, 1, 6, 44, 44},
  };
  for (const auto& c : cases) {
    ModelScope scope(c.productType);
    scope.options.signallingFamily = static_cast<std::uint8_t>(c.family);
    ImageBytes img{};
    bool handheld = c.productType != 0;
    img[handheld ? HandheldKeyOffset(c.key) : MobileKeyOffset(c.key)] = c.imageCode;
    KeyFunctions k;
    k.LoadFromImage(img.data());
    EXPECT_EQ(handheld ? k.handheldKeys[c.key] : k.mobileKeys[c.key], c.expected)
        << c.productType << " key " << c.key << " code " << int(c.imageCode);
  }
}

TEST(KeyFunctions, MarkersAndRanges) {
  {
    ModelScope scope(0);
    ImageBytes img{};
    // An unusable value becomes 0 instead of being clamped: key code 70 and lamp value 16 are
    // cleared, while 66 and 15 are kept. Lamp value 15 is then marked at index 14.
    img[MobileKeyOffset(0)] = 70;
    img[MobileKeyOffset(2)] = 66;
    img[FieldOffset(Area::Settings, 741)] = 16;
    img[FieldOffset(Area::Settings, 742)] = 15;
    KeyFunctions k;
    k.LoadFromImage(img.data());
    EXPECT_EQ(k.mobileKeys[0], 0);
    EXPECT_EQ(k.mobileKeys[2], 66);
    EXPECT_EQ(k.panelLed[0], 0);
    EXPECT_EQ(k.panelLed[1], 15);
    EXPECT_EQ(k.ledInUse[14], 1);
  }
  ModelScope scope(2);
  ImageBytes img{};
  img[FieldOffset(Area::Settings, 660)] = 0xF2;  // A 15 -> 0, centre 2
  img[FieldOffset(Area::Settings, 661)] = 0xE0;  // B 14
  img[HandheldKeyOffset(0)] = 200;               // no table mark, no harm
  KeyFunctions k;
  k.LoadFromImage(img.data());
  EXPECT_EQ(k.toggleSwitch[0], 0);
  EXPECT_EQ(k.toggleSwitch[1], 2);
  EXPECT_EQ(k.toggleSwitch[2], 14);
  EXPECT_EQ(k.handheldKeys[0], 200);
}

TEST(KeyFunctions, InUseTables) {
  {
    ModelScope scope(2);
    scope.options.signallingFamily = 0;
    ImageBytes img{};
    // The key position decides which table is marked, so function 12 on key 4 appears in the mic
    // set and not in the main set. Toggle settings have their own numbering and are converted to
    // key functions first: setting 8 marks function 58 at index 57.
    img[HandheldKeyOffset(0)] = 3;   // SCAN: main set
    img[HandheldKeyOffset(4)] = 12;  // mic key: mic set
    img[HandheldKeyOffset(5)] = 13;
    img[FieldOffset(Area::Settings, 660)] = 0x80;  // toggle A Lock -> function 58
    img[FieldOffset(Area::Settings, 661)] = 0x70;  // toggle B Follow-Me Scan -> 35
    KeyFunctions k;
    k.LoadFromImage(img.data());
    EXPECT_EQ(k.keyInUse[KeyFunctions::kMainKeys][2], 1);
    EXPECT_EQ(k.keyInUse[KeyFunctions::kMainKeys][11], 0);
    EXPECT_EQ(k.keyInUse[KeyFunctions::kMicKeys][11], 1);
    EXPECT_EQ(k.keyInUse[KeyFunctions::kMicKeys][12], 1);
    EXPECT_EQ(k.keyInUse[KeyFunctions::kMainKeys][57], 1);
    EXPECT_EQ(k.keyInUse[KeyFunctions::kMainKeys][34], 1);
  }
  ModelScope scope(0, 0);  // mobile without a display
  ImageBytes img{};
  for (int i = 0; i < 14; ++i) img[MobileKeyOffset(i)] = static_cast<std::uint8_t>(i + 1);
  KeyFunctions k;
  k.LoadFromImage(img.data());
  // Without a display the functions 2, 4, 5, 6, 8 and 9 are loaded as 0 from these keys. Keys 0-7
  // mark the main table and keys 8-13 the keypad table; a cleared key is skipped because it has no
  // mark, and its index would be -1.
  const std::uint8_t expected[14] = {1, 0, 3, 0, 0, 0, 7, 0, 0, 10, 11, 12, 13, 14};
  for (int i = 0; i < 14; ++i) {
    EXPECT_EQ(k.mobileKeys[i], expected[i]) << i;
    if (expected[i] == 0) continue;
    int table = i < 8 ? KeyFunctions::kMainKeys : KeyFunctions::kKeypadKeys;
    EXPECT_EQ(k.keyInUse[table][expected[i] - 1], 1) << i;
  }
}

TEST(KeyFunctions, DualWatchReminder) {
  MessageRecorder host;
  // The reminder appears when dual watch can be switched on, by function 4 on a suitable key or
  // setting 2 of toggle B, while no priority group is set. A key of -1 leaves the default keys in
  // place. Toggle B is written in each row because its handheld default is 9.
  const struct {
    int productType, key, function, toggleB;
    bool priorityGroup, expectShown;
  } cases[] = {
      {2, -1, 0, 2, false, true},   // toggle B = DW
      {2, -1, 0, 4, false, false},  // toggle B = TA
      {2, -1, 0, 2, true, false},  {2, 7, 4, 0, false, true},
      {2, 8, 4, 0, false, false},  // [C] is not a Dual Watch key
      {0, 13, 4, 0, false, true},  {0, 13, 4, 0, true, false},
      {0, 0, 3, 0, false, false},
  };
  ChannelTable table;
  ChannelTable* savedTable = TheChannelTable;
  TheChannelTable = &table;
  for (const auto& c : cases) {
    ModelScope scope(c.productType);
    KeyFunctions k;
    k.toggleSwitch[2] = static_cast<std::uint8_t>(c.toggleB);
    if (c.key >= 0) {
      auto* keys = c.productType ? k.handheldKeys : k.mobileKeys;
      keys[c.key] = static_cast<std::uint8_t>(c.function);
    }
    std::uint8_t priority[32] = {};
    if (c.priorityGroup) priority[31] = 1;
    // The recorder keeps earlier messages, so without clearing it a message from the previous call
    // would be counted again.
    host.shown.clear();
    k.CheckDualWatchPriority(priority);
    EXPECT_EQ(host.shown.size(), c.expectShown ? 1u : 0u) << c.productType << " key " << c.key;
    if (!host.shown.empty()) {
      EXPECT_EQ(host.shown[0].flags, unsigned(MB_OK | MB_ICONQUESTION));
    }
    // The same check over the document's channel table.
    std::copy(std::begin(priority), std::end(priority), std::begin(table.priority));
    host.shown.clear();
    k.CheckDualWatchPriority();
    EXPECT_EQ(host.shown.size(), c.expectShown ? 1u : 0u) << c.productType << " key " << c.key;
  }
  // The table is local to this test, so the global pointer must be put back before it goes out of
  // scope.
  TheChannelTable = savedTable;
}

TEST(KeyFunctions, GroupLockKeySupport) {
  // Code 91 on a handheld needs version 0x0143 or higher: 0x0142 fails and 0x0143 passes. The
  // version does not matter when the key holds another code, as with 2, or on product type 0.
  const struct {
    int productType;
    unsigned version;
    std::uint8_t lampCode;
    int supported;
  } cases[] = {{2, 0x0142, 91, 0}, {2, 0x0143, 91, 1}, {3, 0x0100, 91, 0},
               {0, 0x0100, 91, 1}, {2, 0x0142, 2, 1},  {3, 0x0999, 91, 1}};
  for (const auto& c : cases) {
    ModelScope scope(c.productType);
    ImageBytes img{};
    img[FieldOffset(Area::Settings, key_field::kHandheldKeyOffsets[3])] = c.lampCode;
    EXPECT_EQ(KeyFunctions::IsGroupLockKeySupported(c.version, img.data()), c.supported)
        << c.productType << " " << c.version;
  }
  ModelScope scope(2);
  ImageBytes img{};
  img[HandheldKeyOffset(3)] = 91;
  img[HandheldKeyOffset(11)] = 91;
  img[HandheldKeyOffset(0)] = 81;
  // This works on the image itself, so it compares untranslated codes: 91 is replaced by 0
  // wherever it is found here, and 81 stays.
  KeyFunctions::ClearGroupLockKey(img.data());
  EXPECT_EQ(img[HandheldKeyOffset(3)], 0);
  EXPECT_EQ(img[HandheldKeyOffset(11)], 0);
  EXPECT_EQ(img[HandheldKeyOffset(0)], 81);
}

TEST(KeyFunctions, ModelOptionTests) {
  const struct {
    std::uint8_t byte3;
    int p25, callAlert;
  } cases[] = {{0x00, 0, 0}, {0x02, 1, 0}, {0x04, 0, 1}, {0xFF, 1, 1}, {0xF9, 0, 0}};
  // Bit 1 of byte 3 is the P25 option and bit 2 the call alert. 0xF9 has just these two clear,
  // which shows that the other bits have no influence; a null image counts as having neither
  // option.
  for (const auto& c : cases) {
    ImageBytes img{};
    img[3] = c.byte3;
    EXPECT_EQ(HasP25EncryptionOption(img.data()), c.p25);
    EXPECT_EQ(HasCallAlertOption(img.data()), c.callAlert);
  }
  EXPECT_EQ(HasP25EncryptionOption(nullptr), 0);
  EXPECT_EQ(HasCallAlertOption(nullptr), 0);
}

TEST(KeyFunctions, RoundTripInBothLayouts) {
  const struct {
    int productType, lcdType, family;
  } cases[] = {{0, 1, 1}, {0, 0, 0}, {2, 1, 1}, {3, 0, 0}};
  for (const auto& c : cases) {
    ModelScope scope(c.productType, c.lcdType);
    scope.options.signallingFamily = static_cast<std::uint8_t>(c.family);
    ExpectRoundTrip(
        [](std::uint8_t* img) {
          KeyFunctions k;
          k.LoadFromImage(img);
          k.StoreToImage(img);
        },
        OwnedMask({FrontPanelBits(), KeyBits(c.productType != 0)}), "KeyFunctions");
    // The subset covers the front panel bits alone, so the key and toggle bytes must come through
    // unchanged even though the model has members for them.
    ExpectRoundTrip(
        [](std::uint8_t* img) {
          KeyFunctions k;
          k.LoadSubset(img);
          k.StoreSubset(img);
        },
        OwnedMask({FrontPanelBits()}), "KeyFunctions subset");
  }
}
