/*
 * Prints the two common data pages. Each writer draws its headings, fills a ReportColumns with the
 * left and right rows for that page, and then places the joined rows at fixed line positions.
 * Called for another page, a writer draws nothing, but its page counter still ends one past its
 * own page.
 */
#include <filesystem>

#include "model/ModelGlobals.h"
#include "model/RadioImage.h"
#include "model/ShellGlobals.h"
#include "report/CPrintReport.h"
#include "report/ReportColumns.h"
#include "report/ReportCommonRows.h"

namespace {

// These are the column capacities: ReportColumns drops lines beyond them, so a table that outgrows
// its page loses its last rows.
constexpr int kPage1Rows = 75;
constexpr int kPage2Rows = 80;
// Page 1 draws 12 heading lines and page 2 draws 2, so the columns start right below them. Adding
// or removing a heading line means changing these too.
constexpr int kPage1FirstColumnLine = 12;
constexpr int kPage2FirstColumnLine = 2;

}  // namespace

void CPrintReport::PrintPage1(PrintDC& dc, PrintInfo& info) {
  pageCounter_ = 1;
  lineIndex_ = 0;
  if (info.curPage != 1) {
    ++pageCounter_;
    return;
  }
  const std::string stars = "       " + std::string(65, '*');
  DrawLine(dc, PageHeader(1));
  DrawLine(dc, stars);
  DrawLine(dc, "       *****   Korvan  KT-2300/2400/Q540/Q430 Series Transceiver   *****");
  DrawLine(dc, stars);
  DrawLine(dc, "");
  DrawLine(dc, std::string(51, ' ') +
                   "File Name: " + std::filesystem::path(CurrentFilePath).filename().string());
  DrawLine(dc, "");
  DrawLine(dc, "");
  DrawLine(dc, report::Printf("\t\tSerial No:  %-45s Market Application:  %d",
                              typeCode_.FormatCode(0).c_str(), typeCode_.marketApplication));
  DrawLine(dc, "");
  DrawLine(dc, "");
  DrawLine(dc, "                **********   COMMON DATA   **********");

  report::ReportColumns columns(kPage1Rows, report::ReportColumns::Start::Blanks);
  AddPage1Columns(columns);
  for (int r = 0; r < columns.RowCount(); ++r) {
    lineIndex_ = kPage1FirstColumnLine + r;
    DrawLine(dc, columns.Row(r));
  }
  ++pageCounter_;
}

void CPrintReport::PrintPage2(PrintDC& dc, PrintInfo& info) {
  pageCounter_ = 2;
  lineIndex_ = 0;
  if (info.curPage != 2) {
    ++pageCounter_;
    return;
  }
  DrawLine(dc, PageHeader(2));
  DrawLine(dc, "");

  report::ReportColumns columns(kPage2Rows, report::ReportColumns::Start::Empty);
  AddPage2Columns(columns);
  for (int r = 0; r < columns.RowCount(); ++r) {
    lineIndex_ = kPage2FirstColumnLine + r;
    DrawLine(dc, columns.Row(r));
  }
  ++pageCounter_;
}

report::CommonPageData CPrintReport::CommonData() const {
  // The values are matched to the fields of CommonPageData by position, so the order here must
  // follow that struct. Swapping neighbours of the same type would still compile.
  return {
      setup_,       optionUnit_,      scan_,         keys_,           emergency_,     option_,
      optionState_, powerOnPassword_, progPassword_, dsubPorts_,      channelSwitch_, sqc_,
      directCh_,    p25System_,       talkGroups_,   TheChannelTable, RadioImage,     AutoTxOffset,
      BandLowLimit, BandHighLimit,    EditionF != 0};
}

void CPrintReport::AddPage1Columns(report::ReportColumns& columns) const {
  const report::CommonPageData data = CommonData();
  report::AddPage1Left(columns, data);
  report::AddPage1Right(columns, data);
}

void CPrintReport::AddPage2Columns(report::ReportColumns& columns) const {
  const report::CommonPageData data = CommonData();
  report::AddPage2Left(columns, data);
  report::AddPage2Right(columns, data);
}
