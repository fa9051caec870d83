/*
 * Checks how ANI, DTMF, paging, MDC and status name values are packed into the radio image. Small
 * wrapper models give the load/store pairs of DtmfData the shape that the shared image helpers
 * call, and those helpers test the owned bits and the round trips. The remaining tests place bytes
 * by hand and compare them after a store or load. A LayoutGuard has to be alive before an offset
 * is computed or an image is accessed, because the product type moves the areas.
 */
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "model/DtmfAccessors.h"
#include "model/DtmfData.h"
#include "model/MdcAccessors.h"
#include "model/StatusNameList.h"

namespace {
// Texts take four bytes each from 0 and flags one byte each from 40, so more than ten codes would
// run into the flags. The zeroed buffer ends each text, and a code is cut to three characters to
// keep its fourth byte zero.
PagingCodeBuffer Paging(std::initializer_list<std::pair<const char*, char>> codes) {
  PagingCodeBuffer b{};
  int i = 0;
  for (const auto& [code, flag] : codes) {
    for (int k = 0; code[k] && k < 3; ++k) b[4 * i + k] = code[k];
    b[40 + i++] = flag;
  }
  return b;
}

// Load/store pairs of DtmfData as models of their own for the image checks.
struct Ani {
  AniSetting s;
  void LoadFromImage(const std::uint8_t* img) { DtmfData().LoadAni(s, img); }
  void StoreToImage(std::uint8_t* img) const { DtmfData().StoreAni(s, img); }
};
struct Setting {
  DtmfSetting s;
  void LoadFromImage(const std::uint8_t* img) { DtmfData().LoadDtmfSetting(s, img); }
  void StoreToImage(std::uint8_t* img) const { DtmfData().StoreDtmfSetting(s, img); }
};
struct Codes {
  DtmfCodeList s;
  void LoadFromImage(const std::uint8_t* img) { DtmfData().LoadDtmfCodes(s, img); }
  void StoreToImage(std::uint8_t* img) const { DtmfData().StoreDtmfCodes(s, img); }
};
struct PagingCodes {
  PagingCodeBuffer s{};
  void LoadFromImage(const std::uint8_t* img) { DtmfData().LoadPagingCodes(s, img); }
  void StoreToImage(std::uint8_t* img) const { DtmfData().StorePagingCodes(s, img); }
};
}  // namespace

// The sizes follow from the encodings: an ANI code has one count nibble and 15 digits in 8 bytes,
// ten DTMF codes fill 80 bytes from 786, and ten 2-byte paging codes follow at 866. A status page
// has two runs of ten 12-byte names 128 bytes apart, so the 8 bytes between the runs must stay
// untouched.
TEST(DtmfData, LoadStoreWritesOnlyOwnBits) {
  using A = Area;
  ExpectOnlyOwnedBitsWritten<Ani>({{A::Settings, 670, 1, 0x3F}, {A::Settings, 770, 8}}, PlainLoad,
                                  PlainStore);
  ExpectOnlyOwnedBitsWritten<Setting>(
      {{A::Settings, 768}, {A::Settings, 769, 1, 0xB3}, {A::Settings, 667, 1, 0x01}}, PlainLoad,
      PlainStore);
  ExpectOnlyOwnedBitsWritten<Codes>({{A::Settings, 786, 80}}, PlainLoad, PlainStore);
  ExpectOnlyOwnedBitsWritten<PagingCodes>({{A::Settings, 866, 20}}, PlainLoad, PlainStore);
  auto pageLoad = [](auto& m, const std::uint8_t* img) { m.LoadFromImage(2, img); };
  auto pageStore = [](const auto& m, std::uint8_t* img) { m.StoreToImage(2, img); };
  ExpectOnlyOwnedBitsWritten<StatusNameList>(
      {{A::StatusAlign, 30336 + 512, 120}, {A::StatusAlign, 30336 + 512 + 128, 120}}, pageLoad,
      pageStore);
}

TEST(DtmfData, ValidValuesRoundTrip) {
  ExpectValidValuesRoundTrip<Ani>(
      [](Ani& m) {
        m.s = {1, 1, 3, 2, "0123456789ABCD*"};
      },
      PlainLoad, PlainStore);
  // Lengths vary because an even digit count leaves a spare nibble after the last digit, while an
  // odd one fills its byte.
  for (const char* code : {"", "1", "12", "1234"}) {
    ExpectValidValuesRoundTrip<Codes>(
        [code](Codes& m) {
          for (auto& c : m.s.codes) c = code;
          m.s.codes[9] = "#*DCBA9876543";
        },
        PlainLoad, PlainStore);
  }
  ExpectValidValuesRoundTrip<Setting>(
      [](Setting& m) {
        m.s.pauseCharacter = "#";
        m.s.pauseTime = 7;
        m.s.answerBack = m.s.dtmfKeypad = m.s.monitorMode = 1;
        m.s.callTimes = 3;
      },
      PlainLoad, PlainStore);
  ExpectValidValuesRoundTrip<PagingCodes>(
      [](PagingCodes& m) {
        m.s = Paging({{"567", 1}, {"", 0}, {"A*#", 0}, {"000", 1}});
      },
      PlainLoad, PlainStore);
  ExpectValidValuesRoundTrip<StatusNameList>(
      [](StatusNameList& m) {
        m.names[0].text = "STATUS 1";
        m.names[19].text = "TWELVE CHARS";
      },
      [](auto& m, const std::uint8_t* img) { m.LoadFromImage(4, img); },
      [](const auto& m, std::uint8_t* img) { m.StoreToImage(4, img); });
}

