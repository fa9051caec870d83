/*
 * Tests the rule that wide channels in certain bands must become narrow, first on the image alone,
 * then through the save question and a complete download. SetChannel puts one channel into the
 * image, and the tests then look at the verdict, the bandwidth left behind and, for downloads, the
 * radio and the backup. The year decides whether the rule applies and whether the user may refuse.
 * The fixture starts the transfer environment before it sets up the band limits.
 */
#include <gtest/gtest.h>

#include "TransferFixture.h"
#include "model/ChannelBlock.h"
#include "model/ChannelTableAccessors.h"
#include "model/SetupAccessors.h"
#include "serial/NarrowbandRule.h"

namespace {
// Channel ch of img: bandwidth index and both frequencies (MHz).
void SetChannel(std::uint8_t* img, int ch, unsigned bandwidth, double rxMHz, double txMHz,
                unsigned txOff = 0) {
  // Channel fields are reached through the channel's own record, while spacing, band and local
  // offset are read from the image as a whole.
  std::uint8_t* b = img + ChannelRecordOffset(ch);
  const int spacing = static_cast<int>(fgetChannelSpacing(img));
  const int band = static_cast<int>(fgetFreqBand(img));
  // Frequencies are stored from units of 10 Hz, so 155.0 MHz becomes 15500000. Adding 0.5 before
  // the cast rounds to the nearest unit, as the cast alone would cut off a product that falls just
  // short.
  fsetChRxFrequency(b, static_cast<int>(rxMHz * 100000 + 0.5), 0, spacing, band,
                    fgetLocalOffsetFreq(img), static_cast<int>(fgetLocalOffsetSide(img)), 0);
  fsetChTxFrequency(b, static_cast<int>(txMHz * 100000 + 0.5), 0, spacing, band, 0);
  fsetChRxStep(b, 0);
  fsetChTxStep(b, 0);
  fsetChSubBand(b, 0);
  fsetChBandwidth(b, bandwidth);
  fsetChTxOff(b, txOff);
}
}  // namespace

class NarrowbandRule : public TransferTest {
 protected:
  void SetUp() override {
    Start(0);
    setup.SetupBand(0, AutoTxOffset, BandLowLimit, BandHighLimit, SubBandLowLimit,
                    SubBandHighLimit);
  }
};

// The bandwidth index is 0 for narrow, 1 and 2 for the wide kinds and 3 for super narrow. A txOff
// of 1 makes the channel receive-only, and caught is the verdict expected for the given year.
struct RuleCase {
  const char* name;
  int channel;
  unsigned bandwidth;
  double rx, tx;
  unsigned txOff;
  int year;
  bool caught;
};

class RuleOutcome : public NarrowbandRule, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(RuleOutcome, CatchesOnlyWideTransmittingChannelsInTheRuleBands) {
  const RuleCase& c = GetParam();
  SetChannel(RadioImage, c.channel, c.bandwidth, c.rx, c.tx, c.txOff);
  // The check has to come before the conversion, which removes the very channels it looks for.
  EXPECT_EQ(CheckNarrowbandRule(c.year, RadioImage), c.caught);
  NarrowRuleChannels(RadioImage);
  const unsigned after = fgetChBandwidth(RadioImage + ChannelRecordOffset(c.channel));
  // The conversion has no year condition.
  const bool convertible = c.caught || (c.year < 2011 && c.bandwidth == 1 && c.txOff == 0);
  EXPECT_EQ(after, convertible ? 0u : c.bandwidth);
}

