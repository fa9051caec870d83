// The view's print commands drive a report object through the page loop:
// its page count and the dialog's "to" page bound the pages.
#include <gtest/gtest.h>

#include "ViewTestEnv.h"
#include "channel/ViewPrintJob.h"
#include "platform/Host.h"
#include "platform/RecordingPrintDC.h"

namespace {

// A report of a fixed number of pages; one line per page names the page.
class FakeReport : public ViewReport {
 public:
  // The counter belongs to the test, so it can tell after a run whether the report was destroyed.
  explicit FakeReport(int pages, int* alive) : pages_(pages), alive_(alive) { ++*alive_; }
  ~FakeReport() override { --*alive_; }
  // The page count bounds the loop through maxPage, while the last page wanted is kept for
  // LastPage.
  void BeginPrinting(PrintDC&, PrintInfo& info) override {
    info.maxPage = unsigned(pages_);
    lastPage_ = int(info.toPage);
    printingDuringBegin = PrintingActive;
  }
  void PrintPage(PrintDC& dc, PrintInfo& info) override {
    dc.TextOut(0, 0, "page " + std::to_string(info.curPage));
  }
  int PageCount() const override { return pages_; }
  int LastPage() const override { return lastPage_; }
  int printingDuringBegin = 0;

 private:
  int pages_, lastPage_ = 0;
  int* alive_;
};

class ViewPrint : public ViewTest {
 protected:
  // The hook makes a new report for each call and hands over its ownership. Calling this after
  // Open replaces the earlier view.
  void OpenWithReport(int pages) {
    Open();
    ChannelViewHooks hooks;
    hooks.createReport = [this, pages] { return std::make_unique<FakeReport>(pages, &alive); };
    view->SetHooks(std::move(hooks));
  }
  // The command starts out enabled, so a false result proves that the view disabled it.
  bool Enabled(int id) {
    CmdUI cmd;
    cmd.id = id;
    cmd.enabled = true;
    view->OnUpdateViewCommand(cmd);
    return cmd.enabled;
  }
  // The page texts of a print run from fromPage to toPage.
  std::vector<std::string> PrintRange(unsigned fromPage, unsigned toPage) {
    // Runs the page loop directly with a chosen range, which takes the place of the print dialog.
    RecordingPrintDC dc;
    ViewPrintJob job(*view);
    PrintInfo info;
    info.fromPage = fromPage;
    info.toPage = toPage;
    RunPrintLoop(job, dc, info);
    std::vector<std::string> pages;
    for (int p = 0; p < int(dc.Pages().size()); ++p)
      pages.push_back(dc.PageLines(p).empty() ? "<blank>" : dc.PageLines(p)[0]);
    return pages;
  }
  int alive = 0;
};

TEST_F(ViewPrint, CommandsNeedAReport) {
  Open();
  for (int id : {CKM31View::kFilePrint, CKM31View::kFilePrintPreview}) {
    EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_FALSE(view->OnViewCommand(id)) << id;
  }
  OpenWithReport(3);
  for (int id : {CKM31View::kFilePrint, CKM31View::kFilePrintPreview}) EXPECT_TRUE(Enabled(id));
}

TEST_F(ViewPrint, PrintsEveryPageOfTheReportAndEndsIt) {
  OpenWithReport(3);
  // Set to a known value, so that the check after printing shows the flag was put back.
  PrintingActive = 0;
  ASSERT_TRUE(view->OnViewCommand(CKM31View::kFilePrint));
  EXPECT_EQ(host.PrintedPages().size(), 3u);
  EXPECT_EQ(host.PrintedPages().back(), std::vector<std::string>{"page 3"});
  EXPECT_EQ(alive, 0);
  EXPECT_EQ(PrintingActive, 0);
  EXPECT_FALSE(view->IsPrinting());
}

struct RangeCase {
  const char* name;
  unsigned from, to;
  std::vector<std::string> pages;
};
// Found by the test library, which then prints the case name in messages instead of the raw bytes
// of the struct.
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class ViewPrintRange : public ViewPrint, public testing::WithParamInterface<RangeCase> {};

TEST_P(ViewPrintRange, PrintsThePagesOfTheRangeThatTheReportHas) {
  OpenWithReport(5);
  EXPECT_EQ(PrintRange(GetParam().from, GetParam().to), GetParam().pages);
  EXPECT_EQ(alive, 0);
}

// The report has five pages. A range of 4 to 9 stops at page 5, and 6 to 9 begins past the end and
// prints nothing, not even a blank page. 0xFFFF serves as an open end.
INSTANTIATE_TEST_SUITE_P(
    Ranges, ViewPrintRange,
    testing::Values(RangeCase{"All", 1, 0xFFFF, {"page 1", "page 2", "page 3", "page 4", "page 5"}},
                    RangeCase{"ToPageTwo", 1, 2, {"page 1", "page 2"}},
                    RangeCase{"TwoToThree", 2, 3, {"page 2", "page 3"}},
                    RangeCase{"ToPastTheEnd", 4, 9, {"page 4", "page 5"}},
                    RangeCase{"FromPastTheEnd", 6, 9, {}}),
    [](const auto& tp) { return std::string(tp.param.name); });

// The grid is moved to a wrong place on purpose before the preview. Finding it afterwards at the
// rectangle it had for 900 x 700 shows that the end of the preview runs the layout again.
TEST_F(ViewPrint, PreviewEndsWithTheViewLaidOutAgain) {
  OpenWithReport(2);
  view->ShowWindow(true);
  view->SendMessage(WM_SIZE, 0, MAKELPARAM(900, 700));
  const PixelRect grid = view->GetControlRect(CKM31View::kGridId);
  // What the preview window may leave behind.
  view->Item(CKM31View::kGridId).MoveWindowPixels(0, 1, 1, 100, 100);
  ASSERT_TRUE(view->OnViewCommand(CKM31View::kFilePrintPreview));
  EXPECT_EQ(host.PrintedPages().size(), 2u);
  EXPECT_EQ(view->GetControlRect(CKM31View::kGridId), grid);
  EXPECT_EQ(alive, 0);
}

}  // namespace
