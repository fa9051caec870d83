#pragma once
// The printed report: a decoded copy of every setting, taken when printing
// begins, printed as fixed-pitch pages. Pages 1 and 2 hold the common data,
// 3 to 5 the signalling data, and from page 6 on each of groups 1 to 10
// gets one page per 64 printable channels. Every page writer is called for
// every page and prints only its own.
#include <array>
#include <ctime>
#include <string>

#include "model/ChannelSwitchTable.h"
#include "model/DirectChData.h"
#include "model/DsubPorts.h"
#include "model/EmergencyData.h"
#include "model/KeyFunctions.h"
#include "model/OptionData.h"
#include "model/OptionState.h"
#include "model/OptionUnitData.h"
#include "model/P25SystemRecord.h"
#include "model/P25TalkGroupTable.h"
#include "model/PowerOnPassword.h"
#include "model/ProgPassword.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "model/RadioTypeCode.h"
#include "model/ScanData.h"
#include "model/SqcData.h"
#include "platform/PrintDC.h"
#include "platform/PrintJob.h"

class ChannelData;
class ChannelTable;
namespace report {
class ReportColumns;
struct CommonPageData;
}  // namespace report

class CPrintReport {
 public:
  static constexpr int kFixedPages = 5;
  static constexpr int kPrintedGroups = 10;
  static constexpr int kChannelsPerPage = 64;
  static constexpr int kCommonFontHeight = 76;
  static constexpr int kChannelFontHeight = 62;

  CPrintReport();
  virtual ~CPrintReport();

  // Takes the device's metrics, decodes the models from image and counts
  // the pages (the print info's maximum page).
  void BeginPrinting(PrintDC& dc, PrintInfo& info);
  void PrintPage(PrintDC& dc, PrintInfo& info);

  // The printing time is "now" unless fixed before BeginPrinting (a test's
  // golden pages carry a known date).
  void FixPrintTime(std::time_t t) { printTime_ = t, printTimeFixed_ = true; }
  int PageCount() const { return pageCount_; }
  int LastPage() const { return lastPage_; }
  const std::string& PrintDateText() const { return printDate_; }

  // A channel is printed when it is in use and has a frequency.
  static bool IsPrintable(const ChannelData& channel);
  // Printable channels of group g (0-based) of table.
  static int PrintableChannels(const ChannelTable& table, int group);
  // Pages of the whole report for the channels of table.
  static int CountPages(const ChannelTable& table);
  // "%#m/%#d/%Y" of a local time.
  static std::string FormatPrintDate(std::time_t t);

 private:
  // Page writers.
  void PrintPage1(PrintDC& dc, PrintInfo& info);
  void PrintPage2(PrintDC& dc, PrintInfo& info);
  void PrintPage3(PrintDC& dc, PrintInfo& info);
  void PrintPage4(PrintDC& dc, PrintInfo& info);
  void PrintPage5(PrintDC& dc, PrintInfo& info);
  void PrintChannelPages(PrintDC& dc, PrintInfo& info);

  // The two columns of pages 1 and 2.
  report::CommonPageData CommonData() const;
  void AddPage1Columns(report::ReportColumns& columns) const;
  void AddPage2Columns(report::ReportColumns& columns) const;

  // Section writers of the signalling pages, each at the current line index.
  void PrintSelectableTones(PrintDC& dc);
  void PrintAni(PrintDC& dc);
  void PrintDtmf(PrintDC& dc);
  void PrintPagingCodes(PrintDC& dc);
  void PrintNonStdDcs(PrintDC& dc);
  void PrintNonStdCtcss(PrintDC& dc);
  void Print2ToneTable(PrintDC& dc);
  void Print2ToneSystem(PrintDC& dc);
  void Print2ToneDecode(PrintDC& dc);
  void Print2ToneEncode(PrintDC& dc);
  void Print5ToneCommon(PrintDC& dc);
  void Print5ToneTable(PrintDC& dc);
  void Print5ToneSystem(PrintDC& dc);
  void Print5ToneStatus(PrintDC& dc);
  void Print5ToneDecode(PrintDC& dc);
  void Print5ToneEncode(PrintDC& dc);
  // One channel line of group (0-based) at the current line index.
  void FormatChannelLine(PrintDC& dc, const ChannelData& channel, int group);

  // Draws text at the current line index (x three average widths in), then
  // moves to the next line.
  void DrawLine(PrintDC& dc, const std::string& text);
  // 81 blanks, the print date and "   Page n".
  std::string PageHeader(int page) const;
  // The metrics' line step: height + external leading.
  int FullLineStep() const { return metrics_.height + metrics_.externalLeading; }
  // Product type 1 is a mobile, as the models read the image.
  bool IsMobile() const { return LayoutProductType(setup_.productType) == 0; }

  int pageCounter_ = 0;
  std::array<int, 3> pageState_ = {};  // [1] current group, [2] first position in it
  int pageCount_ = 0;
  int lastPage_ = 0;
  TextMetrics metrics_;
  int lineStep_ = 0;
  int lineIndex_ = 0;
  int aveCharWidth_ = 0;

  RadioSetup setup_;
  OptionUnitData optionUnit_;
  ScanData scan_;
  KeyFunctions keys_;
  EmergencyData emergency_;
  RadioTypeCode typeCode_;
  OptionData option_;
  PowerOnPassword powerOnPassword_;
  ProgPassword progPassword_;
  DsubPorts dsubPorts_;
  ChannelSwitchTable channelSwitch_;
  SqcData sqc_;
  DirectChData directCh_;
  OptionState optionState_;
  P25SystemRecord p25System_;
  std::array<P25TalkGroupTable, 4> talkGroups_;

  std::time_t printTime_ = 0;
  bool printTimeFixed_ = false;
  std::string printDate_;
};
