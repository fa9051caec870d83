/*
 * Checks the headless host that stands in for a user, along with the print loop and its recording
 * device. A test first scripts the answers it expects, then calls the ordinary dialog, file or
 * menu functions, and at the end takes the host's errors. Both an unscripted request and a
 * scripted one that never came turn into errors, as does the use of an unknown id or cell. Taking
 * the errors empties the list and also settles the leftover expectations, so it belongs after the
 * last step under test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "HostFailures.h"
#include "menus/128_mainframe.h"
#include "platform/CMSFlexGrid.h"
#include "platform/HeadlessHost.h"
#include "platform/PrintJob.h"
#include "platform/RecordingPrintDC.h"
#include "platform/StringTable.h"
#include "platform/Window.h"

namespace {
TEST(HeadlessHost, UnexpectedActivityIsRecordedAsErrors) {
  HeadlessHost host;
  // With no script the question still returns at once, with IDNO, so a test cannot hang on it; the
  // modal dialog and the file dialog below likewise come back as cancelled.
  EXPECT_EQ(ShowMessageBox("Overwrite?", MB_YESNO), IDNO);
  const DialogTemplate t{190, "Sub", "", 8, 0, 10, 10, nullptr, 0};
  Window w;
  w.UseTemplate(&t);
  EXPECT_EQ(w.DoModal(), IDCANCEL);
  FileDialogRequest req;
  EXPECT_FALSE(ShowFileDialog(req));
  const std::vector<std::string> errors = host.TakeErrors();
  // One error for each of the three requests, in the order they were made, so the first one quotes
  // the message box.
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].find("Overwrite?"), std::string::npos);
}

TEST(HeadlessHost, ScriptAnswersBoxesAndFileDialogs) {
  HeadlessHost host;
  // The expected text needs to be just a part of the message: "Save" matches "Save changes?".
  host.ExpectMessageBox(IDYES, "Save");
  host.ExpectFileDialog("/tmp/x.k31");
  // An empty name scripts a cancelled dialog: the second ShowFileDialog returns false, yet
  // ErrorText stays empty because the cancel was expected.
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
  // The page count set here is what ends the loop after page 2. The metrics are taken before
  // OnPrint selects its own font, and the test works out the expected x from the same copy.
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
  // The page list counts from 0 while curPage counts from 1, so index 1 holds "page 2".
  EXPECT_EQ(dc.PageLines(1), std::vector<std::string>{"page 2"});
  EXPECT_EQ(dc.Pages()[0][0].fontHeight, 76);
  EXPECT_EQ(dc.Pages()[0][0].x, 3 * job.metrics.aveCharWidth);
}
}  // namespace

namespace {
// The one control has id 10, which makes 11 and 12 unknown ids in the cases below.
const ControlTemplate kField{10, ControlKind::Edit, "", WS_VISIBLE | WS_TABSTOP, 0, 0, 40, 12, 0};
const DialogTemplate kOneField{191, "One", "", 8, 0, 100, 40, &kField, 1};

struct Misuse {
  const char* name;
  std::function<void()> act;
  const char* reported;  // part of the error text
};

// GoogleTest finds this function by argument lookup and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const Misuse& m, std::ostream* os) { *os << m.name; }

class MisuseIsReported : public ::testing::TestWithParam<Misuse> {};

// Each misuse of an id or a cell is an error of the running host, naming
// what was asked for, instead of nothing happening.
TEST_P(MisuseIsReported, AsAnErrorOfTheHost) {
  // The host has to exist before the misuse runs, because errors go to the host that is running at
  // that moment.
  HeadlessHost host;
  GetParam().act();
  const std::vector<std::string> errors = host.TakeErrors();
  // Exactly one error: the misuse is not reported twice, and the steps leading up to it, such as
  // Create, report nothing.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(GetParam().reported), std::string::npos) << errors[0];
}

// The last argument turns each case name into part of the test name, which is why the names are
// single words without blanks.
INSTANTIATE_TEST_SUITE_P(Ids, MisuseIsReported,
                         ::testing::Values(Misuse{"ItemOfAnUnknownId",
                                                  [] {
                                                    Window w;
                                                    w.UseTemplate(&kOneField);
                                                    w.Create();
                                                    w.Item(11).SetWindowText("x");
                                                  },
                                                  "control 11"},
                                           Misuse{"TextOfAnUnknownId",
                                                  [] {
                                                    Window w;
                                                    w.UseTemplate(&kOneField);
                                                    w.Create();
                                                    (void)w.GetDlgItemText(12);
                                                  },
                                                  "control 12"},
                                           Misuse{"UnknownTemplate",
                                                  [] {
                                                    // No template is handed over here, so Create has to
                                                    // look up number 4242 and fails to find it.
                                                    Window w(4242);
                                                    w.Create();
                                                  },
                                                  "template 4242"},
                                           Misuse{"GridRowOutOfRange",
                                                  [] {
                                                    CMSFlexGrid g;
                                                    g.SetRows(3);
                                                    // Three rows are numbered 0 to 2, so 3 is the first
                                                    // row out of range.
                                                    g.SetRow(3);
                                                  },
                                                  "row 3"},
                                           Misuse{"GridCellOutOfRange",
                                                  [] {
                                                    CMSFlexGrid g;
                                                    g.SetCols(4);
                                                    // Four columns are numbered 0 to 3; the error has to
                                                    // name column 9, the index that is wrong, and not
                                                    // row 0.
                                                    g.SetTextMatrix(0, 9, "x");
                                                  },
                                                  "column 9"}),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(HeadlessHost, ExpectationsThatNeverHappenedAreErrorsAtTheEnd) {
  HeadlessHost host;
  host.ExpectMessageBox(IDOK, "Saved");
  host.ExpectFileDialog("/tmp/a.k31");
  host.ExpectModal(146, [](Window&) {});
  const std::vector<std::string> errors = host.TakeErrors();
  // Each unused expectation gives its own error, whatever its kind, and the message box comes
  // first as it was scripted first.
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_NE(errors[0].find("Saved"), std::string::npos);
  EXPECT_TRUE(host.TakeErrors().empty());  // taken once
}
}  // namespace

namespace {
class CommandRecorder : public Window {
 public:
  // Records the id before passing the command on, so it is noted whatever the base class does with
  // it.
  bool OnCommand(int id, unsigned code) override {
    commands.push_back(id);
    return Window::OnCommand(id, code);
  }
  std::vector<int> commands;
};
}  // namespace

TEST(HeadlessHost, PopupMenusAreScriptedAndPostTheChoiceToTheTarget) {
  HeadlessHost host;
  const DialogTemplate t{190, "Target", "", 8, 0, 10, 10, nullptr, 0};
  CommandRecorder target;
  target.UseTemplate(&t);
  ASSERT_TRUE(target.Create());
  // These two refusals add no error: the list taken at the end holds two, and both come from later
  // steps.
  EXPECT_FALSE(TrackPopupMenu(4242, 0, TPM_LEFTALIGN, target, 1, 2, target));  // no such menu
  EXPECT_FALSE(TrackPopupMenu(128, 99, TPM_LEFTALIGN, target, 1, 2, target));  // no such submenu
  EXPECT_TRUE(host.PopupMenus().empty());

  host.ExpectPopupMenu(ID_EDIT_PASTE);
  EXPECT_TRUE(TrackPopupMenu(128, 1, TPM_LEFTALIGN, target, 5, 6, target));
  EXPECT_TRUE(target.commands.empty());  // posted, not sent
  // The choice waits in the queue until the pump delivers it to OnCommand, so a caller of
  // TrackPopupMenu can finish before the command runs.
  host.Pump();
  EXPECT_EQ(target.commands, std::vector<int>{ID_EDIT_PASTE});

  // This call must come before the next expectation is scripted, or it would use that one up and
  // neither error would arise.
  EXPECT_FALSE(TrackPopupMenu(128, 1, TPM_LEFTALIGN, target, 5, 6, target));  // unscripted
  host.ExpectPopupMenu(ID_EDIT_COPY);                                         // never asked
  const std::vector<std::string> errors = host.TakeErrors();
  // The unexpected menu was recorded when it happened; the unused expectation is added when the
  // errors are taken, so it comes second.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("unexpected popup menu"), std::string::npos);
  EXPECT_NE(errors[1].find(std::to_string(ID_EDIT_COPY)), std::string::npos);
  target.DestroyWindow();
}