// The 174.0 case shows that the receive frequency counts as well, since the transmit frequency
// there is only 140.0. The 2010 case is not caught but is still narrowed by the conversion.
// Channel 20 lies beyond the channels in use and keeps its wide setting in both steps.
INSTANTIATE_TEST_SUITE_P(
    Channels, RuleOutcome,
    ::testing::Values(RuleCase{"WideAt155", 0, 1, 155.0, 155.0, 0, 2012, true},
                      RuleCase{"Wide4At174", 3, 2, 174.0, 140.0, 0, 2013, true},
                      RuleCase{"WideReceiveOnly", 0, 1, 155.0, 155.0, 1, 2013, false},
                      RuleCase{"WideOutsideTheBands", 0, 1, 140.0, 145.0, 0, 2013, false},
                      RuleCase{"Narrow", 0, 0, 155.0, 155.0, 0, 2013, false},
                      RuleCase{"SuperNarrow", 0, 3, 155.0, 155.0, 0, 2013, false},
                      RuleCase{"BeforeTheRule", 0, 1, 155.0, 155.0, 0, 2010, false},
                      RuleCase{"BeyondTheUsedChannels", 20, 1, 155.0, 155.0, 0, 2013, false}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST(NarrowbandMessage, FollowsTheYearAndSpeaksOfSavingForASave) {
  EXPECT_EQ(GetNarrowbandMessage(2010, false), "");
  EXPECT_NE(GetNarrowbandMessage(2012, false).find("automatically, and start downloading them?"),
            std::string::npos);
  EXPECT_NE(GetNarrowbandMessage(2013, false).find("was changed to Narrow bandwidth"),
            std::string::npos);
  // The save variant must not speak of a download, so the test looks for the absence of that
  // wording as well as for its own.
  const std::string save = GetNarrowbandMessage(2012, true);
  EXPECT_EQ(save.find("start downloading"), std::string::npos);
  EXPECT_NE(save.find("Narrow and save."), std::string::npos);
  EXPECT_NE(save.find("No : It will save (w/o"), std::string::npos);
}

// bandwidthAfter tells a save that narrowed the channel from one that left it wide, which the
// returned permission alone cannot show.
struct SaveCase {
  const char* name;
  int year;
  int answer;
  bool saves;
  unsigned bandwidthAfter;
};

class SaveRule : public NarrowbandRule, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveRule, AsksBeforeASave) {
  const SaveCase& c = GetParam();
  SetChannel(RadioImage, 0, 1, 155.0, 155.0);
  host.ExpectMessageBox(c.answer, "save them?");
  EXPECT_EQ(NarrowbandRuleAllowsSave(c.year), c.saves);
  EXPECT_EQ(fgetChBandwidth(RadioImage + ChannelRecordOffset(0)), c.bandwidthAfter);
}

// Answering No still saves in 2012, but from 2013 it refuses the save. In both cases the image
// keeps its wide channel.
INSTANTIATE_TEST_SUITE_P(Answers, SaveRule,
                         ::testing::Values(SaveCase{"YesNarrows", 2013, IDYES, true, 0},
                                           SaveCase{"NoBefore2013SavesWide", 2012, IDNO, true, 1},
                                           SaveCase{"NoFrom2013Refuses", 2013, IDNO, false, 1}),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(NarrowbandRule, ADownloadAsksAndNarrowsTheDataAndTheBackup) {
  SetChannel(RadioImage, 0, 1, 155.0, 155.0);
  // Copied after SetChannel, so the backup begins with the same wide channel and its later change
  // to narrow is the download's work.
  std::vector<std::uint8_t> backup(RadioImage, RadioImage + kImageSize);
  BackupImage = backup.data();
  host.ExpectMessageBox(IDYES, "FCC Rule Caution!");
  host.ExpectMessageBox(IDOK, "Download is completed");
  Run(kTransferDownload);
  EXPECT_EQ(fgetChBandwidth(backup.data() + ChannelRecordOffset(0)), 0u);
  EXPECT_EQ(fgetChBandwidth(radio->Memory().data() + ChannelRecordOffset(0)), 0u);
  EXPECT_EQ(fgetNarrowbandFlag(backup.data()), 1u);
}

TEST_F(NarrowbandRule, ADownloadRefusedFrom2013WritesNothing) {
  SetChannel(RadioImage, 0, 1, 155.0, 155.0);
  std::vector<std::uint8_t> backup(RadioImage, RadioImage + kImageSize);
  BackupImage = backup.data();
  // This is a copy, not a reference, so it keeps the memory as it was before the run.
  const auto before = radio->Memory();
  // No completion box is queued, because a refused download ends after the question.
  host.ExpectMessageBox(IDNO, "FCC Rule Caution!");
  Run(kTransferDownload);
  EXPECT_TRUE(radio->Memory() == before);
  EXPECT_EQ(fgetChBandwidth(backup.data() + ChannelRecordOffset(0)), 1u);
}
