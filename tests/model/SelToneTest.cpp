// Selectable tones and the non-standard CTCSS and DCS tables.
#include <cstdlib>
#include <string>

#include "SignalTestSupport.h"
#include "model/Codecs.h"
#include "model/NonStdCtcss.h"
#include "model/NonStdDcs.h"
#include "model/SelTones.h"
#include "model/ToneAccessors.h"

namespace {
using SelToneModels = SignalTest;

constexpr int kArea = kSelToneBase;

// Table 1 keeps its in-use bits at base + 2 and its codes behind the 32 bytes of table 0, two
// bytes per entry with the decode side second. Bit 7 of a code gives kind 2 and the low seven bits
// the value, so 0x85 reads as 2 and 5. A value out of range keeps its kind but reads 0: 0x32 is
// 50, one above the accepted 49. 0xFF or a cleared in-use bit gives kind 0.
TEST_F(SelToneModels, CodeBytesOfTableTwo) {
  const struct {
    const char* name;
    bool inUse;
    std::uint8_t code;
    int kind;
    int value;
  } cases[] = {
      {"Dcs", true, 0x85, 2, 5},    {"CtcssOutOfRange", true, 0x32, 1, 0},
      {"Ctcss", true, 0x31, 1, 49}, {"DcsOutOfRange", true, 0xEE, 2, 0},
      {"NoCode", true, 0xFF, 0, 0}, {"NotInUse", false, 0x05, 0, 0},
  };
  for (int pt : {0, 2}) {
    SetLayout(pt, 1, 0);
    const int base = At(Area::Signalling, kArea);
    for (const auto& c : cases) {
      SetBits(img(), base + 2 + 1, 1, 1, c.inUse);  // entry 9 of table 1
      image[base + 5 + 32 + 18] = c.code;
      SelTones t;
      t.tableIndex = 1;
      t.LoadFromImage(img());
      EXPECT_EQ(t.entries[9].decodeKind, c.kind) << c.name;
      EXPECT_EQ(t.entries[9].decodeCode, c.value) << c.name;
    }
  }
}

// A code on either side marks an entry as in use: entries 2 and 3 set bits 2 and 3, giving 0x0C,
// and entry 4 loses its bit although it has a name. Kind 2 with code 7 is stored as 0x87, a side
// without a kind as 0xFF.
TEST_F(SelToneModels, StoreSetsInUseForEitherSide) {
  const int base = At(Area::Signalling, kArea);
  SelTones t;
  t.entries[2].encodeKind = 2;
  t.entries[2].encodeCode = 7;
  t.entries[3].decodeKind = 1;
  t.entries[3].decodeCode = 12;
  t.entries[4].SetName("AB");
  image[base] = 0x10;  // entry 4 was in use
  t.StoreToImage(img());
  EXPECT_EQ(image[base], 0x0C);
  EXPECT_EQ(image[base + 4 + 4], 0x87);
  EXPECT_EQ(image[base + 5 + 4], 0xFF);
  EXPECT_EQ(image[base + 5 + 6], 12);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(&image[base + 68 + 20]), 5), "AB   ");

  // Bit 7 of a name byte is dropped, so 0xC2 reads as 0x42, the letter B. 0x1F is kept, while 0x10
  // cuts the name and blanks fill it up.
  image[base + 68 + 20 + 1] = 0xC2;  // 7-bit characters
  image[base + 68 + 20 + 2] = 0x1F;
  SelTones back;
  back.LoadFromImage(img());
  EXPECT_STREQ(back.entries[4].name, "AB\x1F  ");
  for (int i = 2; i < 5; ++i) image[base + 68 + 20 + i] = 0x10;  // control codes end it
  back.LoadFromImage(img());
  EXPECT_STREQ(back.entries[4].name, "AB   ");
}

