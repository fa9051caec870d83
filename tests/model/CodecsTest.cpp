/*
 * Checks the conversions between program values and their packed radio forms: characters, digits,
 * BCD, frequencies and DCS words, followed by rounding, checksums, file checks and message boxes.
 * Most tests run tables of inputs through a function and, where there is an inverse, back again.
 * The character functions share the global CharConvTable, so their tests reset it first or restore
 * it afterwards. The DCS tests hold the encoder to the mathematical properties of its code words
 * and not to a list of finished words.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <string>

#include "MessageRecorder.h"
#include "TempDir.h"
#include "model/Codecs.h"
#include "platform/HeadlessHost.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"

namespace {
// Puts the default table back when the test ends, even if it leaves early, since the table is
// global and other tests depend on it.
struct CharTableGuard {
  ~CharTableGuard() { ResetCharConvTable(); }
};
std::uint8_t Byte(int c) { return static_cast<std::uint8_t>(c); }
}  // namespace

TEST(CharSet, DefaultTableMapsBothWays) {
  ResetCharConvTable();
  const struct {
    int pc, radio;
  } cases[] = {{0xC0, 0xC1}, {0xE0, 0x81}, {0xA1, 0x8E}, {0xA6, 0xBF}, {0xDE, 0xF8}};
  for (auto c : cases) {
    EXPECT_EQ(PcCharToRadio(static_cast<std::uint8_t>(c.pc)), c.radio) << std::hex << c.pc;
    EXPECT_EQ(RadioCharToPc(static_cast<std::uint8_t>(c.radio)), c.pc) << std::hex << c.radio;
  }
  // Codes found twice give the first PC character.
  EXPECT_EQ(PcCharToRadio(0xA7), 0xBF);
  // PC characters 0xDE and 0xF8 share radio code 0xF8, so 0xF8 does not survive a round trip: it
  // comes back as 0xDE.
  EXPECT_EQ(PcCharToRadio(0xF8), 0xF8);
  EXPECT_EQ(RadioCharToPc(0xBF), 0xA6);
  EXPECT_EQ(RadioCharToPc(0xF8), 0xDE);
}

TEST(CharSet, BlanksAndPlainAscii) {
  ResetCharConvTable();
  for (int c : {0x00, 0x1F, 0xFF, 0xA0, 0x80 /* no code */})
    EXPECT_EQ(PcCharToRadio(Byte(c)), 0x20) << c;
  for (int c : {0x00, 0x1F, 0xFF, 0x8C /* in no entry */})
    EXPECT_EQ(RadioCharToPc(Byte(c)), 0x20) << c;
  // Codes 0x20 to 0x7F are outside the table and pass unchanged both ways, 0x7F included.
  for (int c : {0x20, 0x41, 0x7A, 0x7F}) {
    EXPECT_EQ(PcCharToRadio(Byte(c)), c);
    EXPECT_EQ(RadioCharToPc(Byte(c)), c);
  }
}

TEST(CharSet, RowsFromSettingsText) {
  CharTableGuard restore;
  // Two hex digits make one entry and a row has 16, so row 2 fills entries 32 to 47. The table
  // begins at PC character 0x80, which makes entry 32 the one for 0xA0.
  SetCharConvRow(2, "a0ffFF");  // lower case accepted, missing digits read 0
  EXPECT_EQ(CharConvTable[32], 0xA0);
  EXPECT_EQ(CharConvTable[33], 0xFF);
  EXPECT_EQ(CharConvTable[34], 0xFF);
  EXPECT_EQ(CharConvTable[35], 0x00);
  EXPECT_EQ(CharConvTable[47], 0x00);
  EXPECT_EQ(CharConvTable[48], 0xBB);  // the next row untouched
  // Even a table entry for 0xA0 leaves the no-break space a blank.
  EXPECT_EQ(PcCharToRadio(0xA0), 0x20);
  // The 128 entries form rows 0 to 7. Rows 8 and -1 must be ignored, so the last and first entries
  // keep their defaults.
  SetCharConvRow(8, "00000000000000000000000000000000");
  SetCharConvRow(-1, "00000000000000000000000000000000");
  EXPECT_EQ(CharConvTable[127], 0xFF);
  EXPECT_EQ(CharConvTable[0], 0xFF);
}

