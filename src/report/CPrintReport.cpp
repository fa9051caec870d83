/*
 * Prepares and paginates the printed report. BeginPrinting must come first: it takes the text
 * metrics, decodes the models and counts the pages that PrintPage then relies on. PrintPage runs
 * the page writers with the font and line step each needs, and they place their text through the
 * shared lineStep_ and lineIndex_.
 */
#include "report/CPrintReport.h"

#include <algorithm>
#include <cstdio>

#include "model/ChannelTable.h"
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"
#include "report/ShownText.h"

CPrintReport::CPrintReport() = default;
CPrintReport::~CPrintReport() = default;

bool CPrintReport::IsPrintable(const ChannelData& channel) {
  return channel.IsUsed() && (channel.rxFreq != 0 || channel.txFreq != 0);
}

// A group outside the table has no channels. The end is cut at kChannelRecords, so a group count
// that is too large cannot lead the loop past the records.
int CPrintReport::PrintableChannels(const ChannelTable& table, int group) {
  if (group < 0 || group >= kGroups) return 0;
  const int start = table.GroupStart(group);
  const int end = std::min(start + int(table.groupCounts[group]), kChannelRecords);
  int n = 0;
  for (int j = start; j < end; ++j)
    if (IsPrintable(table.records[j])) ++n;
  return n;
}

int CPrintReport::CountPages(const ChannelTable& table) {
  int pages = kFixedPages;
  // Rounds up to whole pages: 64 channels give 127 / 64 = 1 page, 65 give 128 / 64 = 2, and an
  // empty group gives 63 / 64 = 0, so it takes no page.
  for (int g = 0; g < kPrintedGroups; ++g)
    pages += (PrintableChannels(table, g) + kChannelsPerPage - 1) / kChannelsPerPage;
  return pages;
}

std::string CPrintReport::FormatPrintDate(std::time_t t) {
  std::tm local{};
  localtime_r(&t, &local);
  // tm_mon counts from 0 and tm_year from 1900, hence the two additions; day and month have no
  // leading zero.
  char text[32];
  std::snprintf(text, sizeof text, "%d/%d/%d", local.tm_mon + 1, local.tm_mday,
                local.tm_year + 1900);
  return text;
}

void CPrintReport::BeginPrinting(PrintDC& dc, PrintInfo& info) {
  metrics_ = dc.GetTextMetrics();
  lineStep_ = FullLineStep();
  aveCharWidth_ = metrics_.aveCharWidth;

  const std::uint8_t* img = RadioImage;
  // Without an image the models keep the values they already have, and the page count is still set
  // below.
  if (img) {
    optionUnit_.LoadFromImage(img);
    setup_.LoadFromImage(img);
    option_.LoadFromImage(img);
    scan_.LoadFromImage(img);
    keys_.LoadFromImage(img);
    typeCode_.LoadFromImage(img);
    emergency_.LoadFromImage(img);
    powerOnPassword_.LoadFromImage(img);
    progPassword_.LoadFromImage(img);
    dsubPorts_.LoadFromImage(img);
    channelSwitch_.LoadFromImage(img);
    sqc_.LoadFromImage(img);
    directCh_.LoadFromImage(img);
    optionState_.LoadFromImage(img);
    p25System_.LoadFromImage(img);
    for (int i = 0; i < int(talkGroups_.size()); ++i) talkGroups_[i].LoadFromImage(i, img);
  }

  pageCount_ = TheChannelTable ? CountPages(*TheChannelTable) : kFixedPages;
  info.maxPage = unsigned(pageCount_);
  info.continuePrinting = true;
  pageCounter_ = 0;
  pageState_ = {};
  // Limited while still unsigned, so a very large toPage cannot turn negative in the int.
  lastPage_ = int(std::min<unsigned>(info.toPage, 0xFFFF));

  if (!printTimeFixed_) printTime_ = std::time(nullptr);
  printDate_ = FormatPrintDate(printTime_);
}

void CPrintReport::PrintPage(PrintDC& dc, PrintInfo& info) {
  // The line steps come from the metrics taken when printing began, not
  // from the report fonts.
  dc.SelectFixedFont(kCommonFontHeight, "Courier New");
  PrintPage1(dc, info);
  PrintPage2(dc, info);
  PrintPage3(dc, info);
  PrintPage4(dc, info);
  // Page 5 is set tighter: a height of 100 with no external leading gives a step of 94 instead of
  // 100. The full step must be restored before the channel pages, and that also leaves it right
  // for pages 1 to 4 on the next call.
  lineStep_ = int(0.94 * metrics_.height + metrics_.externalLeading);
  PrintPage5(dc, info);
  dc.SelectDefaultFont();

  dc.SelectFixedFont(kChannelFontHeight, "Courier New");
  lineStep_ = FullLineStep();
  PrintChannelPages(dc, info);
  dc.SelectDefaultFont();
  pageCounter_ = int(info.curPage);
}

void CPrintReport::DrawLine(PrintDC& dc, const std::string& text) {
  dc.TextOut(3 * aveCharWidth_, lineStep_ * lineIndex_, report::ShownText(text));
  ++lineIndex_;
}

std::string CPrintReport::PageHeader(int page) const {
  return std::string(81, ' ') + printDate_ + "   Page " + std::to_string(page);
}