// Column 2 steps the decode kind modulo 3 and copies it to the encode side, so 0 and 2 become 1
// and 1; column 3 steps the encode kind alone. Both reset the encode code to 0. Column 1 changes
// neither kind, yet DataModified is set.
TEST_F(SelToneModels, CellOperations) {
  const struct {
    const char* name;
    int column;
    int decodeKind, encodeKind;
    int afterDecode, afterEncode;
  } cases[] = {
      {"DecodeSetsBoth", 2, 0, 2, 1, 1}, {"DecodeWraps", 2, 2, 1, 0, 0}, {"Encode", 3, 1, 1, 1, 2},
      {"EncodeWraps", 3, 1, 2, 1, 0},    {"OtherColumn", 1, 1, 2, 1, 2},
  };
  for (const auto& c : cases) {
    SelTones t;
    SelTone& e = t.entries[6];
    e.decodeKind = c.decodeKind;
    e.encodeKind = c.encodeKind;
    e.decodeCode = e.encodeCode = 9;
    DataModified = 0;
    t.CellAction(6, c.column);
    EXPECT_EQ(e.decodeKind, c.afterDecode) << c.name;
    EXPECT_EQ(e.encodeKind, c.afterEncode) << c.name;
    EXPECT_EQ(e.encodeCode, c.column == 1 ? 9 : 0) << c.name;
    EXPECT_EQ(DataModified, 1) << c.name;
  }

  SelTones t;
  std::string text;
  EXPECT_TRUE(t.GetCellText(0, 1, text));
  EXPECT_EQ(text, "     ");
  t.SetCellText(0, 1, "FIRE BRIGADE");
  EXPECT_TRUE(t.GetCellText(0, 1, text));
  EXPECT_EQ(text, "FIRE ");
  t.SetCellText(0, 2, "X");
  EXPECT_FALSE(t.GetCellText(0, 2, text));
}

// The handler records the request before it answers, so seen holds the offered value 4 and not the
// reply. An accepted -1 and a refused 30 both leave the earlier 17 in place.
TEST_F(SelToneModels, PickCodeUsesThePicker) {
  SelTones t;
  t.PickCode(0, 2);  // no kind: a beep
  EXPECT_EQ(Beeps(), 1);

  std::vector<TonePickRequest> seen;
  int answer = 0;
  bool ok = true;
  SetTonePickHandler([&](TonePickRequest& r) {
    seen.push_back(r);
    r.value = answer;
    return ok;
  });
  t.entries[0].encodeKind = 2;
  t.entries[0].encodeCode = 4;
  const struct {
    int answer;
    bool ok;
    int code;
  } cases[] = {{17, true, 17}, {-1, true, 17}, {30, false, 17}};
  for (auto c : cases) {
    answer = c.answer;
    ok = c.ok;
    t.PickCode(0, 3);
    EXPECT_EQ(t.entries[0].encodeCode, c.code) << c.answer;
  }
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].kind, 2);
  EXPECT_EQ(seen[0].value, 4);
  EXPECT_EQ(seen[0].column, 3);
  EXPECT_EQ(Beeps(), 1);
}

// A tone is stored as tenths of a hertz in a big-endian word, capped at 3000, with a one-byte tone
// code in a separate table. Negative or unreadable text becomes 0, and a decimal comma is
// accepted: 100,5 gives 1005.
TEST_F(SelToneModels, NonStdCtcssStore) {
  const struct {
    const char* text;
    unsigned word;
    int toneCode;
  } cases[] = {
      {"  0.0", 0, 0},     {" 67.0", 670, 0},   {" 68.0", 680, 1}, {"159.0", 1590, 39},
      {"255.0", 2550, 49}, {"270.0", 2700, 55}, {"400", 3000, 55}, {"-5", 0, 0},
      {"abc", 0, 0},       {"100,5", 1005, 13},
  };
  for (const auto& c : cases) {
    NonStdCtcss t;
    t.tones[2] = c.text;
    t.StoreToImage(img());
    EXPECT_EQ(GetBE(img(), 32432 + 4, 2), c.word) << c.text;
    EXPECT_EQ(image[32428 + 2], c.toneCode) << c.text;
  }
}

