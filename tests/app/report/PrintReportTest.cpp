/*
 * Checks the printed report from four sides: the page count, the date text, the line spacing and
 * the report of product type 1. Page counts come straight from channel tables built by hand, with
 * nothing printed. The spacing and product type tests open a document, send the report through the
 * print loop onto a recording device and read back the recorded items or lines.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "ReportPages.h"
#include "model/ChannelTable.h"
#include "model/ModelPasses.h"
#include "platform/RecordingPrintDC.h"
#include "report/CPrintReport.h"

namespace {

// Channels of one group: how many, and whether they are in use and tuned.
struct GroupFill {
  int group;  // 0-based
  int channels;
  bool inUse;
  bool tuned;
};

struct PageCountCase {
  const char* name;
  std::vector<GroupFill> groups;
  // Five pages are always there; each of the groups 0 to 9 adds one page per started 64 printable
  // channels. So 64 channels give 5 + 1, 65 give 5 + 2 and 129 in one group add 3.
  int pages;
};

// Builds a table holding only the given channels. A channel made here counts as printable only if
// it is both in use and tuned, which the cases with 30 channels check one condition at a time.
ChannelTable TableOf(const std::vector<GroupFill>& fills) {
  ChannelTable table;
  table.groupCount = kGroups;
  for (auto& count : table.groupCounts) count = 0;
  for (auto& record : table.records) record.flags = record.rxFreq = record.txFreq = 0;
  // All group sizes are entered before GroupStart is first asked, so a start that depends on other
  // groups' sizes sees the final ones. The cast limits a group to 255 channels.
  for (const auto& f : fills) table.groupCounts[f.group] = std::uint8_t(f.channels);
  for (const auto& f : fills) {
    const int start = table.GroupStart(f.group);
    for (int j = start; j < start + f.channels; ++j) {
      table.records[j].flags = f.inUse ? 1 : 0;
      table.records[j].rxFreq = f.tuned ? 15000000 : 0;
      table.records[j].txFreq = 0;
    }
  }
  return table;
}

void PrintTo(const PageCountCase& c, std::ostream* os) { *os << c.name; }

class PageCount : public testing::TestWithParam<PageCountCase> {};

TEST_P(PageCount, FollowsPrintableChannelsOfTheFirstTenGroups) {
  EXPECT_EQ(CPrintReport::CountPages(TableOf(GetParam().groups)), GetParam().pages);
}

INSTANTIATE_TEST_SUITE_P(
    Report, PageCount,
    testing::Values(PageCountCase{"NoChannels", {}, 5},
                    PageCountCase{"SixtyFourInOneGroup", {{0, 64, true, true}}, 6},
                    PageCountCase{"SixtyFiveInOneGroup", {{0, 65, true, true}}, 7},
                    PageCountCase{"OnlyUntunedChannels", {{0, 30, true, false}}, 5},
                    PageCountCase{"OnlyUnusedChannels", {{2, 30, false, true}}, 5},
                    PageCountCase{"GroupTenCounts", {{9, 1, true, true}}, 6},
                    PageCountCase{
                        "GroupsElevenOnNever", {{10, 200, true, true}, {31, 40, true, true}}, 5},
                    PageCountCase{"SeveralGroups",
                                  {{0, 1, true, true}, {3, 128, true, true}, {4, 129, true, true}},
                                  5 + 1 + 2 + 3}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST(PrintReport, PrintDateHasNoLeadingZeros) {
  EXPECT_EQ(CPrintReport::FormatPrintDate(ReportDay()), "7/4/2025");
}

// The line steps come from the device's metrics when printing began: with
// height 83 and no external leading, 83 everywhere but on page 5 (78).
struct StepCase {
  const char* name;
  unsigned page;
  int step;
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class LineStep : public ReportTest, public testing::WithParamInterface<StepCase> {};

TEST_P(LineStep, FollowsTheMetricsOfTheDevice) {
  NewDocument(0, 0, 1);
  RecordingPrintDC dc(83, 0);
  ReportJob job(ReportDay());
  PrintInfo info;
  // Equal limits print one page, so it is Pages()[0] whatever its number in the report.
  info.fromPage = info.toPage = GetParam().page;
  RunPrintLoop(job, dc, info);
  ASSERT_EQ(dc.Pages().size(), 1u);
  // The loop compares neighbours, so each item must be a line of its own; two items on one line
  // would give a step of 0.
  const auto& items = dc.Pages()[0];
  for (std::size_t i = 1; i < items.size(); ++i)
    EXPECT_EQ(items[i].y - items[i - 1].y, GetParam().step) << items[i].text;
}

INSTANTIATE_TEST_SUITE_P(Report, LineStep,
                         testing::Values(StepCase{"CommonPage", 1, 83},
                                         StepCase{"SignallingPage", 5, 78},
                                         StepCase{"ChannelPage", 6, 83}),
                         [](const auto& tp) { return std::string(tp.param.name); });

// Product type 1 ("Not Used") counts as mobile, as the models read the
// image: its report is the mobile's but for the product type.
TEST_F(ReportTest, ProductType1PrintsAsTheMobileItIs) {
  NewDocument(0, 0, 1);
  const RecordingPrintDC mobile = Print();
  // Byte 39: product type 1 in bits 3-4, the display in bits 0-1.
  RadioImage[39] = std::uint8_t((RadioImage[39] & ~0x1B) | 0x09);
  // The models must be read again, or the second print would still show the old product type.
  LoadModelFromImage();
  const RecordingPrintDC typeOne = Print();
  ASSERT_EQ(typeOne.Pages().size(), mobile.Pages().size());
  for (int p = 0; p < int(mobile.Pages().size()); ++p) {
    const auto want = mobile.PageLines(p), got = typeOne.PageLines(p);
    // Stops here on unequal lengths, because the loop below indexes both lists with the same i.
    ASSERT_EQ(got.size(), want.size()) << "page " << p + 1;
    for (std::size_t i = 0; i < want.size(); ++i) {
      if (want[i].find("Product Type") != std::string::npos) {
        EXPECT_NE(got[i].find("Not Used"), std::string::npos) << got[i];
        continue;
      }
      EXPECT_EQ(got[i], want[i]) << "page " << p + 1;
    }
  }
}

}  // namespace
