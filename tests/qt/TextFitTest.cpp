#include <gtest/gtest.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <functional>
#include <memory>
#include <sstream>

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
#include "app/AllScreens.h"
#include "app/CKM31Doc.h"
#include "app/DocumentHost.h"
#include "model/DataFolders.h"
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"
#include "model/SubBandUnit.h"
#include "platform/PropertySheet.h"
#include "platform/StringTable.h"
#include "qt/PaneBar.h"
#include "qt/QtHost.h"
#include "qt/WindowView.h"

namespace {
// What a control's text needs against the room its control draws it in.
struct TextRoom {
  QString text;
  QRect room;
  QSize need;
};

// Measured here with the style's own rectangles, apart from the renderer.
bool RoomOf(QWidget* w, TextRoom& out) {
  const QFontMetrics fm = w->fontMetrics();
  if (auto* label = qobject_cast<QLabel*>(w)) {
    if (label->text().isEmpty()) return false;
    int flags = int(label->alignment());
    if (label->wordWrap()) flags |= Qt::TextWordWrap;
    if (label->buddy()) flags |= Qt::TextShowMnemonic;
    out.text = label->text();
    out.room = label->contentsRect();
    out.need = fm.boundingRect(out.room, flags, out.text).size();
    return true;
  }
  if (auto* box = qobject_cast<QGroupBox*>(w)) {
    if (box->title().isEmpty()) return false;
    QStyleOptionGroupBox opt;
    opt.initFrom(box);
    opt.text = box->title();
    opt.lineWidth = 1;
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    opt.textAlignment = box->alignment();
    const QRect label =
        box->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
    out.text = box->title();
    // The title sits in the top edge, inside the frame's left and right lines.
    out.room = QRect(label.left(), 0, box->width() - 2 * label.left(), box->height());
    out.need = fm.size(Qt::TextShowMnemonic, out.text);
    return true;
  }
  if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    if (button->text().isEmpty()) return false;
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(w)) contents = QStyle::SE_CheckBoxContents;
    if (qobject_cast<QRadioButton*>(w)) contents = QStyle::SE_RadioButtonContents;
    out.text = button->text();
    out.room = button->style()->subElementRect(contents, &opt, button);
    out.need = fm.size(Qt::TextShowMnemonic, out.text);
    return true;
  }
  return false;
}

// The controls of a rendered window whose text is wider or taller than
// the rectangle it is drawn in, or that draw their text over another control.
std::string TextsThatDoNotFit(QtHost& host, Window& window) {
  std::ostringstream out;
  WindowView* view = host.ViewOf(window);
  if (!view) return "no view of window " + std::to_string(window.TemplateId());
  const auto controls = view->Container()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (QWidget* w : controls) {
    TextRoom t;
    if (w->isHidden() || !RoomOf(w, t)) continue;
    const std::string what = "\n  template " + std::to_string(window.TemplateId()) + ": \"" +
                             t.text.toStdString() + "\" (" + w->metaObject()->className() + ")";
    if (t.need.width() > t.room.width() || t.need.height() > t.room.height())
      out << what << " needs " << t.need.width() << "x" << t.need.height() << " in "
          << t.room.width() << "x" << t.room.height();
    // Only a template places controls; the host lays out the rest.
    if (qobject_cast<QGroupBox*>(w) || !window.Template()) continue;
    const QRect ink(w->mapToParent(t.room.topLeft()), t.need.boundedTo(t.room.size()));
    for (QWidget* other : controls) {
      if (other == w || other->isHidden()) continue;
      // A control in a group box stays within the box's frame, under its title.
      if (auto* box = qobject_cast<QGroupBox*>(other)) {
        const int title = box->title().isEmpty() ? 1 : box->fontMetrics().height();
        const QRect inside = box->geometry().adjusted(1, title, -1, -1);
        if (other->geometry().contains(w->geometry().center()) && !inside.contains(ink))
          out << what << " spills out of group box \"" << box->title().toStdString() << "\"";
      } else if (other->geometry().intersects(ink)) {
        out << what << " covers a " << other->metaObject()->className();
      }
    }
  }
  return out.str();
}