TEST_F(SelToneModels, NonStdCtcssTimers) {
  NonStdCtcss t;
  t.tones[1] = "100.0";
  t.tones[3] = "  0.0";
  t.StoreToImage(img());
  EXPECT_EQ(image[32408 + 5 + 2], 30);          // 13 cycles in 125 ms
  EXPECT_EQ(GetBE(img(), 32408 + 8, 2), 149u);  // 150 cycles in 1500 ms
  // Each pair stands for its count in 0.8138 us units.
  const double t100 = 10000.0;
  // The intervals are a half, a whole, five sixths and an eighth of the 10000 us period. The first
  // is 5000 / 0.8138, about 6144 counts, which the product of the two stored bytes, each plus one,
  // must meet within 3.
  const double counts[4] = {t100 / 2, t100, t100 / 3 + t100 / 2, t100 / 8};
  const int places[4] = {32384 + 2, 32392 + 2, 32400 + 2, 32408 + 5};
  for (int i = 0; i < 4; ++i) {
    const int c = int(RoundToDecimals(counts[i] / 0.8138, 0));
    const int pair = (image[places[i]] + 1) * (image[places[i] + 1] + 1);
    EXPECT_LE(std::abs(pair - c), 3) << i;
  }
  // A tone of 0 has no period, so its pairs are fixed at 0 and 255 and its cycle counts at 0.
  for (int place : {32384 + 6, 32392 + 6, 32400 + 6, 32408 + 15}) {
    EXPECT_EQ(image[place], 0) << place;
    EXPECT_EQ(image[place + 1], 255) << place;
  }
  EXPECT_EQ(image[32408 + 17], 0);
  EXPECT_EQ(GetBE(img(), 32408 + 18, 2), 0u);

  // A count that no prescaler splits gets the closest pair.
  std::uint8_t p = 0, q = 0;
  // 15284 is 4 times the prime 3821, so no two factors up to 256 give it exactly.
  NonStdCtcss::TimerPair(15284, p, q);
  EXPECT_LE(std::abs((p + 1) * (q + 1) - 15284), 60);
}

TEST_F(SelToneModels, NonStdCtcssLoad) {
  SetBE(img(), 32432, 2, 0x0FA0);
  SetBE(img(), 32434, 2, 670);
  SetBE(img(), 32436, 2, 0xFFFF);
  SetBE(img(), 32438, 2, 0);
  NonStdCtcss t;
  t.LoadFromImage(img());
  EXPECT_EQ(t.tones[0], "300.0");
  EXPECT_EQ(t.tones[1], " 67.0");
  EXPECT_EQ(t.tones[2], "300.0");
  EXPECT_EQ(t.tones[3], "  0.0");
}

// A two-digit code is filled with a 0 on the right, so 23 becomes 230. Mobile layouts use the
// four-byte words from 717 and leave the handheld table at 32512 alone.
TEST_F(SelToneModels, NonStdDcsMobileWords) {
  for (int pt : {0, 1}) {  // product type 1 counts as mobile
    SetLayout(pt, 1, 0);
    NonStdDcs d;
    d.entries[0].code = "023";
    d.entries[1].code = "23";
    const ImageBytes before = image;
    d.StoreToImage(img());
    EXPECT_EQ(GetBE(img(), 717, 4), EncodeDcsWord("023"));
    EXPECT_EQ(GetBE(img(), 721, 4), EncodeDcsWord("230"));
    for (int i = 32512; i < 32528; ++i) EXPECT_EQ(image[i], before[i]);
    NonStdDcs back;
    back.LoadFromImage(img());
    EXPECT_EQ(back.entries[0].code, "023");
    EXPECT_EQ(back.entries[1].code, "230");
    EXPECT_EQ(back.entries[0].handheldCode, "000");
  }
}

// Octal 754 is 0x1EC: its ninth bit goes to bit 0 of the first byte, beside the mode in bit 7, and
// 0xEC to the second. The sub-code 120 is 0x50, whose clear ninth bit turns 0xFF into 0xFE.
TEST_F(SelToneModels, NonStdDcsHandheldTable) {
  SetLayout(3, 1, 0);
  image[32512] = 0x40;
  image[32514] = 0xFF;
  NonStdDcs d;
  d.entries[0].mode = 1;
  d.entries[0].handheldCode = "754";
  d.entries[0].subCode = "12";
  d.StoreToImage(img());
  EXPECT_EQ(image[32512], 0x81);
  EXPECT_EQ(image[32513], 0xEC);
  EXPECT_EQ(image[32514], 0xFE);
  EXPECT_EQ(image[32515], 0x50);
  NonStdDcs back;
  back.LoadFromImage(img());
  EXPECT_EQ(back.entries[0].mode, 1);
  EXPECT_EQ(back.entries[0].handheldCode, "754");
  EXPECT_EQ(back.entries[0].subCode, "120");
  EXPECT_EQ(back.entries[0].code, "000");
}
}  // namespace
