/*
 * Checks four small records (two passwords, modem settings and OTAR settings) against the bytes of
 * a radio image. The first three tests cover construction defaults, the image bits a store may
 * change, and values that must survive a store and a load. The later ones plant raw bytes or call
 * setters and accessors to see what replaces out-of-range input. Where an address or a valid range
 * depends on the product type, a LayoutGuard has to be in place before the image is touched.
 */
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "model/ModemData.h"
#include "model/OtarAccessors.h"
#include "model/OtarData.h"
#include "model/PowerOnPassword.h"
#include "model/ProgPassword.h"

TEST(PasswordModemOtar, Defaults) {
  PowerOnPassword pon;
  EXPECT_EQ(pon.disabled, 1);
  for (auto k : pon.keys) EXPECT_EQ(k, 14);
  ProgPassword prog;
  for (auto d : prog.digits) EXPECT_EQ(d, 0);
  ModemData modem;
  EXPECT_EQ(modem.modemFunc0, 0);
  EXPECT_EQ(modem.modemFunc1, 83);
  EXPECT_EQ(modem.modemFunc2, 0);
  EXPECT_EQ(modem.modemMisc, 5);
  EXPECT_EQ(modem.fadeTimer, 5);
  EXPECT_EQ(modem.pttFailTimer, 5);
  OtarData otar;
  // A non-default RSI goes in first, so the 1 read below shows that SetDefaults resets a changed
  // field.
  otar.SetRsi(55);
  otar.SetDefaults();
  EXPECT_EQ(otar.GetEnable() + otar.GetTekDisplay() + otar.GetResponseKind(), 0);
  EXPECT_EQ(otar.GetRsi(), 1);
  EXPECT_EQ(otar.GetRetryCount() + otar.GetRetryDuration() + otar.GetSpare(), 0);
  EXPECT_EQ(GetOtarReportLineCount(), 7);
}

TEST(PasswordModemOtar, LoadStoreWritesOnlyOwnBits) {
  using A = Area;
  // Settings byte 700 is shared: PowerOnPassword owns bit 0 and ProgPassword bit 2, so a store has
  // to merge its bit instead of writing the whole byte.
  ExpectOnlyOwnedBitsWritten<PowerOnPassword>({{A::Settings, 700, 1, 0x01}, {A::Settings, 701, 6}},
                                              PlainLoad, PlainStore);
  ExpectOnlyOwnedBitsWritten<ProgPassword>({{A::Settings, 700, 1, 0x04}, {A::Settings, 707, 6}},
                                           PlainLoad, PlainStore);
  ExpectOnlyOwnedBitsWritten<ModemData>({{A::Settings, 744, 5}}, PlainLoad, PlainStore);
  ExpectOnlyOwnedBitsWritten<OtarData>(
      {{A::StatusAlign, 31360, 1, 0xF0}, {A::StatusAlign, 31361}, {A::Eeprom, 384, 3}}, PlainLoad,
      PlainStore);
}

TEST(PasswordModemOtar, ValidValuesRoundTrip) {
  ExpectValidValuesRoundTrip<PowerOnPassword>(
      [](PowerOnPassword& m) {
        m.disabled = 0;
        // With six keys the codes are 11 to 16, inside the ranges that the key code test below
        // accepts for product types 0 and 2, so a load leaves them alone.
        for (int i = 0; i < PowerOnPassword::kKeys; ++i)
          m.keys[i] = static_cast<std::uint8_t>(11 + i);
      },
      PlainLoad, PlainStore);
  ExpectValidValuesRoundTrip<ProgPassword>(
      [](ProgPassword& m) {
        m.enabled = 1;
        for (int i = 0; i < ProgPassword::kDigits; ++i)
          m.digits[i] = static_cast<std::uint8_t>(15 - i);
      },
      PlainLoad, PlainStore);
  ExpectValidValuesRoundTrip<ModemData>(
      [](ModemData& m) {
        m.modemFunc0 = 255;
        m.modemFunc2 = 7;
        m.fadeTimer = 15;
        m.pttFailTimer = 0;
      },
      PlainLoad, PlainStore);
  ExpectValidValuesRoundTrip<OtarData>(
      [](OtarData& m) {
        m.SetEnable(1);
        m.SetResponseKind(2);
        // 9999999 and the retry count of 10 are the largest values accepted, and 15 fills the
        // duration's four bits.
        m.SetRsi(9999999);
        m.SetRetryCount(10);
        m.SetRetryDuration(15);
      },
      PlainLoad, PlainStore);
}

