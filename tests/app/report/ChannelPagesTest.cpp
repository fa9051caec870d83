/*
 * Checks the channel pages of the printed radio report, from page 6 on, character by character,
 * and the header lines of pages 3 to 7. The fixture opens a document, FillGroups lays channels
 * into the global TheChannelTable, Page prints one page as rows, and ChannelLines cuts off what
 * stands above the channels. Tests then compare row counts, widths and column positions. Edits to
 * the table or the radio image belong after NewDocument and before Page, and single channel fields
 * are set after FillGroups has placed the records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PrintedPages.h"
#include "model/ChannelTable.h"
#include "model/NonStdDcs.h"
#include "model/OtarAccessors.h"

namespace {

using TextLines = std::vector<std::string>;

// A run of channels in one group (0-based).
struct Fill {
  int group;
  int channels;
  // An untuned channel is in use but has both frequencies 0, which keeps it off the page while it
  // still takes a channel number.
  bool tuned = true;
};

class ChannelPages : public PrintedPages {
 protected:
  // The second argument is the product type, 0 for a mobile and 2 for a handheld, the third the
  // display type. Tests for another radio call NewDocument again before they fill the table.
  void SetUp() override { NewDocument(0, 0, 1); }

  // Groups hold only the given channels, each in use.
  static void FillGroups(const std::vector<std::vector<Fill>>& fillsPerGroup) {
    ChannelTable& table = *TheChannelTable;
    table.groupCount = kGroups;
    for (auto& n : table.groupCounts) n = 0;
    // The counts are complete before a record is written, because GroupStart depends on the counts
    // of the groups before. With 3 channels in group 0 and 2 in group 1, group 1 starts at record
    // 3, so its first channel is number 4.
    for (const auto& fills : fillsPerGroup)
      for (const Fill& f : fills) table.groupCounts[f.group] += std::uint8_t(f.channels);
    for (const auto& fills : fillsPerGroup) {
      // j runs on over the fills of one list, which must therefore share a group: {0, 6, false}
      // then {0, 64} puts untuned channels into records 0 to 5 and tuned ones into 6 to 69.
      int j = table.GroupStart(fills.front().group);
      for (const Fill& f : fills)
        for (int k = 0; k < f.channels; ++k, ++j) {
          table.records[j].flags = 1;
          // Frequencies are in steps of 10 Hz: 15000000 prints as 150.00000.
          table.records[j].rxFreq = f.tuned ? 15000000 : 0;
          table.records[j].txFreq = f.tuned ? 15500000 : 0;
        }
    }
  }

  // The lines below the column header's rule.
  static TextLines ChannelLines(const TextLines& page) {
    // The rule is the first row of more than 100 characters made up of dashes alone; the length
    // keeps a shorter dashed row from being taken for it. A page without such a rule gives no
    // lines.
    for (std::size_t i = 0; i < page.size(); ++i)
      if (page[i].size() > 100 && page[i].find_first_not_of('-') == std::string::npos)
        return {page.begin() + long(i) + 1, page.end()};
    return {};
  }
};

struct GroupPageCase {
  const char* name;
  std::vector<std::vector<Fill>> groups;
  int page;
  std::string groupLine;  // empty: the page holds no channels
  int lines;
  std::string firstChannel;  // "%-4d" of its number
};

class GroupPages : public ChannelPages, public testing::WithParamInterface<GroupPageCase> {};

TEST_P(GroupPages, HoldAtMost64PrintableChannelsOfGroupsOneToTen) {
  const GroupPageCase& c = GetParam();
  FillGroups(c.groups);
  const TextLines page = Page(c.page);
  const TextLines channels = ChannelLines(page);
  const auto groupLines = std::count_if(page.begin(), page.end(), [](const std::string& line) {
    return line.substr(0, 6) == "GROUP ";
  });
  ASSERT_EQ(groupLines, c.groupLine.empty() ? 0 : 1);
  if (groupLines > 0) {
    // Seven rows lead from the group line to the first channel: the group line itself and six rows
    // of column header. Counting back from the end works on both kinds of page: 75 - 64 - 7 is row
    // 4 on a full page 6, and 9 - 1 - 7 is row 1 on page 7 with one channel.
    EXPECT_EQ(page[page.size() - channels.size() - 7].substr(0, c.groupLine.size()), c.groupLine);
  }
  ASSERT_EQ(int(channels.size()), c.lines);
  if (c.lines > 0) {
    EXPECT_EQ(channels.front().substr(0, 4), c.firstChannel);
  }
}

// The 65th channel of a group opens a second page, and a group with nothing to print takes no
// page, so group 2 lands on page 6. Index 10 is the eleventh group: its five tuned channels get no
// page.
INSTANTIATE_TEST_SUITE_P(
    Report, GroupPages,
    testing::Values(GroupPageCase{"SixtyFiveFirstPage", {{{0, 65}}}, 6, "GROUP 1:  ", 64, "1   "},
                    GroupPageCase{"SixtyFiveSecondPage", {{{0, 65}}}, 7, "GROUP 1:  ", 1, "65  "},
                    GroupPageCase{"UntunedChannelsNeitherPrintNorCount",
                                  {{{0, 6, false}, {0, 64}}},
                                  6,
                                  "GROUP 1:  ",
                                  64,
                                  "7   "},
                    GroupPageCase{"GroupWithoutPrintableChannelsIsSkipped",
                                  {{{0, 3, false}}, {{1, 2}}},
                                  6,
                                  "GROUP 2:  ",
                                  2,
                                  "4   "},
                    GroupPageCase{"GroupTenIsPrinted", {{{9, 1}}}, 6, "GROUP 10:  ", 1, "1   "},
                    GroupPageCase{"GroupElevenIsNever", {{{0, 1}}, {{10, 5}}}, 7, "", 0, ""}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(ChannelPages, EachPageHasItsHeaderAndOnlyTheFirstTheBanner) {
  FillGroups({{{0, 65}}});
  TheChannelTable->idDisplayFormat = 1;
  TheChannelTable->groupTags[0] = "BASE";
  TheChannelTable->groupScanMode[0] = 2;
  const TextLines first = Page(6), second = Page(7);
  ASSERT_GE(first.size(), 5u);
  EXPECT_EQ(first[0], "     ");
  EXPECT_EQ(first[1], "                **********   CHANNEL DATA   **********");
  EXPECT_EQ(first[2], "     ID Display format      : DEC                 ");
  EXPECT_EQ(first[3].substr(first[3].size() - 8), "   page6");
  EXPECT_EQ(first[4], "GROUP 1:  BASE  SCAN     ");
  EXPECT_EQ(second[0].substr(second[0].size() - 8), "   page7");
  EXPECT_EQ(second[1], first[4]);
  EXPECT_EQ(TextLines(second.begin() + 2, second.begin() + 8),
            TextLines(first.begin() + 5, first.begin() + 11));
}

TEST_F(ChannelPages, PagesBeforeSixPrintNoChannels) {
  FillGroups({{{0, 3}}});
  for (int page = 1; page <= 5; ++page)
    for (const std::string& line : Page(page)) EXPECT_NE(line.substr(0, 6), "GROUP ") << page;
}

struct VariantCase {
  const char* name;
  int productType;
  bool developer;
  // The channel line is one character wider than the header and the rule five narrower. Developer
  // mode adds 3 to both widths, a handheld 6 over a mobile.
  std::size_t headerWidth, lineWidth;
};

class LineVariants : public ChannelPages, public testing::WithParamInterface<VariantCase> {};

TEST_P(LineVariants, StandUnderTheirHeader) {
  const VariantCase& c = GetParam();
  NewDocument(0, c.productType, 1);
  DeveloperMode = c.developer ? 1 : 0;
  FillGroups({{{0, 1}}});
  const TextLines page = Page(6);
  const TextLines channels = ChannelLines(page);
  ASSERT_EQ(channels.size(), 1u);
  EXPECT_EQ(page[9].size(), c.headerWidth);
  EXPECT_EQ(page[10], std::string(c.headerWidth - 5, '-'));
  EXPECT_EQ(channels[0].size(), c.lineWidth);
}

INSTANTIATE_TEST_SUITE_P(Report, LineVariants,
                         testing::Values(VariantCase{"DeveloperHandheld", 2, true, 148, 149},
                                         VariantCase{"DeveloperMobile", 0, true, 142, 143},
                                         VariantCase{"Handheld", 2, false, 145, 146},
                                         VariantCase{"Mobile", 0, false, 139, 140}),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(ChannelPages, AnAnalogChannelLine) {
  FillGroups({{{0, 1}}});
  TheChannelTable->priority[0] = 1;
  ChannelData& c = TheChannelTable->records[0];
  c.bandwidth = 1, c.tag = "ABC";
  c.p25RxMode = 0, c.p25TxMode = 0;
  // Tone kind 1 is CTCSS and kind 2 DCS, with an index into the tones of that kind: index 0 prints
  // as C-67.0 and as D-023.
  c.rxToneKind = 1, c.rxCtcss = 0;
  c.txToneKind = 2, c.txDcs = 0;
  c.powerSelect = 0, c.lowPowerLevel = 1;
  c.flags = 1 | (2 << 4);
  c.tot = 1, c.squelchLevel = 9, c.dtmfAni = 0, c.lockOut = 1;
  c.signalType = 4, c.signalNumber = 3;
  c.txClockShift = 0, c.rxClockShift = 0, c.lchk = 1, c.emphasis = 0, c.compander = 0;
  c.flatAudio = 1, c.toneTable = 1, c.aniMonitor = 0;
  c.txOff = 0;
  const TextLines channels = ChannelLines(Page(6));
  ASSERT_EQ(channels.size(), 1u);
  // The three pieces start at characters 0, 44 and 79 and add up to 44 + 35 + 61 = 140, the
  // mobile's line width. The tests below cut out their columns by the same offsets.
  EXPECT_EQ(channels[0], std::string("1   P W5 ABC            150.00000 155.00000 ") +
                             "      A          A                 " + "C-67.0  D-023   " +
                             "H LM  U X -1 - BC ------ 3  - - X - - F  2 - ");
}

TEST_F(ChannelPages, DigitalChannelWithoutSlnPrintsDashes) {
  FillGroups({{{0, 1}}});
  ChannelData& c = TheChannelTable->records[0];
  c.p25RxMode = 1, c.p25TxMode = 1, c.keySlot = 0, c.encryption = 2;
  fsetSln(RadioImage, 0, 0);
  const TextLines channels = ChannelLines(Page(6));
  ASSERT_EQ(channels.size(), 1u);
  EXPECT_EQ(channels[0].substr(44 + 6, 2), "D ");
  EXPECT_EQ(channels[0].substr(44 + 27, 8), "----- 2 ");
}

// A channel names a user DCS entry by its place; a handheld's entries are
// its own codes, not the mobile set's.
TEST_F(ChannelPages, HandheldUserDcsPrintsTheNamedHandheldEntry) {
  NewDocument(0, 2, 1);
  NonStdDcs dcs;
  dcs.LoadFromImage(RadioImage);
  dcs.entries[0] = {"", 0, "123", "123"};
  dcs.entries[2] = {"", 0, "047", "047"};
  dcs.StoreToImage(RadioImage);
  FillGroups({{{0, 1}}});
  ChannelData& c = TheChannelTable->records[0];
  // User entries follow the standard codes from index 106 on: 106 - 106 is entry 0 and 108 - 106
  // is entry 2, which print as D-123 and D-047.
  c.rxToneKind = 2, c.rxDcs = 106;
  c.txToneKind = 2, c.txDcs = 108;
  const TextLines channels = ChannelLines(Page(6));
  ASSERT_EQ(channels.size(), 1u);
  EXPECT_EQ(channels[0].substr(79, 16), "D-123   D-047   ");
}

}  // namespace

namespace {

struct PageHeaderCase {
  const char* name;
  int page;
  std::string header;  // how the page's own header line ends
};

class PageHeaders : public ChannelPages, public testing::WithParamInterface<PageHeaderCase> {};

// Every writer runs for every page; only the page's own writer prints.
TEST_P(PageHeaders, OnlyThePagesOwnWriterPrints) {
  FillGroups({{{0, 65}}});
  const TextLines page = Page(GetParam().page);
  // A page's header line is told by its 81 leading spaces. The 65 channels above are needed so
  // that page 7 exists and has such a line.
  int headers = 0;
  for (const std::string& line : page)
    if (line.size() > 81 && line.find_first_not_of(' ') == 81) {
      ++headers;
      EXPECT_EQ(line.substr(line.size() - GetParam().header.size()), GetParam().header);
    }
  EXPECT_EQ(headers, 1);
}

INSTANTIATE_TEST_SUITE_P(Report, PageHeaders,
                         testing::Values(PageHeaderCase{"Signalling", 3, "   Page 3"},
                                         PageHeaderCase{"TwoToneTables", 4, "   Page 4"},
                                         PageHeaderCase{"TwoToneEncode", 5, "   Page 5"},
                                         PageHeaderCase{"FirstChannelPage", 6, "   page6"},
                                         PageHeaderCase{"SecondChannelPage", 7, "   page7"}),
                         [](const auto& tp) { return std::string(tp.param.name); });

}  // namespace
