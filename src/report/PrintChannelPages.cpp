/*
 * Prints the channel pages that follow the fixed pages. PrintChannelPages asks FindChannelPage
 * which group and starting record belong to the current page, draws the headings, and passes each
 * printable record to FormatChannelLine. The place found is also kept in pageState_ and
 * pageCounter_. Both methods read the global channel table and image directly, so these must stay
 * in place while a page prints.
 */
#include <algorithm>
#include <span>

#include "model/ChannelTable.h"
#include "model/ModelGlobals.h"
#include "model/NonStdCtcss.h"
#include "model/NonStdDcs.h"
#include "model/RadioImage.h"
#include "report/CPrintReport.h"
#include "report/ChannelPageLines.h"
#include "report/ReportColumns.h"

namespace {

constexpr int kFirstChannelPage = CPrintReport::kFixedPages + 1;
constexpr auto kIdFormats = VocabSpan(VocabIdFormats);
constexpr auto kGroupScanModes = VocabSpan(VocabGroupScanModes);

// A value outside the list gives an empty text, so an unknown setting prints blank.
const char* TextOf(std::span<const char* const> texts, int value) {
  return value >= 0 && value < int(texts.size()) ? texts[std::size_t(value)] : "";
}

}  // namespace

// The channel pages read the live channel table each time a page prints.
void CPrintReport::PrintChannelPages(PrintDC& dc, PrintInfo& info) {
  const int page = int(info.curPage);
  if (page < kFirstChannelPage || !TheChannelTable || !RadioImage) return;
  const ChannelTable& table = *TheChannelTable;
  lineIndex_ = 0;
  lineStep_ = FullLineStep();
  if (page == kFirstChannelPage) {
    DrawLine(dc, "     ");
    DrawLine(dc, "                **********   CHANNEL DATA   **********");
    DrawLine(dc, report::ItemLine("ID Display format", TextOf(kIdFormats, table.idDisplayFormat)));
  }
  // A negative group means the page has no channels to print; on the first channel page the
  // general headings are already drawn by then.
  const report::ChannelPagePlace place = report::FindChannelPage(table, page);
  if (place.group < 0) return;
  const int group = place.group;
  pageState_[1] = group;
  pageState_[2] = place.firstPosition;
  pageCounter_ = place.lastPageOfGroup;

  DrawLine(dc, std::string(81, ' ') + printDate_ + "   page" + std::to_string(page));
  DrawLine(dc, report::Printf("GROUP %d:  %s  %s ", group + 1, table.groupTags[group].c_str(),
                              TextOf(kGroupScanModes, table.groupScanMode[group])));
  const report::ChannelPageRadio radio{RadioImage, LayoutProductType(setup_.productType),
                                       setup_.lcdType, DeveloperMode != 0};
  for (const std::string& line : report::ChannelColumnHeader(radio)) DrawLine(dc, line);

  const int start = table.GroupStart(group);
  // Capped at the table size, so a group count that is too large cannot lead the loop past the
  // last record.
  const int end = std::min(start + int(table.groupCounts[group]), kChannelRecords);
  int printed = 0;
  // firstPosition counts records from the group's start, while printed counts drawn lines.
  // Unprintable records are skipped without using up the page's limit.
  for (int j = start + place.firstPosition; j < end && printed < kChannelsPerPage; ++j) {
    if (!IsPrintable(table.records[j])) continue;
    FormatChannelLine(dc, table.records[j], group);
    ++printed;
  }
  lineStep_ = FullLineStep();
}

// The user tones are read for every line, as the image holds them now.
void CPrintReport::FormatChannelLine(PrintDC& dc, const ChannelData& channel, int group) {
  const ChannelTable& table = *TheChannelTable;
  NonStdDcs dcs;
  NonStdCtcss ctcss;
  dcs.LoadFromImage(RadioImage);
  ctcss.LoadFromImage(RadioImage);
  const report::ChannelPageRadio radio{RadioImage, LayoutProductType(setup_.productType),
                                       setup_.lcdType, DeveloperMode != 0};
  // The index is the distance from the start of the table, so channel must be a reference into
  // TheChannelTable's records; a copy would give a meaningless number.
  const int index = int(&channel - table.records);
  DrawLine(dc, report::ChannelLine(table, index, group, radio, dcs, ctcss));
}