TEST(DtmfData, CountedDigitCodes) {
  // The count is the high nibble of the first byte and the first digit its low nibble. "1234"
  // gives 0x41 0x23 0x40, the spare nibble being 0, and "12" ends after two bytes, so the third
  // keeps its 0xFF. * is stored as 0xE and # as 0xF.
  const struct {
    const char* text;
    std::uint8_t before, want0, want1, want2;
    bool dtmfCode;  // a DTMF code entry rather than the ANI code
  } cases[] = {
      {"1234", 0xFF, 0x41, 0x23, 0x40, false},
      {"12", 0xFF, 0x21, 0x20, 0xFF, false},
      {"", 0x41, 0x01, 0xFF, 0xFF, false},  // only the count is cleared
      {"", 0x41, 0x00, 0xFF, 0xFF, true},   // the whole first byte
      {"*#A", 0xFF, 0x3E, 0xFA, 0xFF, true},
      {"0123456789ABCD*#", 0xFF, 0xF0, 0x12, 0x34, true},  // cut to 15 digits
  };
  for (const auto& c : cases) {
    LayoutGuard guard(2);
    ImageBytes img{};
    const int off = FieldOffset(Area::Settings, c.dtmfCode ? 786 + 8 * 3 : 770);
    img[off] = c.before;
    img[off + 1] = img[off + 2] = 0xFF;
    DtmfData dtmf;
    if (c.dtmfCode) {
      DtmfCodeList codes;
      dtmf.LoadDtmfCodes(codes, img.data());
      codes.codes[3] = c.text;
      dtmf.StoreDtmfCodes(codes, img.data());
      dtmf.LoadDtmfCodes(codes, img.data());
      EXPECT_EQ(codes.codes[3], std::string(c.text).substr(0, 15));
    } else {
      AniSetting ani;
      ani.aniCode = c.text;
      dtmf.StoreAni(ani, img.data());
      dtmf.LoadAni(ani, img.data());
      EXPECT_EQ(ani.aniCode, c.text);
    }
    EXPECT_EQ(img[off], c.want0) << c.text;
    EXPECT_EQ(img[off + 1], c.want1) << c.text;
    EXPECT_EQ(img[off + 2], c.want2) << c.text;
  }
}

TEST(DtmfData, PauseCharacter) {
  // The low nibble holds the character and bits 4-6 the time: "#" with 7 gives 0x7F. Without a
  // character bit 7 is set, so time 2 makes the high nibble 0xA. A lower-case "a" is stored as the
  // digit 0xA and therefore reads back as "A".
  const struct {
    const char* pause;
    int time;
    std::uint8_t want;
  } cases[] = {{"", 2, 0xAD}, {"5", 0, 0x05}, {"#", 7, 0x7F}, {"a", 1, 0x1A}};
  for (const auto& c : cases) {
    LayoutGuard guard(0);
    ImageBytes img = PatternImage();
    DtmfSetting s;
    s.pauseCharacter = c.pause;
    s.pauseTime = static_cast<std::uint8_t>(c.time);
    DtmfData().StoreDtmfSetting(s, img.data());
    EXPECT_EQ(img[768], c.want) << c.pause;
    DtmfSetting back;
    DtmfData().LoadDtmfSetting(back, img.data());
    EXPECT_EQ(back.pauseCharacter, c.pause[0] == 'a' ? "A" : c.pause);
    EXPECT_EQ(back.pauseTime, c.time);
  }
}

TEST(DtmfData, SettingCopiesAreOnlyRead) {
  LayoutGuard guard(0);
  ImageBytes img{};
  img[39] = 0x04;
  img[670] = 0x20;
  DtmfSetting s;
  DtmfData().LoadDtmfSetting(s, img.data());
  EXPECT_EQ(s.aniType, 1);
  EXPECT_EQ(s.modelVariant, 1);
  // Zeroing both members before the store makes an unwanted write visible; left at 1 they would
  // match the bits already in the image.
  s.aniType = 0;
  s.modelVariant = 0;
  DtmfData().StoreDtmfSetting(s, img.data());
  EXPECT_EQ(img[39], 0x04);
  EXPECT_EQ(img[670], 0x20);
  fsetDtmfKeypad(img.data(), 1);
  EXPECT_EQ(img[769] & 0x20, 0x20);
}

