#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>

#include "AlignQtEnv.h"
#include "FakeServicePort.h"
#include "Inc/GridPromptScreen.h"
#include "Inc/SignalGrid.h"
#include "MenuTemplate.h"
#include "QtTestApp.h"
#include "ResStrings.h"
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
#include "channel/CKM31View.h"
#include "dialogs/000_framework.h"
#include "model/DataFolders.h"
#include "model/DisplayTexts.h"
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"
#include "model/SubBandUnit.h"
#include "platform/PropertySheet.h"
#include "platform/StringTable.h"
#include "qt/MainWindow.h"
#include "qt/PaneBar.h"
#include "qt/PhraseWrap.h"
#include "qt/PromptPane.h"
#include "qt/QtHost.h"
#include "qt/WindowView.h"
#include "serial/ComPortList.h"

namespace {
class FrameWindow : public Window {
 public:
  WindowKind Kind() const override { return WindowKind::Frame; }
};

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
  if (auto* combo = qobject_cast<QComboBox*>(w)) {
    if (combo->isEditable() || combo->currentText().isEmpty()) return false;
    QStyleOptionComboBox opt;
    opt.initFrom(combo);
    out.text = combo->currentText();
    out.room = combo->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                              QStyle::SC_ComboBoxEditField, combo);
    out.need = fm.size(0, out.text);
    return true;
  }
  return false;
}