TEST(CharSet, NameFields) {
  ResetCharConvTable();
  // The 12-byte field lies between two marker bytes; a write outside it would change one of the
  // 0xA5 values.
  std::array<std::uint8_t, 14> buf;
  buf.fill(0xA5);
  SetNameText(buf.data() + 1, "ABC");
  EXPECT_EQ(buf[0], 0xA5);
  EXPECT_EQ(buf[13], 0xA5);
  // The stored field is filled up with blanks, which reading strips again.
  EXPECT_EQ(std::string(buf.begin() + 1, buf.begin() + 13), "ABC         ");
  EXPECT_EQ(GetNameText(buf.data() + 1), "ABC");

  SetNameText(buf.data() + 1, "");
  EXPECT_EQ(GetNameText(buf.data() + 1), "");
  // Sixteen characters go in and the last four are lost. The 0xA0 is stored as an ordinary blank,
  // so it reads back as 0x20, while 0xC0 goes through its radio code 0xC1 and returns intact.
  SetNameText(buf.data() + 1, "a\xC0 b\xA0 1234567890");  // cut to 12
  EXPECT_EQ(buf[2], 0xC1);
  EXPECT_EQ(buf[5], 0x20);
  EXPECT_EQ(buf[13], 0xA5);
  EXPECT_EQ(GetNameText(buf.data() + 1), "a\xC0 b  123456");

  // Trailing control codes are dropped, inner ones read as blanks.
  const std::uint8_t raw[12] = {'X', 0x01, 'Y', 0x20, 0x05, 0, 0, 0, 0, 0, 0, 0x1F};
  EXPECT_EQ(GetNameText(raw), "X Y");
}

TEST(DigitCodes, DtmfAndHex) {
  // The position in this string is the code: A to D are 10 to 13, * is 14 and # is 15.
  const std::string dtmf = "0123456789ABCD*#";
  for (unsigned v = 0; v < 16; ++v) {
    EXPECT_EQ(DtmfCodeToChar(v), dtmf[v]);
    EXPECT_EQ(DtmfCharToCode(dtmf[v]), v);
    EXPECT_EQ(DtmfCodeToChar2(v), dtmf[v]);
    EXPECT_EQ(DtmfCharToCode2(dtmf[v]), v);
    EXPECT_EQ(HexCharToCode(HexCodeToChar(v)), v);
  }
  EXPECT_EQ(DtmfCodeToChar(16), '-');
  EXPECT_EQ(DtmfCharToCode('b'), 11u);
  // An unknown character reads as 0, which is also the code of '0', so the result alone does not
  // reveal bad input.
  EXPECT_EQ(DtmfCharToCode('E'), 0u);
  EXPECT_EQ(HexCodeToChar(16), '0');
  EXPECT_EQ(HexCodeToChar(15), 'F');
  EXPECT_EQ(HexCharToCode('f'), 15u);
  EXPECT_EQ(HexCharToCode('G'), 0u);
  EXPECT_EQ(DtmfCharToCode2('*'), 14u);
}

TEST(DigitCodes, Code49) {
  // These thirteen symbols take codes 36 to 48, straight after 'Z' at 35.
  const std::string symbols = " ()+-=*/[\\]:_";
  for (unsigned v = 0; v <= 48; ++v) EXPECT_EQ(CharToCode49(Code49ToChar(v)), v);
  EXPECT_EQ(Code49ToChar(35), 'Z');
  for (size_t i = 0; i < symbols.size(); ++i)
    EXPECT_EQ(Code49ToChar(static_cast<unsigned>(36 + i)), symbols[i]);
  EXPECT_EQ(Code49ToChar(49), '\0');
  // Lower case is not folded here, unlike in the DTMF and hex functions; unknown characters become
  // code 36, the blank.
  EXPECT_EQ(CharToCode49('a'), 36u);
  EXPECT_EQ(CharToCode49('!'), 36u);
}

