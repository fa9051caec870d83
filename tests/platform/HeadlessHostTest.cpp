#include <gtest/gtest.h>

#include "platform/HeadlessHost.h"
#include "platform/PrintJob.h"
#include "platform/RecordingPrintDC.h"
#include "platform/Window.h"

namespace {
TEST(HeadlessHost, UnexpectedActivityIsRecordedAsErrors) {
  HeadlessHost host;
  EXPECT_EQ(ShowMessageBox("Overwrite?", MB_YESNO), IDNO);
  const DialogTemplate t{190, "Sub", "", 8, 0, 10, 10, nullptr, 0};
  Window w;
  w.UseTemplate(&t);
  EXPECT_EQ(w.DoModal(), IDCANCEL);
  FileDialogRequest req;
  EXPECT_FALSE(ShowFileDialog(req));
  EXPECT_EQ(host.Errors().size(), 3u);
  EXPECT_NE(host.ErrorText().find("Overwrite?"), std::string::npos);
}

TEST(HeadlessHost, ScriptAnswersBoxesAndFileDialogs) {
  HeadlessHost host;
  host.ExpectMessageBox(IDYES, "Save");
  host.ExpectFileDialog("/tmp/x.k31");
  host.ExpectFileDialog("");
  EXPECT_EQ(ShowMessageBox("Save changes?", MB_YESNOCANCEL | MB_ICONQUESTION), IDYES);
  FileDialogRequest req;
  EXPECT_TRUE(ShowFileDialog(req));
  EXPECT_EQ(req.fileName, "/tmp/x.k31");
  EXPECT_FALSE(ShowFileDialog(req));
  EXPECT_EQ(host.ErrorText(), "");
  ASSERT_EQ(host.MessageBoxes().size(), 1u);
  EXPECT_EQ(host.MessageBoxes()[0].flags, MB_YESNOCANCEL | MB_ICONQUESTION);
}

// Two pages with a known page count, one line each.
class TwoPages : public PrintJob {
 public:
  void OnBeginPrinting(PrintDC& dc, PrintInfo& info) override {
    metrics = dc.GetTextMetrics();
    info.maxPage = 2;
  }
  void OnPrint(PrintDC& dc, PrintInfo& info) override {
    dc.SelectFixedFont(76);
    dc.TextOut(3 * metrics.aveCharWidth, 0, "page " + std::to_string(info.curPage));
  }
  TextMetrics metrics;
};

TEST(PrintLoop, PrintsEveryPageOnTheRecordingDevice) {
  RecordingPrintDC dc;
  TwoPages job;
  PrintInfo info;
  ASSERT_TRUE(RunPrintLoop(job, dc, info));
  ASSERT_EQ(dc.Pages().size(), 2u);
  EXPECT_EQ(dc.PageLines(1), std::vector<std::string>{"page 2"});
  EXPECT_EQ(dc.Pages()[0][0].fontHeight, 76);
  EXPECT_EQ(dc.Pages()[0][0].x, 3 * job.metrics.aveCharWidth);
}
}  // namespace
