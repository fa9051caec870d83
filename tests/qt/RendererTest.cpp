/*
 * Builds platform windows, sheets and controls on a QtHost and compares the Qt widgets with the
 * platform's state in both directions. Changes made through Window and Control must appear in the
 * widgets, which are found through the host's TopWidget and ViewOf, and keys, clicks and tab
 * changes sent to the widgets must come back as platform results. Widgets can be looked up only
 * while their window is created. Input for a modal window is queued with a zero timer before the
 * blocking call.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <functional>
#include <vector>

#include "DialogTemplate.h"
#include "QtTestApp.h"
#include "dialogs/000_framework.h"
#include "dialogs/600_signal.h"
#include "platform/PropertyPage.h"
#include "platform/PropertySheet.h"
#include "platform/Window.h"
#include "qt/PaneBar.h"
#include "qt/QtHost.h"
#include "qt/WindowView.h"

namespace {
// Delivers both events straight to target and returns when they are handled, so the window needs
// no real keyboard focus from the window system. A line edit inserts the event's text, not its key
// code, so typing a letter needs both arguments.
void SendKey(QWidget* target, int key, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QCoreApplication::sendEvent(target, &release);
}
}  // namespace

// The application is declared before the host because it must exist before the host makes widgets.
class Renderer : public ::testing::Test {
 protected:
  QApplication& app = TestApp();
  QtHost host;
};

TEST_F(Renderer, EveryTemplateRendersWithItsControlsAndStatusBar) {
  int count = 0;
  const DialogTemplate* all = AllDialogTemplates(count);
  ASSERT_GT(count, 0);
  for (int i = 0; i < count; ++i) {
    const DialogTemplate& t = all[i];
    // Adds the template's id to each failure in this pass, since all templates run in one test.
    SCOPED_TRACE(t.id);
    Window w(t.id);
    ASSERT_TRUE(w.Create());
    QWidget* top = host.TopWidget(w);
    WindowView* view = host.ViewOf(w);
    ASSERT_TRUE(top && view);
    // Creating a window shows it only if its template carries DS_VISIBLE.
    EXPECT_EQ(top->isVisible(), (t.style & DS_VISIBLE) != 0);
    // Taken before the status bar exists, so it is the size of the controls' area alone and the
    // base for the checks after the bar is added.
    const QSize body = view->ContentSize();
    EXPECT_GT(body.width(), 0);
    EXPECT_GT(body.height(), 0);
    for (const ControlState& c : w.Controls()) {
      QWidget* widget = view->WidgetFor(c.id);
      ASSERT_NE(widget, nullptr) << c.id;
      EXPECT_FALSE(widget->geometry().isEmpty()) << c.id;
    }
    // The bar goes below the controls: the window grows by its height.
    if (!(t.style & DS_CHILD)) {
      // Positions are kept in the order of Controls() and compared by that same order below; the
      // bar must not move a control.
      std::vector<QPoint> before;
      for (const ControlState& c : w.Controls()) before.push_back(view->WidgetFor(c.id)->pos());
      ASSERT_TRUE(w.CreateStatusBar({"", "[ Key Operation ]"}));
      w.SetStatusText(1, "<SELECT>");
      // A prompt wider than the window is cut, it does not widen the window.
      w.SetStatusText(0, std::string(300, 'W'));
      // Pending layout requests are handled and the layout activated before sizes are read,
      // otherwise the heights could still be those from before the bar.
      QCoreApplication::processEvents();
      top->layout()->activate();
      ASSERT_NE(view->StatusBar(), nullptr);
      EXPECT_EQ(view->StatusBar()->PaneText(1), QStringLiteral("<SELECT>"));
      // With a body 200 high and a bar that asks for 20, the window must be 220 high, its width
      // unchanged.
      EXPECT_EQ(top->height(), body.height() + view->StatusBar()->sizeHint().height());
      EXPECT_EQ(top->width(), body.width());
      std::size_t k = 0;
      for (const ControlState& c : w.Controls())
        EXPECT_EQ(view->WidgetFor(c.id)->pos(), before[k++]);
    }
    w.DestroyWindow();
    // After DestroyWindow the host no longer has a widget for w, so top and view must not be used
    // past this point.
    EXPECT_EQ(host.TopWidget(w), nullptr);
  }
}

TEST_F(Renderer, SheetShowsPagesAsTabs) {
  PropertySheet sheet("Two Pages");
  sheet.showApply = false;
  sheet.showHelp = false;
  // The pages are declared after the sheet, which is given only their addresses. Only the first
  // gets a title by SetTitle; the second is expected to show "About" without one.
  PropertyPage first(IDD_PASSWORD), second(IDD_ABOUT);
  first.SetTitle("First");
  sheet.AddPage(&first);
  sheet.AddPage(&second);
  ASSERT_TRUE(sheet.Create());
  auto* tabs = host.TopWidget(sheet)->findChild<QTabBar*>();
  auto* stack = host.TopWidget(sheet)->findChild<QStackedWidget*>();
  ASSERT_TRUE(tabs && stack);
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(0), QStringLiteral("First"));
  EXPECT_EQ(tabs->tabText(1), QStringLiteral("About"));
  // The page made before the sheet was drawn sits in its tab.
  EXPECT_TRUE(stack->widget(0)->isAncestorOf(host.TopWidget(first)));
  // Changing the tab on the widget must move the platform's active page as well as the stack. The
  // second page's widget is looked for only after its tab was chosen, the first one's before any
  // change.
  tabs->setCurrentIndex(1);
  EXPECT_EQ(sheet.GetActiveIndex(), 1);
  EXPECT_EQ(stack->currentIndex(), 1);
  EXPECT_TRUE(stack->widget(1)->isAncestorOf(host.TopWidget(second)));
  sheet.DestroyWindow();
}

TEST_F(Renderer, SheetTakesTheFontGivenAtItsInitialisation) {
  PropertySheet sheet("Fixed");
  PropertyPage page(IDD_PASSWORD);
  sheet.AddPage(&page);
  ASSERT_TRUE(sheet.Create());
  FontSpec fixed;
  fixed.face = "Courier New";
  fixed.points = 9;
  // Set after Create, so it has to reach widgets that already exist, here the sheet's OK button.
  sheet.SetWindowFont(fixed);
  const QFont font = host.ViewOf(sheet)->WidgetFor(IDOK)->font();
  // QFontInfo describes the font actually matched, so this holds for a substitute face too, while
  // pointSize() reads back the size requested.
  EXPECT_TRUE(QFontInfo(font).fixedPitch());
  EXPECT_EQ(font.pointSize(), 9);
  sheet.DestroyWindow();
}

TEST_F(Renderer, KeysGoThroughThePlatformChain) {
  Window w(IDD_PASSWORD);  // the entry field, OK, Cancel
  ASSERT_TRUE(w.Create());
  WindowView* view = host.ViewOf(w);
  auto* edit = qobject_cast<QLineEdit*>(view->WidgetFor(IDC_PASSWORD_ENTRY));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
  w.GotoDlgCtrl(IDC_PASSWORD_ENTRY);
  SendKey(edit, Qt::Key_A, QStringLiteral("a"));
  SendKey(edit, Qt::Key_B, QStringLiteral("b"));
  // The typed text is checked on both sides: in the platform's control and in the widget.
  EXPECT_EQ(w.GetDlgItemText(IDC_PASSWORD_ENTRY), "ab");
  EXPECT_EQ(edit->text(), QStringLiteral("ab"));
  // Esc reaches the dialog's Cancel through the platform, not QDialog.
  QTimer::singleShot(0, [&] { SendKey(view->WidgetFor(IDC_PASSWORD_ENTRY), Qt::Key_Escape); });
  EXPECT_EQ(host.RunModal(w), IDCANCEL);
  w.DestroyWindow();
}

TEST_F(Renderer, EnterOnTheFocusedOkEndsTheModalLoop) {
  Window w(IDD_PASSWORD);
  // DoModal creates the window itself, so the view is looked up inside the timer, when it exists,
  // and not before the call.
  QTimer::singleShot(0, [&] {
    w.GotoDlgCtrl(IDOK);
    SendKey(host.ViewOf(w)->WidgetFor(IDOK), Qt::Key_Return, QStringLiteral("\r"));
  });
  EXPECT_EQ(w.DoModal(), IDOK);
}

TEST_F(Renderer, ClickingTheLinkNotifiesTheOwner) {
  struct About : Window {
    About() : Window(IDD_ABOUT) {}
    int clicks = 0;
    // Counts the notification, then passes it on so that the base class still handles every
    // command.
    bool OnCommand(int id, unsigned code) override {
      if (id == IDC_ABOUT_LINK && code == STN_CLICKED) ++clicks;
      return Window::OnCommand(id, code);
    }
  } about;
  ASSERT_TRUE(about.Create());
  QWidget* link = host.ViewOf(about)->WidgetFor(IDC_ABOUT_LINK);
  // The position is local to the link and near its corner, with the global one derived from it.
  // The release reports no button held, as Qt does once the last one is up. Press and release
  // together must give one notification.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), link->mapToGlobal(QPointF(2, 2)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), link->mapToGlobal(QPointF(2, 2)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(link, &press);
  QCoreApplication::sendEvent(link, &release);
  EXPECT_EQ(about.clicks, 1);
  about.DestroyWindow();
}

TEST_F(Renderer, ModelessWindowThatEndsItselfIsHidden) {
  Window notice(IDD_BUSY_NOTICE);  // the busy notice, made modeless
  ASSERT_TRUE(notice.Create());
  notice.ShowWindow(true);
  QWidget* top = host.TopWidget(notice);
  ASSERT_TRUE(top && top->isVisible());
  // EndDialog only hides a modeless window: top stays valid for the check below, and DestroyWindow
  // is still needed.
  notice.EndDialog(IDOK);
  EXPECT_FALSE(notice.IsWindowVisible());
  EXPECT_FALSE(top->isVisible());
  notice.DestroyWindow();
}

namespace {
// A combo, a list box and a sorting combo, so that the same changes run through each kind of list.
const ControlTemplate kListControls[] = {
    {10, ControlKind::Combo, "", WS_VISIBLE | WS_TABSTOP, 10, 10, 120, 200, 0},
    {11, ControlKind::ListBox, "", WS_VISIBLE | WS_TABSTOP, 10, 30, 120, 200, 0},
    {12, ControlKind::Combo, "", WS_VISIBLE | WS_TABSTOP | CBS_SORT, 10, 50, 120, 200, 0},
};
// Kept at file scope because windows are given its address and it must outlive them.
const DialogTemplate kLists{901, "Lists", "Courier New", 8, 0, 140, 240, kListControls, 3};

// Reads the texts from the widget, whichever of the two list kinds it is; for another widget, or
// null, the result is empty.
QStringList Shown(QWidget* w) {
  QStringList out;
  if (auto* combo = qobject_cast<QComboBox*>(w))
    for (int i = 0; i < combo->count(); ++i) out << combo->itemText(i);
  if (auto* list = qobject_cast<QListWidget*>(w))
    for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

// Reads the same texts from the platform's side, as Latin-1, for comparison with Shown.
QStringList Items(Control& c) {
  QStringList out;
  for (int i = 0; i < c.GetCount(); ++i) out << QString::fromLatin1(c.GetLBText(i).c_str());
  return out;
}
}  // namespace

TEST_F(Renderer, ListWidgetsFollowEveryKindOfItemChange) {
  Window w;
  w.UseTemplate(&kLists);
  ASSERT_TRUE(w.Create());
  for (int id : {10, 11, 12}) {
    SCOPED_TRACE(id);
    Control& c = w.Item(id);
    QWidget* widget = host.ViewOf(w)->WidgetFor(id);
    // In the unsorted combo the items go Mid; Mid, Alpha; Zulu, Mid, Alpha; Zulu, Alpha; Zulu,
    // Alpha, Bravo; the selection changes none of them; then the list is emptied and holds Only.
    // The sorting combo may order them differently, which does not matter, as the widget is
    // compared with the platform's list and not with fixed texts.
    const std::vector<std::function<void()>> steps = {
        [&] { c.AddString("Mid"); },        [&] { c.AddString("Alpha"); },
        [&] { c.InsertString(0, "Zulu"); }, [&] { c.DeleteString(1); },
        [&] { c.AddString("Bravo"); },      [&] { c.SetCurSel(1); },
        [&] { c.ResetContent(); },          [&] { c.AddString("Only"); },
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
      steps[i]();
      EXPECT_EQ(Shown(widget), Items(c)) << "after step " << i;
    }
  }
  w.DestroyWindow();
}

// A combo's list is built when it first drops, not for every combo shown;
// the window's drop-down state opens and closes it.
TEST_F(Renderer, ComboListsAreBuiltWhenTheyFirstDrop) {
  Window w;
  w.UseTemplate(&kLists);
  ASSERT_TRUE(w.Create());
  w.ShowWindow(true);
  auto* combo = qobject_cast<QComboBox*>(host.ViewOf(w)->WidgetFor(10));
  ASSERT_NE(combo, nullptr);
  w.Item(10).AddString("One");
  w.Item(10).SetCurSel(0);
  // findChild looks without creating anything, whereas QComboBox::view() would itself build the
  // list and defeat the check.
  EXPECT_EQ(combo->findChild<QAbstractItemView*>(), nullptr);
  w.Item(10).ShowDropDown(true);
  auto* list = combo->findChild<QAbstractItemView*>();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isVisible());
  w.Item(10).ShowDropDown(false);
  // Closing hides the list but keeps it, so the pointer found above is still good.
  EXPECT_FALSE(list->isVisible());
  w.DestroyWindow();
}

namespace {
// At file scope because Qt's message handler is a plain function pointer and cannot carry captured
// variables.
QStringList logged;
void Capture(QtMsgType, const QMessageLogContext&, const QString& text) { logged << text; }
}  // namespace

TEST_F(Renderer, AButtonGivenAPictureShowsItInsteadOfItsText) {
  Window w(IDD_TWO_TONE_TABLE);
  ASSERT_TRUE(w.Create());
  auto* button = qobject_cast<QPushButton*>(host.ViewOf(w)->WidgetFor(IDC_COPY_BUTTON));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), QStringLiteral("&Copy"));
  EXPECT_TRUE(button->icon().isNull());
  w.Item(IDC_COPY_BUTTON).SetIcon(242);
  QCoreApplication::processEvents();
  EXPECT_FALSE(button->icon().isNull());
  // The caption moves to the tooltip, without the "&" that marks its access key.
  EXPECT_EQ(button->text(), QString());
  EXPECT_EQ(button->toolTip(), QStringLiteral("Copy"));
  w.DestroyWindow();
}

TEST_F(Renderer, MisuseGoesToTheLog) {
  Window w(IDD_PASSWORD);
  ASSERT_TRUE(w.Create());
  logged.clear();
  // The handler is process-wide. It is put back before the first assertion, since a failing ASSERT
  // leaves the test at once and would leave Capture installed.
  const QtMessageHandler previous = qInstallMessageHandler(Capture);
  // The template has no control with this id; the call must log one message naming it.
  w.Item(4711).SetWindowText("x");
  qInstallMessageHandler(previous);
  ASSERT_EQ(logged.size(), 1);
  EXPECT_TRUE(logged[0].contains(QStringLiteral("control 4711"))) << logged[0].toStdString();
  w.DestroyWindow();
}

namespace {
// What the window system was told of a window's top widget: each show with
// the modality it had then, and each hide.
class ShowRecorder : public QObject {
 public:
  // Filters the whole application, because the top widget does not exist yet when the recorder is
  // made ahead of DoModal.
  explicit ShowRecorder(Window& w) : w_(w) { qApp->installEventFilter(this); }
  ~ShowRecorder() override { qApp->removeEventFilter(this); }
  std::vector<std::string> seen;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    // The top widget is looked up anew at each event, so it is recognised from its first show;
    // events of child widgets and other windows are ignored.
    if (!widget || !widget->isWindow() || widget != TheHostTop()) return false;
    if (event->type() == QEvent::Show)
      seen.push_back(widget->windowModality() == Qt::ApplicationModal ? "show modal"
                                                                      : "show modeless");
    // The hide that follows EndDialog is expected and left out; only one while the window is still
    // running is recorded.
    if (event->type() == QEvent::Hide && !w_.IsEnded()) seen.push_back("hide");
    return false;
  }

 private:
  QWidget* TheHostTop() const {
    auto* host = static_cast<QtHost*>(TheHost());
    return host ? host->TopWidget(w_) : nullptr;
  }
  // Must outlive the recorder, which asks it at each hide.
  Window& w_;
};
}  // namespace

// Under a real window manager a hide and a show can cross: a modal window
// that is hidden and shown again to become modal may never be mapped, and
// the program then waits on a window nobody sees.
TEST_F(Renderer, AModalWindowIsShownOnceAndModalFromItsFirstShow) {
  PropertyPage page(IDD_PASSWORD);
  PropertySheet sheet("Sheet");
  sheet.AddPage(&page);
  Window dialog(IDD_PASSWORD);
  for (Window* w : {static_cast<Window*>(&sheet), &dialog}) {
    SCOPED_TRACE(w == &sheet ? "sheet" : "dialog");
    // Made before DoModal so that the very first show is recorded.
    ShowRecorder recorder(*w);
    QTimer::singleShot(0, [w] { w->EndDialog(IDOK); });
    EXPECT_EQ(w->DoModal(), IDOK);
    // Showing the window modeless, hiding it and showing it modal would leave three entries here
    // instead of one.
    EXPECT_EQ(recorder.seen, std::vector<std::string>{"show modal"});
  }
}