TEST(DigitCodes, CountedDigits) {
  std::array<std::uint8_t, 10> buf;
  buf.fill(0xA5);
  // The high nibble of the first byte is the count and the digits follow, one per nibble. Five
  // digits give 51 2E FA, with * as E and # as F, and the fourth byte stays untouched.
  SetCountedDigits(buf.data(), "12*#A");
  EXPECT_EQ(buf[0], 0x51);
  EXPECT_EQ(buf[1], 0x2E);
  EXPECT_EQ(buf[2], 0xFA);
  EXPECT_EQ(buf[3], 0xA5);
  EXPECT_EQ(GetCountedDigits(buf.data()), "12*#A");

  SetCountedDigits(buf.data(), "");
  // Only the count nibble is cleared; the 1 is left from the previous number and is ignored on
  // reading.
  EXPECT_EQ(buf[0], 0x01);  // the first digit nibble stays
  EXPECT_EQ(GetCountedDigits(buf.data()), "");

  // The count nibble ends at 15. With it, 15 digits fill exactly 8 bytes, so byte 7 holds the
  // fourteenth and fifteenth digits, 4 and 5.
  SetCountedDigits(buf.data(), "12345678901234567");  // at most 15 digits
  EXPECT_EQ(buf[0] >> 4, 15);
  EXPECT_EQ(buf[7], 0x45);
  EXPECT_EQ(buf[8], 0xA5);
  EXPECT_EQ(GetCountedDigits(buf.data()), "123456789012345");
}

TEST(DigitCodes, Bcd) {
  // Each nibble is a decimal digit, high byte first: 01 43 reads as 143.
  const std::uint8_t version[2] = {0x01, 0x43};
  EXPECT_EQ(GetBcdNumber(version, 2), 143u);
  const std::uint8_t max[2] = {0x99, 0x99};
  EXPECT_EQ(GetBcdNumber(max, 2), 9999u);
}

TEST(Rounding, HalvesAndDecimals) {
  // k is the number of decimals. The two functions part at negative halves: RoundHalfAway takes
  // -2.5 to -3, while RoundToDecimals moves halves upwards and gives -2.
  const struct {
    double x;
    int k;
    double away, cut;
  } cases[] = {
      {2.5, 0, 3, 3},         {-2.5, 0, -3, -2},   {2.4, 0, 2, 2},
      {-2.6, 0, -3, -2},      {0.0, 0, 0, 0},      {1.25, 1, 1.3, 1.3},
      {-1.25, 1, -1.3, -1.2}, {1.24, 1, 1.2, 1.2}, {7.0, 1, 7.0, 7.0},
  };
  for (auto c : cases) {
    EXPECT_DOUBLE_EQ(RoundHalfAway(c.x, c.k), c.away) << c.x << " k=" << c.k;
    EXPECT_DOUBLE_EQ(RoundToDecimals(c.x, c.k), c.cut) << c.x << " k=" << c.k;
  }
}

TEST(Frequencies, TextAndDoubleToUnits) {
  // One MHz is 100000 units, so 0.000005 is half a unit and rounds away from zero. Reading stops
  // at the first character that does not fit, so "146,52" counts as 146 and "1e3" as 1; values too
  // large stop at the largest int.
  const struct {
    const char* text;
    int units;
  } cases[] = {
      {"146.52", 14652000},
      {"146.52MHz", 14652000},
      {"  450", 45000000},
      {"0.000005", 1},
      {"-0.000005", -1},
      {"abc", 0},
      {"", 0},
      {".5", 50000},
      {"146,52", 14600000},
      {"1e3", 100000},
      {"99999999", 2147483647},
  };
  for (auto c : cases) EXPECT_EQ(FreqTextToUnits(c.text), c.units) << c.text;
  EXPECT_EQ(FreqToUnits(146.52), 14652000);
  EXPECT_EQ(FreqToUnits(29.7), 2970000);
  // Too small a value stops at the smallest int, written as a subtraction because 2147483648
  // itself does not fit an int.
  EXPECT_EQ(FreqToUnits(-1e12), -2147483647 - 1);
}

TEST(WordSum, BigEndianWordsModulo) {
  const std::uint8_t data[] = {0x12, 0x34, 0xFF, 0xFF, 0x00, 0x01, 0xEE};
  EXPECT_EQ(WordSum16(data, 1), 0x1234u);
  // The count is in words, so the seventh byte is left out. The sum 0x11234 loses its carry and
  // becomes 0x1234.
  EXPECT_EQ(WordSum16(data, 3), (0x1234u + 0xFFFF + 1) & 0xFFFF);
  EXPECT_EQ(WordSum16(data, 0), 0u);
}