// A text shown only in part: cut with an ellipsis, or wider or taller
// than its room.
bool Cut(const TextRoom& t) {
  return t.text.contains(QChar(0x2026)) || t.need.width() > t.room.width() ||
         t.need.height() > t.room.height();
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
    if (t.text.contains(QChar(0x2026))) out << what << " is cut";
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

// The smallest size a text may shrink to, of its own, and still read well.
constexpr qreal kReadable = 0.85;

// " is shown at N points" when w shows text smaller than that against base.
std::string ShownSmall(const QWidget* w, const QFont& base) {
  const qreal size = w->font().pointSizeF();
  if (size >= kReadable * base.pointSizeF() - 0.01) return {};
  return "\" is shown at " + std::to_string(size) + " points";
}

// The controls of a window that show their text smaller than that.
std::string TextsShownSmall(QtHost& host, Window& window) {
  std::string out;
  QWidget* container = host.ViewOf(window)->Container();
  for (QWidget* w : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    TextRoom t;
    if (w->isHidden() || !RoomOf(w, t)) continue;
    if (const std::string small = ShownSmall(w, container->font()); !small.empty())
      out += "\n  \"" + t.text.toStdString() + small;
  }
  return out;
}

using Maker = std::function<std::unique_ptr<Window>(ScreenRun&)>;
// Shows each value the window's fields can hold, calling check after each.
using Values = std::function<void(Window&, const std::function<void()>& check)>;
struct FitCase {
  std::string name;
  Maker make;
  Values values = {};
  bool mainWindow = false;  // the main window's form, its frame the parent
};

void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

template <class T, class... Args>
Maker Make(Args... args) {
  return [=](ScreenRun&) { return std::make_unique<T>(args...); };
}

// Every text the channel view's header can show: each band, product type,
// cable and the print-to-file printer, the longest type code and firmware.
void HeaderValues(Window& view, const std::function<void()>& check) {
  std::vector<std::pair<int, std::string>> values{
      {CKM31View::kTypeCodeId, "K20N010000"},   {CKM31View::kFirmwareId, "655.35"},
      {CKM31View::kBandId, "VHF 1.25kHz"},      {CKM31View::kBandId, "VHF Lo 1.25kHz"},
      {CKM31View::kPortId, "/dev/ttyS0"},       {CKM31View::kPrinterId, "Print to File (PDF)"},
      {CKM31View::kPrinterId, "LaserJet-P1102"}};
  for (const char* band : VocabSpan(VocabBandNames)) values.push_back({CKM31View::kBandId, band});
  for (int cable = 0; cable <= 4; ++cable)
    values.push_back({CKM31View::kPortId, PortDisplayText("/dev/ttyUSB0", cable)});
  for (const auto& [id, text] : values) {
    view.SetDlgItemText(id, text);
    check();
  }
  const int products = view.Item(CKM31View::kProductListId).GetCount();
  for (int i = 0; i < products; ++i) {
    view.Item(CKM31View::kProductListId).SetCurSel(i);
    check();
  }
}

// A prompt's first line, its number or name filled in.
std::string PromptLine(unsigned id) {
  std::string prompt = LoadStr(id);
  prompt = prompt.substr(0, prompt.find('\n'));
  for (auto at = prompt.find('%'); at != std::string::npos; at = prompt.find('%', at))
    prompt.replace(at, 2, "GROUP-16");
  return prompt;
}

// Every prompt a window can show: those of its fields and of its grid's
// columns or current cell.
std::vector<std::string> StatusPrompts(Window& w) {
  std::vector<unsigned> ids;
  for (const ControlState& c : w.Controls())
    if (c.id > 0) ids.push_back(static_cast<unsigned>(c.id));
  if (auto* g = dynamic_cast<SignalGridScreen*>(&w))
    for (long col = 0; col < g->Cells().Grid().GetCols(); ++col)
      ids.push_back(g->Cells().PromptOf(col));
  if (auto* g = dynamic_cast<GridPromptScreen*>(&w)) ids.push_back(g->CurrentPrompt());
  std::vector<std::string> prompts;
  for (unsigned id : ids)
    if (std::string prompt = PromptLine(id); !prompt.empty()) prompts.push_back(prompt);
  return prompts;
}

// What the main window's message pane can show: every command's prompt,
// also with each reason why it is not offered.
std::vector<std::string> MessagePrompts() {
  std::vector<std::string> reasons{"%1"}, prompts{LoadStr(IDS_IDLE_PROMPT)};
  int count = 0;
  const ResStringEntry* all = AllResStrings(count);
  for (int i = 0; i < count; ++i)
    if (std::string(all[i].text).starts_with("%1 (")) reasons.push_back(all[i].text);
  const MenuTemplate* menu = FindMenuTemplate(kMainFrameMenu);
  for (int i = 0; menu && i < menu->entryCount; ++i) {
    const MenuEntry& e = menu->entries[i];
    if (e.kind != MenuEntryKind::Item || e.id == 0) continue;
    std::string prompt = LoadStr(static_cast<unsigned>(e.id));
    prompt = prompt.empty() && e.text ? std::string(e.text) : prompt.substr(0, prompt.find('\n'));
    for (const std::string& reason : reasons) prompts.push_back(FormatInserts(reason, prompt));
  }
  return prompts;
}

// A prompt pane shows its whole prompt, at the bar's own size or little
// smaller, on at most two lines, broken between phrases (those a line can
// hold).
std::string PromptMisfit(PromptPane* pane, const QString& prompt) {
  const QStringList lines = pane->Lines();
  std::string broken;
  for (const QString& phrase : PhraseWrap::Phrases(prompt)) {
    const bool whole = std::any_of(lines.begin(), lines.end(),
                                   [&](const QString& line) { return line.contains(phrase); });
    if (!whole && pane->fontMetrics().horizontalAdvance(phrase) <= pane->contentsRect().width())
      broken += "\n  prompt \"" + prompt.toStdString() + "\" breaks \"" + phrase.toStdString() +
                "\": " + lines.join(QStringLiteral(" | ")).toStdString();
  }
  if (lines.size() > 2)
    broken += "\n  prompt \"" + prompt.toStdString() + "\" takes " + std::to_string(lines.size()) +
              " lines";
  if (!broken.empty()) return broken;
  TextRoom t;
  if (!RoomOf(pane, t)) return "\n  prompt \"" + prompt.toStdString() + "\" is not shown";
  if (t.text != prompt || Cut(t))
    return "\n  prompt \"" + prompt.toStdString() + "\" is cut (needs " +
           std::to_string(t.need.width()) + "x" + std::to_string(t.need.height()) + " in " +
           std::to_string(t.room.width()) + "x" + std::to_string(t.room.height()) + ")";
  // Smaller only a little, in a pane too narrow for two lines.
  if (const std::string small = ShownSmall(pane, pane->parentWidget()->font()); !small.empty())
    return "\n  prompt \"" + prompt.toStdString() + small;
  return {};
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
  cases.push_back({"MainWindow",
                   [](ScreenRun& run) -> std::unique_ptr<Window> {
                     return std::make_unique<CKM31View>(run.frame);
                   },
                   HeaderValues, true});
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
  // The main window at its smallest size, its frame the form's parent.
  std::optional<MainWindow> main;
  FrameWindow mainFrame;
  if (GetParam().mainWindow) {
    main.emplace();
    host.SetMainWindow(&*main);
    main->resize(MainWindow::kMinWidth, MainWindow::kMinHeight);
    ASSERT_TRUE(mainFrame.Create());
    run.frame = &mainFrame;
  }
  std::unique_ptr<Window> screen = GetParam().make(run);
  ASSERT_TRUE(screen->Create());
  if (main) {
    // The frame shows its form once the window is up.
    screen->ShowWindow(true);
    main->show();
  }
  ASSERT_TRUE(Settled(screen.get()));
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
  if (GetParam().values) {
    GetParam().values(*screen, [&] {
      QCoreApplication::processEvents();
      misfits += TextsThatDoNotFit(host, *screen);
      misfits += TextsShownSmall(host, *screen);
    });
  }
  // Every prompt of the screen's fields and grids, in its status bar as
  // wide as the window.
  WindowView* top = host.ViewOf(*screen);
  if (top && top->StatusBar()) {
    host.TopWidget(*screen)->show();
    PromptPane* pane = top->StatusBar()->findChild<PromptPane*>();
    ASSERT_NE(pane, nullptr);
    std::vector<std::string> prompts;
    for (Window* w : windows) {
      const std::vector<std::string> own = StatusPrompts(*w);
      prompts.insert(prompts.end(), own.begin(), own.end());
    }
    for (const std::string& prompt : prompts) {
      screen->SetStatusText(0, prompt);
      QCoreApplication::processEvents();
      misfits += PromptMisfit(pane, QString::fromLatin1(prompt.c_str()));
    }
  }
  if (main) {
    PromptPane* pane = main->statusBar()->findChild<PromptPane*>();
    ASSERT_NE(pane, nullptr);
    for (const std::string& prompt : MessagePrompts()) {
      main->SetMessage(QString::fromLatin1(prompt.c_str()));
      QCoreApplication::processEvents();
      misfits += PromptMisfit(pane, QString::fromLatin1(prompt.c_str()));
    }
  }
  EXPECT_EQ(misfits, "");
  screen->DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Screens, TextFit, ::testing::ValuesIn(AllCases()),
                         [](const auto& tp) { return tp.param.name; });
}  // namespace
