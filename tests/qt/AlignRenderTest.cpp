/*
 * Opens the alignment sheet, its measuring dialogs and the CH Fine screen under the Qt host and
 * checks the widgets that result. The fixture takes the document, the scripted radio and the
 * global engine from AlignQtEnv, so a screen must be made while the fixture lives. Most checks go
 * through one helper that compares a window's control list with its view. CH Fine also needs Qt's
 * events to run before it is checked, because it reads the radio as it opens.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QScreen>
#include <QTimer>
#include <functional>
#include <memory>

#include "AlignQtEnv.h"
#include "FakeServicePort.h"
#include "QtTestApp.h"
#include "TempDir.h"
#include "align/AlignmentSheet.h"
#include "align/CAlignBatt1.h"
#include "align/CAlignBatt2.h"
#include "align/CAlignChFine.h"
#include "align/CAlignEngine.h"
#include "align/CAlignFineSlider.h"
#include "align/CAlignNoiseSql1.h"
#include "align/CAlignNoiseSql2.h"
#include "align/CAlignRxSens1.h"
#include "align/CAlignRxSens2.h"
#include "align/CAlignSlider.h"
#include "align/CAlignSubRxSens1.h"
#include "align/CAlignSubRxSens2.h"
#include "align/CAlignSubVco.h"
#include "align/CAlignVco.h"
#include "app/CKM31Doc.h"
#include "app/DocumentHost.h"
#include "dialogs/000_framework.h"
#include "dialogs/700_align.h"
#include "model/DataFolders.h"
#include "model/RadioImage.h"
#include "model/SubBandUnit.h"
#include "platform/PropertySheet.h"
#include "qt/MainWindow.h"
#include "qt/PaneBar.h"
#include "qt/QtHost.h"
#include "qt/WindowView.h"

namespace {
// The alignment screens render from their templates under the Qt host, on
// an engine that talks to a scripted radio: every visible control with its
// widget, whatever the screen filled in shown by it.
class AlignRender : public ::testing::Test, protected AlignQtEnv {
 protected:
  // Runs Qt's events until done holds (generous: a loaded machine).
  static bool ProcessUntil(const std::function<bool()>& done) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 20000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Asks once more, so a condition met during the last round of events still counts, and running
    // out of the 20000 ms gives false.
    return done();
  }
  // The ASSERT in here ends only this helper; the calling test is marked failed but runs on to its
  // DestroyWindow.
  void ExpectEveryVisibleControlRendered(Window& w) {
    WindowView* view = host.ViewOf(w);
    ASSERT_NE(view, nullptr) << w.TemplateId();
    for (const ControlState& c : w.Controls()) {
      // A hidden control may lack a widget, so only those marked visible are asked for.
      if (c.visible) {
        EXPECT_NE(view->WidgetFor(c.id), nullptr) << w.TemplateId() << " " << c.id;
      }
    }
  }
};

TEST_F(AlignRender, TheSheetRendersItsThreePages) {
  auto sheet = MakeAlignmentSheet();
  ASSERT_TRUE(sheet->Create());
  ASSERT_EQ(sheet->GetPageCount(), 3);
  for (int i = 0; i < sheet->GetPageCount(); ++i) {
    sheet->SetActivePage(i);
    ExpectEveryVisibleControlRendered(*sheet->GetPage(i));
  }
  // The third page, index 2, shows the sub-band unit, which AlignQtEnv has set in the radio image;
  // without a unit the name could not be relied on.
  EXPECT_FALSE(sheet->GetPage(2)->GetDlgItemText(IDC_SUB_BAND_NAME).empty());
  sheet->DestroyWindow();
}

// The measuring dialogs and sliders, each made as its opener makes it.
struct DialogKind {
  const char* name;
  // A factory and not a window: the parameters are built when the suite is set up, before a
  // fixture has created the application, the host or the engine.
  std::function<std::unique_ptr<Window>()> make;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test beside the one AlignRender already has.
class AlignDialogRender : public AlignRender, public ::testing::WithParamInterface<DialogKind> {};

TEST_P(AlignDialogRender, RendersEveryControl) {
  std::unique_ptr<Window> dlg = GetParam().make();
  ASSERT_TRUE(dlg->Create());
  ExpectEveryVisibleControlRendered(*dlg);
  dlg->DestroyWindow();
}

template <class T, class... Args>
std::function<std::unique_ptr<Window>()> Make(Args... args) {
  // Captures the arguments by value, since the function runs long after Make has returned. Each
  // call builds a new window, so Make<CAlignVco>(0) gives a fresh CAlignVco(0) every time.
  return [=] { return std::make_unique<T>(args...); };
}

INSTANTIATE_TEST_SUITE_P(Dialogs, AlignDialogRender,
                         ::testing::Values(DialogKind{"Vco", Make<CAlignVco>(0)},
                                           DialogKind{"SubVco", Make<CAlignSubVco>(0)},
                                           DialogKind{"RxSens", Make<CAlignRxSens1>(1)},
                                           DialogKind{"SubRxSens", Make<CAlignSubRxSens1>(4)},
                                           DialogKind{"RxSensResult", Make<CAlignRxSens2>(0)},
                                           DialogKind{"SubRxSensResult", Make<CAlignSubRxSens2>(1)},
                                           DialogKind{"SquelchSetting", Make<CAlignNoiseSql1>(2)},
                                           DialogKind{"SquelchMeasure", Make<CAlignNoiseSql2>(2)},
                                           DialogKind{"BatterySetting", Make<CAlignBatt1>(0)},
                                           DialogKind{"BatteryMeasure", Make<CAlignBatt2>(0)},
                                           DialogKind{"Slider", Make<CAlignSlider>()},
                                           DialogKind{"FineSlider", Make<CAlignFineSlider>()}),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(AlignRender, ChFineShowsItsListsValuesAndStatusBar) {
  CAlignChFine screen;
  ASSERT_TRUE(screen.Create());
  // Waits for the read that starts on opening to end, so the lists and values are checked in their
  // settled state.
  ASSERT_TRUE(ProcessUntil([&] { return !screen.Busy(); }));
  ExpectEveryVisibleControlRendered(screen);
  WindowView* view = host.ViewOf(screen);
  ASSERT_NE(view, nullptr);
  EXPECT_NE(view->StatusBar(), nullptr);
  auto* channels = qobject_cast<QComboBox*>(view->WidgetFor(IDC_FINE_CHANNEL));
  ASSERT_NE(channels, nullptr);
  // The combo box must hold as many entries as the screen's own list, so an entry added to one and
  // not the other is caught.
  EXPECT_EQ(channels->count(), screen.Item(IDC_FINE_CHANNEL).GetCount());
  QWidget* testTone = view->WidgetFor(IDC_FINE_TEST_TONE);
  // The test tone control may have no widget at all or a hidden one; only a widget that is not
  // hidden fails.
  EXPECT_TRUE(!testTone || testTone->isHidden());
  screen.DestroyWindow();
}

// A screen with neither a parent nor a caption in its template opens
// centred over the main window, titled, and with its title bar on the
// screen, whatever small popup is active at the top of the screen then.
TEST_F(AlignRender, ChFineOpensCentredOverTheMainWindowWithACaption) {
  MainWindow window;
  host.SetMainWindow(&window);
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  window.setGeometry(screen.left() + 40, screen.top() + 30, 700, 560);
  window.show();
  Window notice(IDD_BUSY_NOTICE);
  ASSERT_TRUE(notice.Create());
  QWidget* popup = host.TopWidget(notice);
  ASSERT_NE(popup, nullptr);
  popup->move(screen.topLeft());
  popup->show();
  popup->activateWindow();
  // The popup must really be the active window before CH Fine opens, or the test would not cover
  // the case of centring over the wrong window.
  ASSERT_TRUE(ProcessUntil([&] { return QApplication::activeWindow() == popup; }));
  CAlignChFine fine;
  QRect fineFrame, main;
  QString title;
  bool seen = false;
  // DoModal does not return until the dialog ends, so the checks are queued first and run from the
  // event loop while the dialog is open.
  QTimer::singleShot(0, [&] {
    ASSERT_TRUE(ProcessUntil(
        [&] { return !fine.Busy() && host.TopWidget(fine) && host.TopWidget(fine)->isVisible(); }));
    QWidget* top = host.TopWidget(fine);
    // The frames and the title are copied while the dialog is still up, and compared after DoModal
    // has returned.
    fineFrame = top->frameGeometry();
    main = window.frameGeometry();
    title = top->windowTitle();
    seen = true;
    fine.EndDialog(IDCANCEL);
  });
  fine.DoModal();
  notice.DestroyWindow();
  // Had the queued function not finished, both rectangles could still be empty with equal centres,
  // and the distance check below would pass on nothing.
  ASSERT_TRUE(seen);
  EXPECT_EQ(title, QStringLiteral("CH Fine Alignment"));
  EXPECT_TRUE(screen.contains(fineFrame.topLeft())) << fineFrame.x() << "," << fineFrame.y();
  // The distance is the sum of the offsets across and down: 2 and 2 pass, 3 and 2 fail. The slack
  // leaves room for rounding when a frame is halved.
  EXPECT_LE((fineFrame.center() - main.center()).manhattanLength(), 4)
      << fineFrame.center().x() << "," << fineFrame.center().y() << " over " << main.center().x()
      << "," << main.center().y();
}
}  // namespace
