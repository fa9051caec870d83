#include <gtest/gtest.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <functional>
#include <memory>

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
#include "dialogs/700_align.h"
#include "model/DataFolders.h"
#include "model/RadioImage.h"
#include "model/SubBandUnit.h"
#include "platform/PropertySheet.h"
#include "qt/PaneBar.h"
#include "qt/QtHost.h"
#include "qt/WindowView.h"

namespace {
// The alignment screens render from their templates under the Qt host, on
// an engine that talks to a scripted radio: every visible control with its
// widget, whatever the screen filled in shown by it.
class AlignRender : public ::testing::Test {
 protected:
  AlignRender() {
    DataFolders::SetProgramDirectory(dir.Path());
    doc.CreateDefaultModel(0, 0, 1);
    fsetSubBandUnit(RadioImage, 1);
    engine.SetServicePort(&port);
    engine.LoadFromImage(RadioImage);
    AlignEngine = &engine;
  }
  ~AlignRender() override {
    AlignEngine = nullptr;
    doc.FreeModel();
  }

  // Runs Qt's events until done holds (generous: a loaded machine).
  static bool ProcessUntil(const std::function<bool()>& done) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < 20000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
  }
  void ExpectEveryVisibleControlRendered(Window& w) {
    WindowView* view = host.ViewOf(w);
    ASSERT_NE(view, nullptr) << w.TemplateId();
    for (const ControlState& c : w.Controls()) {
      if (c.visible) {
        EXPECT_NE(view->WidgetFor(c.id), nullptr) << w.TemplateId() << " " << c.id;
      }
    }
  }

  QApplication& app = TestApp();
  QtHost host;
  TempDir dir;
  DocumentHost frame;
  CKM31Doc doc{frame};
  FakeServicePort port;
  CAlignEngine engine;
};

TEST_F(AlignRender, TheSheetRendersItsThreePages) {
  auto sheet = MakeAlignmentSheet();
  ASSERT_TRUE(sheet->Create());
  ASSERT_EQ(sheet->GetPageCount(), 3);
  for (int i = 0; i < sheet->GetPageCount(); ++i) {
    sheet->SetActivePage(i);
    ExpectEveryVisibleControlRendered(*sheet->GetPage(i));
  }
  EXPECT_FALSE(sheet->GetPage(2)->GetDlgItemText(IDC_SUB_BAND_NAME).empty());
  sheet->DestroyWindow();
}

// The measuring dialogs and sliders, each made as its opener makes it.
struct DialogKind {
  const char* name;
  std::function<std::unique_ptr<Window>()> make;
};

class AlignDialogRender : public AlignRender, public ::testing::WithParamInterface<DialogKind> {};

TEST_P(AlignDialogRender, RendersEveryControl) {
  std::unique_ptr<Window> dlg = GetParam().make();
  ASSERT_TRUE(dlg->Create());
  ExpectEveryVisibleControlRendered(*dlg);
  dlg->DestroyWindow();
}

template <class T, class... Args>
std::function<std::unique_ptr<Window>()> Make(Args... args) {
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
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AlignRender, ChFineShowsItsListsValuesAndStatusBar) {
  CAlignChFine screen;
  ASSERT_TRUE(screen.Create());
  ASSERT_TRUE(ProcessUntil([&] { return !screen.Busy(); }));
  ExpectEveryVisibleControlRendered(screen);
  WindowView* view = host.ViewOf(screen);
  ASSERT_NE(view, nullptr);
  EXPECT_NE(view->StatusBar(), nullptr);
  auto* channels = qobject_cast<QComboBox*>(view->WidgetFor(IDC_FINE_CHANNEL));
  ASSERT_NE(channels, nullptr);
  EXPECT_EQ(channels->count(), screen.Item(IDC_FINE_CHANNEL).GetCount());
  QWidget* testTone = view->WidgetFor(IDC_FINE_TEST_TONE);
  EXPECT_TRUE(!testTone || testTone->isHidden());
  screen.DestroyWindow();
}
}  // namespace