TEST(PowerOnPassword, KeyCodesOutsideTheRadioKindsRange) {
  // Product type 0 keeps codes 10 to 17 and reads others as 14; type 2 keeps 20 but turns 21 into
  // 0.
  const struct {
    int productType;
    std::uint8_t stored;
    int want;
  } cases[] = {
      {0, 9, 14}, {0, 10, 10}, {0, 17, 17}, {0, 18, 14}, {0, 0xFF, 14},
      {2, 0, 0},  {2, 20, 20}, {2, 21, 0},  {3, 9, 9},
  };
  for (const auto& c : cases) {
    LayoutGuard guard(c.productType);
    ImageBytes img = PatternImage();
    // The keys start at 701, so this byte is keys[2].
    At(img, Area::Settings, 703) = c.stored;
    PowerOnPassword p;
    p.LoadFromImage(img.data());
    EXPECT_EQ(p.keys[2], c.want) << c.productType << "/" << int(c.stored);
  }
}

TEST(OtarData, InvertedBitsAndClampedValues) {
  // Enable and Tek display are stored inverted in bits 7 and 6 of the first byte, with the kind in
  // bits 5-4. For 0xA0 that gives enable 0, display 1 and kind 2. The second byte holds the retry
  // count above the duration.
  const struct {
    std::uint8_t byte0, byte1;
    unsigned rsi;
    int enable, tek, kind, retries, duration, wantRsi;
  } cases[] = {
      {0x00, 0x00, 1, 1, 1, 0, 0, 0, 1},
      {0xC0, 0xAF, 9999999, 0, 0, 0, 10, 15, 9999999},
      {0x70, 0xC3, 0, 1, 0, 0, 1, 3, 1},  // kind 3 and retry count 12 are out of range
      {0xA0, 0x05, 10000000, 0, 1, 2, 0, 5, 1},
  };
  for (int pt : kBothLayouts) {
    for (const auto& c : cases) {
      LayoutGuard guard(pt);
      ImageBytes img = PatternImage();
      At(img, Area::StatusAlign, 31360) = c.byte0;
      At(img, Area::StatusAlign, 31361) = c.byte1;
      SetBE(img.data(), 384, 3, c.rsi);
      OtarData otar;
      otar.LoadFromImage(img.data());
      EXPECT_EQ(otar.GetEnable(), c.enable) << int(c.byte0);
      EXPECT_EQ(otar.GetTekDisplay(), c.tek) << int(c.byte0);
      EXPECT_EQ(otar.GetResponseKind(), c.kind) << int(c.byte0);
      EXPECT_EQ(otar.GetRetryCount(), c.retries) << int(c.byte1);
      EXPECT_EQ(otar.GetRetryDuration(), c.duration) << int(c.byte1);
      EXPECT_EQ(otar.GetRsi(), c.wantRsi) << c.rsi;
      EXPECT_EQ(fgetOtarEnable(img.data()), static_cast<unsigned>(c.enable));
    }
  }
  // The guards are gone by now, so this also shows that they put the undisplaced layout back; a
  // displaced one would give 33664.
  EXPECT_EQ(FieldOffset(Area::StatusAlign, 31360), 31360);
}

TEST(OtarData, SettersClamp) {
  OtarData o;
  // An RSI outside 1 to 9999999 becomes 1, not the nearer limit.
  const struct {
    int value, want;
  } rsi[] = {{0, 1}, {1, 1}, {9999999, 9999999}, {12345678, 1}, {-5, 1}};
  for (auto c : rsi) {
    o.SetRsi(c.value);
    EXPECT_EQ(o.GetRsi(), c.want) << c.value;
  }
  o.SetRetryCount(11);
  EXPECT_EQ(o.GetRetryCount(), 1);
  o.SetRetryDuration(16);
  EXPECT_EQ(o.GetRetryDuration(), 0);
  o.SetResponseKind(-1);
  EXPECT_EQ(o.GetResponseKind(), 0);

  ImageBytes img = PatternImage();
  // The raw accessor must apply the same rule as SetRsi, because callers can use it without an
  // OtarData.
  fsetOtarRsi(img.data(), 12345678);
  EXPECT_EQ(GetBE(img.data(), 384, 3), 1u);
}

TEST(OtarAccessors, SlnOfKeySlot) {
  LayoutGuard guard(2);
  ImageBytes img = PatternImage();
  ImageBytes before = img;
  fsetSln(img.data(), 15, 0xBEEF);
  EXPECT_EQ(img[316], 0xBE);
  EXPECT_EQ(img[317], 0xEF);
  EXPECT_EQ(fgetSln(img.data(), 15), 0xBEEFu);
  // Putting the two written bytes back lets one comparison show that the rest of the image is
  // unchanged.
  img[316] = before[316];
  img[317] = before[317];
  EXPECT_TRUE(img == before);
}