namespace {
// The 106 codes of the DCS vocabulary, in its order.
const char* const kDcsCodes[] = {
    "023", "025", "026", "031", "032", "036", "043", "047", "051", "053", "054", "065",
    "071", "072", "073", "074", "114", "115", "116", "122", "125", "131", "132", "134",
    "143", "145", "152", "155", "156", "162", "165", "172", "174", "205", "212", "223",
    "225", "226", "243", "244", "245", "246", "250", "251", "252", "255", "261", "263",
    "265", "266", "271", "274", "306", "311", "315", "325", "331", "332", "343", "346",
    "351", "356", "364", "365", "371", "411", "412", "413", "423", "431", "432", "435",
    "445", "446", "452", "454", "455", "462", "464", "465", "466", "503", "506", "516",
    "523", "526", "532", "546", "565", "606", "612", "624", "627", "631", "632", "654",
    "662", "664", "703", "712", "723", "731", "732", "734", "743", "754"};

// Remainder of data(x) * x^11 modulo the Golay generator, by long division.
unsigned GolayRemainder(unsigned data12) {
  // The data occupies bits 11 to 22. Each set bit, from the top down, is cancelled by the
  // generator shifted under it, until only the 11 remainder bits are left.
  unsigned r = data12 << 11;
  for (int bit = 22; bit >= 11; --bit)
    if (r & (1u << bit)) r ^= 0xAE3u << (bit - 11);
  return r;
}
}  // namespace

TEST(DcsCode, EveryStandardWordIsAGolayCodeWord) {
  static_assert(sizeof kDcsCodes / sizeof kDcsCodes[0] == 106);
  for (const char* code : kDcsCodes) {
    // From the bottom, the word holds a zero bit, 11 check bits, the 3-bit marker 001 and the nine
    // code bits in reverse order.
    std::uint32_t w = EncodeDcsWord(code);
    EXPECT_LT(w, 1u << 24) << code;
    EXPECT_EQ(w & 1u, 0u) << code;
    EXPECT_EQ((w >> 12) & 7u, 1u) << code;
    unsigned value9 = (code[0] - '0') * 64u + (code[1] - '0') * 8u + (code[2] - '0');
    unsigned e = w >> 15;
    // Code 023 is octal for 19, binary 000010011; reversed it is 110010000, so the top nine bits
    // are 400.
    for (int b = 0; b < 9; ++b) EXPECT_EQ((e >> b) & 1u, (value9 >> (8 - b)) & 1u) << code;
    EXPECT_EQ((w >> 1) & 0x7FFu, GolayRemainder(w >> 12)) << code;
  }
  EXPECT_EQ(EncodeDcsWord("023") >> 12 & 7u, 1u);
}

namespace {
// Rotates left within 23 bits. The argument must have no higher bits, or they would be shifted
// into the result.
unsigned Rotate23(unsigned c, int k) { return ((c << k) | (c >> (23 - k))) & 0x7FFFFFu; }
unsigned Reverse24(unsigned v) {
  unsigned r = 0;
  for (int i = 0; i < 24; ++i) r |= ((v >> i) & 1u) << (23 - i);
  return r;
}
}  // namespace

TEST(DcsCode, InvertedEquivalents) {
  // The first rotation that carries a code marker wins, standard code or not.
  const struct {
    const char* code;
    // The value 999 means that no equivalent was found. The relation need not be mutual: 047 gives
    // 023, but 023 gives 707.
    const char* first;
  } cases[] = {{"023", "707"}, {"754", "060"}, {"047", "023"}, {"411", "226"}, {"250", "999"}};
  for (auto c : cases) EXPECT_EQ(ListDcsEquivalents(c.code), c.first) << c.code;

  // Whatever is found is sent as the same bit stream, inverted.
  for (const char* code : kDcsCodes) {
    std::string eq = ListDcsEquivalents(code);
    if (eq == "999") continue;
    // Bit 0 of the encoded word is zero and lands in bit 23 when reversed; the mask removes it
    // after the inversion and leaves the 23 code bits.
    unsigned inverted = ~Reverse24(EncodeDcsWord(code)) & 0x7FFFFFu;
    unsigned found = Reverse24(EncodeDcsWord(eq)) & 0x7FFFFFu;
    bool isRotation = false;
    // A DCS word is sent over and over without a gap, so two words that differ by a rotation form
    // the same stream.
    for (int k = 0; k < 23; ++k) isRotation |= Rotate23(found, k) == inverted;
    EXPECT_TRUE(isRotation) << code << " -> " << eq;
  }
}

