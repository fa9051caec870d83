/*
 * Exercises CAlignEngine from choosing and loading the reference file to editing single channel
 * values. Start replaces the user's channels with the file's test channels in table and image, and
 * RestoreImage puts the user's back. Between the two, LoadFromImage turns image bytes and
 * test-channel records into working values and lines, the text functions show and change them, and
 * StoreToImage writes them out with a new checksum. Tests that need a model build their own
 * AlignEnv, whose image, table and engine work on the same data, so a change to a record has to
 * precede the load that reads it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "AlignTestEnv.h"
#include "FakeServicePort.h"
#include "align/CAlignEngine.h"
#include "model/AlignDataAccessors.h"
#include "model/ChannelBlock.h"
#include "model/ChannelTableAccessors.h"
#include "model/DataFile.h"
#include "model/DtmfAccessors.h"
#include "model/ModelTestSupport.h"
#include "model/SetupAccessors.h"

namespace {
// Different settings may share a file: bands 1 and 2 of product type 0 give the same name, as do
// product types 2 and 3 on band 4.
TEST(AlignReferenceFile, NameByKindBandAndVariant) {
  struct Case {
    int productType, band, variant;
    const char* name;
  } cases[] = {
      {0, 0, 0, "mvmh.w31"}, {0, 0, 1, "mvmm.w31"},  {0, 2, 1, "muam.w31"},
      {0, 1, 1, "muam.w31"}, {0, 5, 1, "mvdam.w31"}, {2, 4, 1, "hvla.w31"},
      {3, 4, 1, "hvla.w31"}, {2, 0, 0, "hvm.w31"},   {1, 3, 0, "mudh.w31"},
  };
  for (const Case& c : cases)
    EXPECT_STREQ(CAlignEngine::ReferenceFileName(c.productType, c.band, c.variant), c.name)
        << c.productType << "/" << c.band << "/" << c.variant;
}

// Five channels take two records, and a part record counts as a whole one. So 3 channels need 6/5
// and get 2, 8 need 16/5 and get 4, and 510 get exactly 204.
TEST(AlignDefaultMerge, RecordsOfTheAllottedChannels) {
  EXPECT_EQ(CAlignEngine::AllottedRecords(0), 0);
  EXPECT_EQ(CAlignEngine::AllottedRecords(1), 1);
  EXPECT_EQ(CAlignEngine::AllottedRecords(2), 1);
  EXPECT_EQ(CAlignEngine::AllottedRecords(3), 2);
  EXPECT_EQ(CAlignEngine::AllottedRecords(5), 2);
  EXPECT_EQ(CAlignEngine::AllottedRecords(7), 3);
  EXPECT_EQ(CAlignEngine::AllottedRecords(8), 4);
  EXPECT_EQ(CAlignEngine::AllottedRecords(510), 204);
}

// The parameter is the product type, 0 for the mobile layout and 2 for the handheld one. The
// suite's last test stands at the end of the file and is run for both layouts as well, since
// googletest joins tests and parameters when the program starts.
class AlignStartTest : public ::testing::TestWithParam<int> {};

TEST_P(AlignStartTest, MissingReferenceFileLeavesTheChannelsAlone) {
  AlignEnv env(GetParam());
  env.host.AnswerAllMessageBoxes(IDOK);
  // Records past the allotted channels differ from the default image.
  const int area = FieldOffset(Area::Channel, kChannelAreaMobile);
  // The area is 204 records of 128 bytes. The exclusive-or changes each byte except those at
  // multiples of 256, so a default page merged in before the failure would show in the comparison.
  for (int i = 0; i < 26112; ++i) env.Img()[area + i] ^= static_cast<std::uint8_t>(i);
  const ImageBytes before = *env.image;
  EXPECT_FALSE(env.engine->Start());
  EXPECT_TRUE(SameImage(before, *env.image));
}

TEST_P(AlignStartTest, InstallsTheTestChannelsAndRestoreBringsTheUsersBack) {
  AlignEnv env(GetParam());
  env.Test(0).rxFreq = env.Test(0).txFreq = 15500000;
  // Storing and loading again brings image and model into step, so the snapshot taken next holds
  // the new frequency of record 0.
  StoreModelToImage();
  LoadModelFromImage();
  const ImageBytes user = *env.image;
  // The name is derived from the same setup values the engine works with; a file under another
  // name would leave Start without its reference.
  const char* name =
      CAlignEngine::ReferenceFileName(env.setup.productType, env.setup.band, env.setup.txPowerMid);
  env.WriteReferenceFile(name, 14000000);
  ASSERT_TRUE(env.engine->Start()) << env.host.ErrorText();
  for (int t = 0; t < kAlignChannels; ++t) {
    EXPECT_TRUE(env.table->IsUsed(t));
    // The file's channels rise by 100000 from the base given above, so each can be told by its
    // frequency: channel 5 has 14500000, which is also checked in the image block below.
    EXPECT_EQ(env.Test(t).rxFreq, 14000000 + 100000 * t) << t;
  }
  // The user's records wait in channelCopy while the test channels occupy the table.
  EXPECT_EQ(env.engine->channelCopy.records[0].rxFreq, 15500000);
  const std::uint8_t* block =
      ChannelTable::GetBlock(env.Img() + FieldOffset(Area::Channel, kChannelAreaMobile), 5);
  ChannelData decoded;
  decoded.LoadFromBlock(block);
  EXPECT_EQ(decoded.rxFreq, 14500000);

  env.engine->RestoreImage();
  EXPECT_EQ(env.table->records[0].rxFreq, 15500000);
  // The user's programmed channels and group bytes are back.
  ChannelTable userTable;
  {
    // user is const and is still needed for the byte comparison below, so the table is loaded from
    // a copy.
    ImageBytes copy = user;
    userTable.LoadFromImage(copy.data());
  }
  for (int j = 0; j < ChannelTable::LayoutRecords(); ++j) {
    ASSERT_EQ(env.table->IsUsed(j), userTable.IsUsed(j)) << j;
    // For an unused record only the flag has to agree; its other fields are not compared.
    if (!userTable.IsUsed(j)) continue;
    const ChannelData &a = env.table->records[j], &b = userTable.records[j];
    EXPECT_EQ(a.rxFreq, b.rxFreq) << j;
    EXPECT_EQ(a.txFreq, b.txFreq) << j;
    EXPECT_EQ(a.tag, b.tag) << j;
    EXPECT_EQ(a.bandwidth, b.bandwidth) << j;
  }
  for (int i = 60; i < 170; ++i) ASSERT_EQ(env.Img()[i], user[i]) << "byte " << i;
  // The test channels went to the reference buffer.
  ChannelData ref;
  ref.LoadFromBlock(ChannelTable::GetBlock(AlignRefBuffer, 33));
  EXPECT_EQ(ref.rxFreq, 14000000 + 3300000);
}

INSTANTIATE_TEST_SUITE_P(Layouts, AlignStartTest, ::testing::Values(0, 2),
                         [](const auto& tp) { return tp.param ? "Handheld" : "Mobile"; });

class AlignLoadStoreTest : public ::testing::TestWithParam<int> {};

TEST_P(AlignLoadStoreTest, StoreWritesBackWhatLoadReadPlusTheChecksum) {
  AlignEnv env(GetParam());
  for (unsigned seed : {1u, 2u}) {
    ImageBytes img = PatternImage(seed);
    const ImageBytes before = img;
    env.engine->LoadFromImage(img.data());
    env.engine->StoreToImage(img.data());
    // A mask of the bits that may differ. Only bytes 4 and 5 are released, so a load followed by a
    // store must reproduce every other byte of the pattern, including those the engine does not
    // interpret.
    ImageBytes owned{};
    owned[4] = owned[5] = 0xFF;
    EXPECT_TRUE(OnlyOwnedBitsChanged(before, img, owned)) << "seed " << seed;
    EXPECT_EQ(fgetAdjustChecksum(img.data()), ComputeAdjustChecksum(img.data()));
  }
}

TEST_P(AlignLoadStoreTest, StoredValuesReachTheirBytes) {
  AlignEnv env(GetParam());
  ImageBytes img = PatternImage(4);
  CAlignEngine& e = *env.engine;
  e.LoadFromImage(img.data());
  // Each working byte gets a value that names its index, so a byte stored in the wrong place is
  // noticed: index 6 must arrive as 106 and index 38 as 138.
  for (int b = 6; b <= 38; ++b) e.work[b] = b + 100;
  e.micGain = 77;
  // Each line holds a frequency, the value there and two slopes, in that order. The numbers
  // differ, so the getters below show which element went where: 6 is the second slope of the sub
  // RX line, 8 the value of the sub VCO line.
  const int rx[4] = {1550, 1, 2, 3}, sub[4] = {4400, 4, 5, 6}, vco[4] = {4410, 8, 9, 10};
  std::copy(rx, rx + 4, e.rxSensLine);
  std::copy(sub, sub + 4, e.subRxSensLine);
  std::copy(vco, vco + 4, e.subVcoLine);
  e.defaultBytes[0] = 0x11;
  e.defaultBytes[1] = 0x22;
  e.StoreToImage(img.data());
  for (int b : {6, 13, 20, 22, 24, 26, 31, 37, 38}) EXPECT_EQ(img[b], b + 100) << b;
  // Bytes 21 and 25 lie inside the range filled above but are not taken from work, so they must
  // not show 121 and 125.
  EXPECT_NE(img[21], 121);
  EXPECT_NE(img[25], 125);
  EXPECT_EQ(fgetMicGainByte(img.data()), 77);
  EXPECT_EQ(fgetRxSensFreq(img.data()), 1550);
  EXPECT_EQ(fgetSubRxSensSlope2(img.data()), 6);
  EXPECT_EQ(fgetSubVcoValue(img.data()), 8);
  EXPECT_EQ(fgetProductionCode(img.data()), 0x11);
  EXPECT_EQ(fgetDefaultByte32029(img.data()), 0x22);
}

INSTANTIATE_TEST_SUITE_P(Layouts, AlignLoadStoreTest, ::testing::Values(0, 2),
                         [](const auto& tp) { return tp.param ? "Handheld" : "Mobile"; });

TEST(AlignLoad, TestPointsAndVcoLinesFromTheTestChannels) {
  AlignEnv env;
  ChannelTable& t = *env.table;
  // Records 0, 1 and 2 are the low, centre and high points. testFreq holds them as centre, high,
  // low and in units of 100 kHz, so 15500000 becomes 1550 at index 0. The tune points keep the
  // record order.
  t.records[0].rxFreq = 15400000;
  t.records[1].rxFreq = 15500000;
  t.records[2].rxFreq = 15600000;
  const int rxVcv[3] = {90, 100, 120}, txVcv[3] = {80, 100, 110}, tune[3] = {40, 50, 70};
  for (int p = 0; p < 3; ++p) {
    t.records[p].rxVcv = rxVcv[p];
    t.records[p].txVcv = txVcv[p];
    t.records[p].rxTune = tune[p];
  }
  t.records[29].rxTune = 33;
  t.records[32].rxVcv = 44;
  env.engine->LoadFromImage(env.Img());
  const CAlignEngine& e = *env.engine;
  EXPECT_EQ(e.testFreq[0], 1550);  // centre
  EXPECT_EQ(e.testFreq[1], 1560);  // high
  EXPECT_EQ(e.testFreq[2], 1540);  // low
  EXPECT_EQ(e.rxTunePoints[2], 70);
  EXPECT_EQ(e.subRxTunePoints[0][1], 33);
  EXPECT_EQ(e.subVcoPoints[1][1], 44);
  // RX: +20 over 10 units above, -10 over 10 below.
  const int rxLine[4] = {1550, 100, 200, 100};
  // TX gains 10 over the 10 units above the centre and loses 20 over the 10 below. Slopes are kept
  // times 100, the upper one first, which gives 100 and 200.
  const int txLine[4] = {1550, 100, 100, 200};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(e.lines[0][k], rxLine[k]);
    EXPECT_EQ(e.tuneCopies[0][k], rxLine[k]);
    EXPECT_EQ(e.lines[1][k], txLine[k]);
  }
}

TEST(AlignStore, ModelVariantGoesToTheCurrentImage) {
  AlignEnv env;
  fsetDtmfKeypad(env.Img(), 1);
  env.engine->modelVariant = 1;
  // The bytes are stored into a different buffer on purpose: the model variant must still land in
  // the current image, where storing variant 1 also leaves the keypad flag at 0.
  ImageBytes other{};
  env.engine->StoreToImage(other.data());
  EXPECT_EQ(fgetModelVariant(env.Img()), 1u);
  EXPECT_EQ(fgetDtmfKeypad(env.Img()), 0u);
}

// One text getter behind a common signature, with its indexes fixed in a lambda that captures
// nothing and so converts to a plain function pointer. honoursFailure tells whether the getter
// answers "Error" while failure is set.
struct TextCase {
  const char* name;
  void (*get)(const CAlignEngine&, std::string&);
  bool honoursFailure;
};

const TextCase kTexts[] = {
    {"Vco", [](const CAlignEngine& e, std::string& s) { e.GetVcoText(1, 2, s); }, true},
    {"SubVco", [](const CAlignEngine& e, std::string& s) { e.GetSubVcoText(1, 0, s); }, true},
    {"FreqDa", [](const CAlignEngine& e, std::string& s) { e.GetFreqDaText(s); }, true},
    {"RxTune", [](const CAlignEngine& e, std::string& s) { e.GetRxTuneText(1, s); }, true},
    {"SubRxTune", [](const CAlignEngine& e, std::string& s) { e.GetSubRxTuneText(0, 2, s); }, true},
    {"Sql", [](const CAlignEngine& e, std::string& s) { e.GetSqlText(5, s); }, true},
    {"TxPower", [](const CAlignEngine& e, std::string& s) { e.GetTxPowerText(0, s); }, true},
    {"ModBalance", [](const CAlignEngine& e, std::string& s) { e.GetModBalanceText(6, s); }, true},
    {"CtcssDev", [](const CAlignEngine& e, std::string& s) { e.GetCtcssDevText(1, s); }, true},
    {"Deviation", [](const CAlignEngine& e, std::string& s) { e.GetDeviationText(2, s); }, false},
    {"DcsDev", [](const CAlignEngine& e, std::string& s) { e.GetDcsDevText(0, s); }, false},
    {"MicGain", [](const CAlignEngine& e, std::string& s) { e.GetMicGainText(s); }, false},
    {"SeqToneDev", [](const CAlignEngine& e, std::string& s) { e.GetSeqToneDevText(s); }, false},
    {"BattWarn", [](const CAlignEngine& e, std::string& s) { e.GetBattWarnText(s); }, false},
    {"EepromProtect", [](const CAlignEngine& e, std::string& s) { e.GetEepromProtectText(s); },
     false},
    {"Fine", [](const CAlignEngine& e, std::string& s) { e.GetFineText(FineRxTune, s); }, true},
};

class AlignTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(AlignTextTest, ErrorWhenNoChannelWasFound) {
  AlignEnv env;
  CAlignEngine& e = *env.engine;
  e.currentChannel = &env.Test(0);
  e.failure = 1;
  std::string text;
  GetParam().get(e, text);
  // Comparing two truth values checks both kinds of getter: those marked true must say "Error",
  // the others must still give their normal text.
  EXPECT_EQ(text == "Error", GetParam().honoursFailure) << text;
  e.failure = 0;
  GetParam().get(e, text);
  EXPECT_NE(text, "Error");
}

INSTANTIATE_TEST_SUITE_P(Getters, AlignTextTest, ::testing::ValuesIn(kTexts),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(AlignTexts, Formats) {
  AlignEnv env;
  CAlignEngine& e = *env.engine;
  e.currentChannel = &env.Test(0);
  std::string s;
  e.work[30] = 7;
  e.GetBattWarnText(s);
  EXPECT_EQ(s, "  7");
  // The text is the voltage taken to the nearest tenth and then printed with two decimals, so
  // 8.571 becomes 8.60 and not 8.57.
  e.work[31] = 87;  // 8.571 V
  e.GetEepromProtectText(s);
  EXPECT_EQ(s, "8.60");
  e.vcoPoints[0][1] = 123;
  e.GetVcoText(0, 1, s);
  EXPECT_EQ(s, "123");
  env.Test(0).rxFreq = 15400000;
  e.GetChannelRxFreqText(s);
  EXPECT_EQ(s, "154.000000");
  // The centre text reads record 1 whatever the current channel is, and prints five decimals and
  // the unit instead of six decimals alone.
  env.Test(1).rxFreq = 15400000;
  e.GetCenterText(s);
  EXPECT_EQ(s, "154.00000 MHz");
  // Bandwidth 3 has no text of its own here and gives dashes.
  env.Test(0).bandwidth = 3;
  e.GetBandwidthText(s);
  EXPECT_EQ(s, "---");
  env.Test(0).txToneKind = 1;
  env.Test(0).txCtcss = 0;
  e.GetTxToneText(s);
  EXPECT_EQ(s, "C-67.0");
  e.GetSubAudioKindText(s);
  EXPECT_EQ(s, "CTCSS Dev");
  env.Test(0).lowPowerLevel = 2;
  e.GetLowPowerText(s);
  EXPECT_EQ(s, "Low1 ");
}

struct FineCase {
  const char* name;
  int bandwidth, digital, toneKind;
  int value;
  int expectedOffset;  // stored max-deviation or sub-audio offset
};

class AlignFineDeviationTest : public ::testing::TestWithParam<FineCase> {};

// A deviation is shown as an absolute value but stored in the channel as an offset from a base in
// work. Setting a text must put the offset into both the record and its image block, and reading
// it back must return the text that was set, also for negative offsets.
TEST_P(AlignFineDeviationTest, SetAndShowTheSameValue) {
  const FineCase& c = GetParam();
  AlignEnv env;
  CAlignEngine& e = *env.engine;
  // currentRecord and currentChannel are set as a pair: the checks below expect the offset in
  // record 3 of the table and in block 3 of the image.
  e.currentRecord = 3;
  e.currentChannel = &env.Test(3);
  ChannelData& ch = env.Test(3);
  ch.bandwidth = c.bandwidth;
  ch.p25TxMode = c.digital;
  ch.txToneKind = c.toneKind;
  // Bases for the maximum deviation: 18 wide, 19 narrow, 20 super narrow, 23 digital. For
  // sub-audio: 26 and 27 CTCSS wide and narrow, 28 and 29 DCS wide and narrow. Wide 70 over base
  // 60 stores 10, and super narrow 25 under base 30 stores -5. Bandwidth 2 uses four fifths of the
  // wide scale: 56 stands for 70, so again 10.
  e.work[18] = 60, e.work[19] = 40, e.work[20] = 30, e.work[23] = 50;
  e.work[26] = 20, e.work[27] = 10, e.work[28] = 16, e.work[29] = 12;
  const int which = c.toneKind ? FineSubAudioDeviation : FineMaxDeviation;
  e.SetFineText(which, std::to_string(c.value));
  const int stored = c.toneKind ? ch.toneDeviation : ch.maxDeviation;
  EXPECT_EQ(stored, c.expectedOffset);
  const std::uint8_t* block =
      ChannelTable::GetBlock(env.Img() + FieldOffset(Area::Channel, kChannelAreaMobile), 3);
  EXPECT_EQ(c.toneKind ? fgetChCtcssDeviation(block) : fgetChMaxDeviation(block), c.expectedOffset);
  std::string s;
  e.GetFineText(which, s);
  EXPECT_EQ(s, std::to_string(c.value));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AlignFineDeviationTest,
    ::testing::Values(FineCase{"Narrow", 0, 0, 0, 45, 5}, FineCase{"Wide", 1, 0, 0, 70, 10},
                      FineCase{"MidFourFifths", 2, 0, 0, 56, 10},
                      FineCase{"SuperNarrow", 3, 0, 0, 25, -5}, FineCase{"Digital", 0, 1, 0, 55, 5},
                      FineCase{"CtcssWide", 1, 0, 1, 25, 5},
                      FineCase{"CtcssNarrow", 0, 0, 1, 15, 5}, FineCase{"DcsWide", 1, 0, 2, 20, 4},
                      FineCase{"DcsNarrow", 0, 0, 2, 10, -2}),
    [](const auto& tp) { return std::string(tp.param.name); });

// These two fields hold the value itself rather than an offset, so the text is limited to 0 to 255
// before it is stored.
TEST(AlignFine, ValuesAreClampedToAByte) {
  AlignEnv env;
  CAlignEngine& e = *env.engine;
  e.currentChannel = &env.Test(0);
  e.SetFineText(FineRxVcv, "300");
  EXPECT_EQ(env.Test(0).rxVcv, 255);
  e.SetFineText(FineTxVcv, "-5");
  EXPECT_EQ(env.Test(0).txVcv, 0);
}

TEST(AlignChannels, FindChannelInTheSelectedGroup) {
  AlignEnv env;
  CAlignEngine& e = *env.engine;
  ChannelTable& t = *env.table;
  // The search covers records 10 to 15; groupEnd is the first record past the group. Only bit 0 of
  // flags marks a record as programmed, so the loop below leaves the other bits alone.
  e.groupBase = 10;
  e.groupEnd = 16;
  for (int j = 0; j < 20; ++j) t.records[j].flags &= ~1;
  t.records[12].flags |= 1;
  t.records[14].flags |= 1;
  t.records[15].flags |= 1;
  EXPECT_EQ(e.FindChannel(0), 12);
  EXPECT_EQ(e.failure, 0);
  EXPECT_EQ(e.FindChannel(2), 15);
  // Asking past the last of the three programmed channels returns groupEnd without a failure. Only
  // a group with no programmed channel at all, as below, also sets failure.
  EXPECT_EQ(e.FindChannel(5), 16);
  EXPECT_EQ(e.failure, 0);
  t.records[12].flags &= ~1;
  t.records[14].flags &= ~1;
  t.records[15].flags &= ~1;
  EXPECT_EQ(e.FindChannel(0), 16);
  EXPECT_EQ(e.failure, 1);
}

TEST(AlignPendingItem, Toggles) {
  CAlignEngine e;
  EXPECT_EQ(e.TogglePendingItem(5), 5);
  // While item 5 is pending, another item is turned away and 5 is returned; only 5 itself clears
  // the state to 0.
  EXPECT_EQ(e.TogglePendingItem(7), 5);
  EXPECT_EQ(e.TogglePendingItem(5), 0);
  // A pending value of 1 does not hold the place as 5 did: the next item takes over.
  e.pendingItem = 1;
  EXPECT_EQ(e.TogglePendingItem(9), 9);
}
}  // namespace

namespace {
class AlignMerge : public ::testing::TestWithParam<int> {};

TEST_P(AlignMerge, RecordsAfterTheAllottedChannelsComeFromTheDefaultFile) {
  AlignEnv env(GetParam());
  const int n = env.table->totalChannels - env.table->pool;
  const int r = CAlignEngine::AllottedRecords(n);
  const int area = FieldOffset(Area::Channel, kChannelAreaMobile);
  // The radio's channel area is marked; the default file holds another mark.
  ImageBytes def = *env.image;
  // The two marks differ at every index: i * 7 and i * 3 + 1 could agree only if 4 * i left
  // remainder 1 modulo 256, and it is always even. So each byte tells which side it came from.
  for (int i = 0; i < 204 * 128; ++i) {
    (*env.image)[area + i] = static_cast<std::uint8_t>(i * 7);
    def[area + i] = static_cast<std::uint8_t>(i * 3 + 1);
  }
  LoadModelFromImage();
  // n was read before the area was overwritten; the boundary computed from it holds only if the
  // reload left the channel counts alone.
  ASSERT_EQ(env.table->totalChannels - env.table->pool, n);
  DataFileTrailer trailer = DataFileTrailer::FromGlobals();
  // An unusual limit in the trailer shows at the end that the merge takes the file's trailer
  // values into the globals as well as its pages.
  trailer.bandLowLimit = 12345;
  const char* name = DefaultFileName(GetParam() ? kKindHandheld : kKindMobile, env.setup.band);
  ASSERT_TRUE(WriteDataFile(env.dir.File(name), def.data(), trailer));
  env.engine->MergeDefaultChannelPages();
  // The boundary falls on whole records, not channels: 3 allotted channels would keep 2 records,
  // that is the first 256 bytes, and everything from there on comes from the file.
  for (int i = 0; i < r * 128; ++i)
    ASSERT_EQ((*env.image)[area + i], static_cast<std::uint8_t>(i * 7)) << i;
  for (int i = r * 128; i < 204 * 128; ++i) ASSERT_EQ((*env.image)[area + i], def[area + i]) << i;
  EXPECT_EQ(BandLowLimit, 12345);
}

INSTANTIATE_TEST_SUITE_P(Layouts, AlignMerge, ::testing::Values(0, 2),
                         [](const auto& tp) { return tp.param ? "Handheld" : "Mobile"; });

TEST(AlignDeviationRatios, TableOverTheDeviationLine) {
  AlignEnv env;
  CAlignEngine& e = *env.engine;
  ChannelTable& t = *env.table;
  e.testFreq[0] = 1550;
  // The line is evaluated from testFreq[0], not from its own first element, which stays 0 here.
  // Point 1560 is 10 units above 1550, so its value is 50 + 10 = 60, and the ratios are 30/60,
  // 45/60 and 90/60.
  const int line[4] = {0, 50, 100, 100};  // 50 at the centre, 1 per 100 kHz
  std::copy(line, line + 4, e.lines[4]);
  t.alignPoints[3] = 1560;  // line value 60
  t.alignTable[AlignMaxDevWide][3] = 30;
  t.alignTable[AlignMaxDevNarrow][3] = 45;
  t.alignTable[AlignMaxDevP25SuperNarrow][3] = 90;
  t.records[3].p25TxMode = 0;
  e.ComputeDeviationRatios(3);
  EXPECT_DOUBLE_EQ(e.deviationRatios[0][3], 0.5);
  EXPECT_DOUBLE_EQ(e.deviationRatios[1][3], 0.75);
  t.records[3].p25TxMode = 1;
  e.ComputeDeviationRatios(3);
  EXPECT_DOUBLE_EQ(e.deviationRatios[2][3], 1.5);
  // A line through zero leaves the tables on the line.
  t.alignPoints[3] = 1500;
  // At 1500 the line gives 50 - 50 = 0, which cannot be a divisor, so the ratio becomes 1.0 and
  // replaces the 0.5 computed earlier.
  e.ComputeDeviationRatios(3);
  EXPECT_DOUBLE_EQ(e.deviationRatios[0][3], 1.0);
}

TEST(AlignFineStart, FirstProgrammedChannelOfTheCurrentGroup) {
  AlignEnv env;
  CAlignEngine& e = *env.engine;
  // Leftovers of an earlier run, so the zeros below prove that the reload resets them.
  e.failure = e.changed = 1;
  e.pendingItem = 7;
  EXPECT_TRUE(e.ReloadForFineAlignment());
  EXPECT_EQ(e.failure, 0);
  EXPECT_EQ(e.changed, 0);
  EXPECT_EQ(e.pendingItem, 0);
  EXPECT_EQ(e.image, env.Img());
  EXPECT_EQ(e.currentChannelNumber, 0);
  // The pointer and the record index must name the same channel, since the fine values are edited
  // through the one and stored by the other.
  EXPECT_EQ(e.currentChannel, &env.table->records[e.currentRecord]);
  EXPECT_TRUE(env.table->IsUsed(e.currentRecord));
}
}  // namespace

namespace {
// Mic Gain lives in the block the run keeps aside and puts back on leaving.
TEST_P(AlignStartTest, AStoredMicGainOutlivesTheRestoredImage) {
  AlignEnv env(GetParam());
  env.WriteReferenceFile(
      CAlignEngine::ReferenceFileName(env.setup.productType, env.setup.band, env.setup.txPowerMid));
  // Set before Start so that the block kept aside holds 12. The 44 expected at the end can then
  // come only from the later store, which has to reach that block too.
  fsetMicGainByte(env.Img(), 12);
  ASSERT_TRUE(env.engine->Start()) << env.host.ErrorText();
  FakeServicePort port;
  // The port is attached before the item is stored, as storing an item involves the radio and not
  // only the image.
  env.engine->SetServicePort(&port);
  EXPECT_TRUE(env.engine->StoreItemText(kAlignPageTxPwr, 17, "44"));
  env.engine->RestoreImage();
  EXPECT_EQ(fgetMicGainByte(env.Img()), 44);
}
}  // namespace