using Maker = std::function<std::unique_ptr<Window>(ScreenRun&)>;
struct FitCase {
  std::string name;
  Maker make;
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

template <class T, class... Args>
Maker Make(Args... args) {
  return [=](ScreenRun&) { return std::make_unique<T>(args...); };
}

// Every registered settings screen and sheet, the alignment sheet, the
// measuring dialogs, the sliders and CH Fine Alignment.
std::vector<FitCase> AllCases() {
  std::vector<FitCase> cases;
  for (const ScreenKind& k : SettingsScreenKinds()) cases.push_back({k.name, k.make});
  cases.push_back({"AlignmentSheet",
                   [](ScreenRun&) -> std::unique_ptr<Window> { return MakeAlignmentSheet(); }});
  cases.push_back({"AlignVco", Make<CAlignVco>(0)});
  cases.push_back({"AlignSubVco", Make<CAlignSubVco>(0)});
  cases.push_back({"AlignRxSens", Make<CAlignRxSens1>(1)});
  cases.push_back({"AlignSubRxSens", Make<CAlignSubRxSens1>(4)});
  cases.push_back({"AlignRxSensResult", Make<CAlignRxSens2>(0)});
  cases.push_back({"AlignSubRxSensResult", Make<CAlignSubRxSens2>(1)});
  cases.push_back({"AlignSquelchSetting", Make<CAlignNoiseSql1>(2)});
  cases.push_back({"AlignSquelchMeasure", Make<CAlignNoiseSql2>(2)});
  cases.push_back({"AlignBatterySetting", Make<CAlignBatt1>(0)});
  cases.push_back({"AlignBatteryMeasure", Make<CAlignBatt2>(0)});
  cases.push_back({"AlignSlider", Make<CAlignSlider>()});
  cases.push_back({"AlignFineSlider", Make<CAlignFineSlider>()});
  cases.push_back({"ChFineAlignment", Make<CAlignChFine>()});
  return cases;
}

class TextFit : public ::testing::TestWithParam<FitCase>, protected AlignQtEnv {
 protected:
  TextFit() { DeveloperMode = 1; }
};

// At the font and size the program draws with, every static, button, check
// box, radio button and group-box title shows its whole text inside its
// rectangle, on every page.
TEST_P(TextFit, EveryControlTextFitsItsControl) {
  ScreenRun run;
  run.document = &doc;
  std::unique_ptr<Window> screen = GetParam().make(run);
  ASSERT_TRUE(screen->Create());
  if (auto* fine = dynamic_cast<CAlignChFine*>(screen.get())) {
    QElapsedTimer t;
    t.start();
    while (fine->Busy() && t.elapsed() < 20000)
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_FALSE(fine->Busy());
  }
  std::vector<Window*> windows{screen.get()};
  if (auto* sheet = dynamic_cast<PropertySheet*>(screen.get())) {
    for (int i = 0; i < sheet->GetPageCount(); ++i) {
      sheet->SetActivePage(i);
      windows.push_back(sheet->GetPage(i));
    }
  }
  QCoreApplication::processEvents();
  std::string misfits;
  for (Window* w : windows) misfits += TextsThatDoNotFit(host, *w);
  // Every prompt of the screen's fields, in its status bar as wide as the window.
  WindowView* top = host.ViewOf(*screen);
  if (top && top->StatusBar()) {
    host.TopWidget(*screen)->show();
    QLabel* pane = top->StatusBar()->findChild<QLabel*>();
    ASSERT_NE(pane, nullptr);
    for (Window* w : windows) {
      for (const ControlState& c : w->Controls()) {
        std::string prompt = LoadStr(static_cast<unsigned>(c.id));
        if (c.id <= 0 || prompt.empty() || prompt.find('%') != std::string::npos) continue;
        screen->SetStatusText(0, prompt.substr(0, prompt.find('\n')));
        QCoreApplication::processEvents();
        TextRoom t;
        if (RoomOf(pane, t) &&
            (t.need.width() > t.room.width() || t.need.height() > t.room.height()))
          misfits += "\n  prompt \"" + t.text.toStdString() + "\" is cut";
      }
    }
  }
  EXPECT_EQ(misfits, "");
  screen->DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Screens, TextFit, ::testing::ValuesIn(AllCases()),
                         [](const auto& tp) { return tp.param.name; });
}  // namespace