TEST(FileChecks, DataFileCases) {
  TempDir dir;
  auto TempPath = [&](const char* name) { return dir.File(name); };
  const std::string ok = TempPath("ok.k31");
  const std::string empty = TempPath("empty.k31");
  // The temporary stream is destroyed at the end of the statement, which closes the file before
  // its size is checked.
  std::ofstream(ok, std::ios::binary) << std::string(16, '\x5A');
  std::ofstream(empty, std::ios::binary).flush();
  // Results are 0 for a match, 1 for a missing file or empty path, 2 for an empty file and 3 for a
  // wrong size. An empty file gives 2 even when size 0 is asked for.
  const struct {
    std::string path;
    long size;
    int result;
  } cases[] = {
      {TempPath("missing.k31"), 16, 1}, {"", 0, 1}, {ok, 15, 3}, {ok, 16, 0}, {empty, 0, 2},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckDataFile(c.path, c.size), c.result) << c.path;
  EXPECT_EQ(CheckFileReadable(ok), 0);
  EXPECT_EQ(CheckFileReadable(empty), 2);
  EXPECT_EQ(CheckFileReadable(""), 1);
  EXPECT_EQ(CheckFileReadable(TempPath("missing.k31")), 1);
}

TEST(Messages, ByIdWithFlagsAndHelpContext) {
  MessageRecorder host(IDYES);
  const auto& shown = host.shown;
  EXPECT_EQ(MessageById(57345, MB_YESNO, MB_ICONQUESTION), IDYES);
  EXPECT_EQ(MessageById1(57345, MB_OK, MB_ICONSTOP, "x"), IDYES);
  EXPECT_EQ(MessageById2(57345, MB_OKCANCEL, MB_ICONINFORMATION, "x", "y"), IDYES);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].text, LoadStr(57345));
  EXPECT_EQ(shown[0].flags, unsigned(MB_YESNO | MB_ICONQUESTION));
  // Only the form without inserted text passes the string id on as help context; the other two
  // pass 0.
  EXPECT_EQ(shown[0].help, 57345u);
  EXPECT_EQ(shown[1].flags, unsigned(MB_OK | MB_ICONSTOP));
  EXPECT_EQ(shown[1].help, 0u);
  EXPECT_EQ(shown[2].flags, unsigned(MB_OKCANCEL | MB_ICONINFORMATION));
  EXPECT_EQ(shown[2].help, 0u);
}

TEST(HeadlessHost, MessageBoxesAreRecordedByStringId) {
  HeadlessHost host;
  // Own strings make the text check independent of the program's string table and let %1 be seen
  // replaced.
  ScopedStringOverride strings{{{7001, "Cannot open %1."}, {7002, "Done."}}};
  host.ExpectMessageBoxId(IDOK, 7001);
  host.ExpectMessageBoxId(IDOK, 7002);
  MessageById1(7001, MB_OK, MB_ICONEXCLAMATION, "x.k31");
  MessageById(7002, MB_OK, MB_ICONINFORMATION);
  ASSERT_EQ(host.MessageBoxes().size(), 2u);
  EXPECT_EQ(host.MessageBoxes()[0].stringId, 7001u);
  EXPECT_EQ(host.MessageBoxes()[0].text, "Cannot open x.k31.");
  EXPECT_EQ(host.MessageBoxes()[1].stringId, 7002u);
  EXPECT_EQ(host.ErrorText(), "");
  host.ExpectMessageBoxId(IDOK, 7002);
  // The answer was queued for 7002, so showing 7001 must leave exactly one error.
  MessageById(7001, MB_OK, 0);  // another box than the one expected
  EXPECT_EQ(host.TakeErrors().size(), 1u);
}

TEST(Utilities, ProgramDirEndsWithSeparator) {
  std::string dir = GetProgramDir();
  ASSERT_FALSE(dir.empty());
  EXPECT_EQ(dir.back(), '/');
  // The file name is appended without a separator, so this relies on the trailing one and on the
  // test program being named test_model.
  EXPECT_EQ(CheckFileReadable(dir + "test_model"), 0);
}