TEST(DtmfData, PagingCodes) {
  LayoutGuard guard(2);
  ImageBytes img = PatternImage();
  const int off = FieldOffset(Area::Settings, 866);
  // Bit 5 of the first byte is the flag, its low nibble the first digit, and the second byte the
  // other two: 0x25 0x67 is "567" with flag 1. 0xFF 0xFF is an empty entry. 0xDF has bit 5 clear,
  // so the flag is 0, and storing rewrites it as 0x0F because the other high bits are not kept.
  const std::uint8_t stored[] = {0x25, 0x67, 0xFF, 0xFF, 0x0E, 0xF0, 0xDF, 0x00};
  std::copy(std::begin(stored), std::end(stored), &img[off]);
  PagingCodeBuffer b;
  b.fill('x');
  DtmfData().LoadPagingCodes(b, img.data());
  EXPECT_STREQ(&b[0], "567");
  EXPECT_EQ(b[40], 1);
  EXPECT_STREQ(&b[4], "");
  EXPECT_EQ(b[41], 'x');  // an empty entry leaves its flag
  EXPECT_STREQ(&b[8], "*#0");
  EXPECT_EQ(b[42], 0);
  EXPECT_STREQ(&b[12], "#00");
  EXPECT_EQ(b[43], 0);  // bit 5 clear, other bits are no flag
  b[41] = 0;
  DtmfData().StorePagingCodes(b, img.data());
  const std::uint8_t want[] = {0x25, 0x67, 0xFF, 0xFF, 0x0E, 0xF0, 0x0F, 0x00};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(img[off + k], want[k]) << k;
}

TEST(MdcAccessors, HexWordsAndEmptyMarker) {
  // Pair n starts at 31236 + 4n with the PTT ID, and the message value follows two bytes later, so
  // pair 10 is 40 bytes in. 0xFFFF reads as empty only for the PTT ID.
  const struct {
    std::uint8_t hi, lo;
    const char* pttId;
    const char* message;
  } reads[] = {
      {0xFF, 0xFF, "", "FFFF"}, {0x12, 0xAB, "12AB", "12AB"}, {0x00, 0x00, "0000", "0000"}};
  for (const auto& c : reads) {
    LayoutGuard guard(0);
    ImageBytes img = PatternImage();
    img[31236 + 40] = img[31238 + 40] = c.hi;
    img[31237 + 40] = img[31239 + 40] = c.lo;
    std::string text = "junk";
    fgetMdcPttId(img.data(), 10, text);
    EXPECT_EQ(text, c.pttId);
    fgetMdcMessageValue(img.data(), 10, text);
    EXPECT_EQ(text, c.message);
  }
  // Short texts are filled with zeros on the right, so "12" becomes 0x1200, and a fifth digit is
  // dropped.
  const struct {
    const char* text;
    std::uint8_t hi, lo;
  } writes[] = {{"", 0xFF, 0xFF}, {"12", 0x12, 0x00}, {"abcd", 0xAB, 0xCD}, {"12345", 0x12, 0x34}};
  for (const auto& c : writes) {
    LayoutGuard guard(2);
    ImageBytes img = PatternImage();
    const int off = FieldOffset(Area::StatusAlign, 31236);
    EXPECT_EQ(off, 33540);
    fsetMdcPttId(img.data(), 0, c.text);
    fsetMdcMessageValue(img.data(), 0, c.text);
    EXPECT_EQ(img[off], c.hi) << c.text;
    EXPECT_EQ(img[off + 1], c.lo) << c.text;
    EXPECT_EQ(img[off + 2], c.hi) << c.text;
    EXPECT_EQ(img[off + 3], c.lo) << c.text;
  }
  LayoutGuard guard(0);
  ImageBytes img{};
  fsetMdcAniLockout(img.data(), 6);
  fsetMdcAniPress(img.data(), 1);
  fsetMdcAniWithSubAudio(img.data(), 1);
  // Lockout 6 occupies bits 0-2 and the two flags bits 3 and 7: 6 + 8 + 128 = 0x8E.
  EXPECT_EQ(img[31233], 0x8E);
  EXPECT_EQ(fgetMdcAniLockout(img.data()), 6u);
}

TEST(StatusNameList, NamePlaces) {
  // A name lies at 30336 + 256 * page + 12 * (index % 10), plus 128 from index 10 on. Index 19 on
  // page 4 gives 30336 + 1024 + 108 + 128 = 31596; product type 2 shifts the area by 2304.
  const struct {
    int index, page, pt, offset;
  } cases[] = {{0, 0, 0, 30336},
               {9, 0, 0, 30444},
               {10, 2, 0, 30976},
               {19, 4, 0, 31596},
               {10, 2, 2, 30976 + 2304}};
  for (const auto& c : cases) {
    LayoutGuard guard(c.pt);
    EXPECT_EQ(StatusNameOffset(c.index, c.page), c.offset) << c.index << "/" << c.page;
  }
  LayoutGuard guard(0);
  ImageBytes img = PatternImage();
  StatusNameList list;
  list.names[10].text = "EMERGENCY";
  list.StoreToImage(2, img.data());
  EXPECT_EQ(std::string(reinterpret_cast<char*>(&img[30976]), 12), "EMERGENCY   ");
  StatusNameList back;
  back.LoadFromImage(2, img.data());
  EXPECT_EQ(back.names[10].text, "EMERGENCY");
}
