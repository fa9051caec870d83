#include "qt/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTime>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cstring>

#include "MenuTemplate.h"
#include "dialogs/000_framework.h"
#include "menus/128_mainframe.h"
#include "platform/Messages.h"
#include "platform/StringTable.h"
#include "platform/Window.h"
#include "qt/LockKeys.h"
#include "qt/PromptPane.h"
#include "qt/QtText.h"

namespace {
QLabel* AddPane(QStatusBar* bar, const QString& sizing) {
  auto* label = new QLabel(bar);
  label->setAlignment(Qt::AlignCenter);
  label->setMinimumWidth(label->fontMetrics().horizontalAdvance(sizing) + 8);
  bar->addPermanentWidget(label);
  return label;
}

// Line n (from 0) of a "status\ntooltip" string of the command.
QString PromptLine(unsigned id, int n) {
  const QStringList lines = QString::fromLatin1(LoadStr(id).c_str()).split(QLatin1Char('\n'));
  return n < lines.size() ? lines[n] : QString();
}

// Pictures the style has none of, 16 x 16: '#' outline, 'w' paper, 'g' grey,
// 'G' green, 'b' brown, '.' clear. A printer:
const char* const kPrinterArt[16] = {
    "................", "....########....", "....#wwwwww#....", "....#w####w#....",
    "....#wwwwww#....", "..############..", ".#gggggggggggg#.", ".#gggggggggGGg#.",
    ".#gggggggggggg#.", ".##############.", ".#g#wwwwwwww#g#.", "...#w######w#...",
    "...#wwwwwwww#...", "...#w####www#...", "...##########...", "................",
};

// Copy: a page laid over another.
const char* const kCopyArt[16] = {
    "................", ".########.......", ".#wwwwww#.......", ".#w####w#.......",
    ".#wwwwww#.......", ".#w############.", ".#wwww#wwwwwww#.", ".#w####w#####w#.",
    ".#wwww#wwwwwww#.", ".#wwww#w#####w#.", ".######wwwwwww#.", "......#w#####w#.",
    "......#wwwwwww#.", "......#wwwwwww#.", "......#########.", "................",
};

// Paste: a page on a clipboard, 'b' its board.
const char* const kPasteArt[16] = {
    "................", "...######.......", ".###gggg###.....", ".#b######b#.....",
    ".#bbbbbbbb#.....", ".#bbbbbbbb#.....", ".#bbbb#########.", ".#bbbb#wwwwwww#.",
    ".#bbbb#w#####w#.", ".#bbbb#wwwwwww#.", ".#bbbb#w#####w#.", ".#bbbb#wwwwwww#.",
    ".#bbbb#w#####w#.", ".#bbbb#wwwwwww#.", ".######wwwwwww#.", "......#########.",
};

QIcon ArtIcon(const char* const* art) {
  QImage image(16, 16, QImage::Format_ARGB32);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const char c = art[y][x];
      image.setPixel(x, y,
                     c == '#'   ? qRgb(0, 0, 0)
                     : c == 'w' ? qRgb(255, 255, 255)
                     : c == 'g' ? qRgb(192, 192, 192)
                     : c == 'G' ? qRgb(0, 160, 0)
                     : c == 'b' ? qRgb(160, 96, 32)
                                : qRgba(0, 0, 0, 0));
    }
  return QIcon(QPixmap::fromImage(image));
}

// The style's picture at the toolbar's size: the whole icon would decode
// every size it has at once.
QIcon ToolIcon(const QWidget* w, QStyle::StandardPixmap sp) {
  const QPixmap picture = w->style()->standardPixmap(sp, nullptr, w);
  if (picture.isNull() || picture.size() == QSize(16, 16)) return QIcon(picture);
  return QIcon(picture.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// The toolbar buttons and their pictures (command id 0: a gap); a button
// with art of its own draws that.
struct ToolButton {
  unsigned id;
  QStyle::StandardPixmap icon;
  const char* text;
  const char* const* art = nullptr;
};
const ToolButton kToolButtons[] = {
    {ID_FILE_NEW, QStyle::SP_FileIcon, "New"},
    {ID_FILE_OPEN, QStyle::SP_DialogOpenButton, "Open"},
    {ID_FILE_SAVE, QStyle::SP_DialogSaveButton, "Save"},
    {0, QStyle::SP_CustomBase, ""},
    {ID_EDIT_COPY, QStyle::SP_CustomBase, "Copy", kCopyArt},
    {ID_EDIT_PASTE, QStyle::SP_CustomBase, "Paste", kPasteArt},
    {0, QStyle::SP_CustomBase, ""},
    {ID_FILE_PRINT, QStyle::SP_CustomBase, "Print", kPrinterArt},
    {0, QStyle::SP_CustomBase, ""},
    {ID_TOOL_UPLOAD, QStyle::SP_ArrowUp, "Upload"},
    {ID_TOOL_DOWNLOAD, QStyle::SP_ArrowDown, "Download"},
    {0, QStyle::SP_CustomBase, ""},
    {ID_ABOUT, QStyle::SP_MessageBoxInformation, "About"},
};
// F1: help on the current grid column (Shift+F1 is not offered).
struct Accelerator {
  unsigned id;
  const char* keys;
};
const Accelerator kAccelerators[] = {{ID_HELP, "F1"}};
}  // namespace

MainWindow::MainWindow(QWidget* parent, const std::function<void()>& beforeFirstText)
    : QMainWindow(parent) {
  setMinimumSize(kMinWidth, kMinHeight);
  if (const MenuTemplate* menu = FindMenuTemplate(kMainFrameMenu)) BuildMenus(*menu);
  BuildToolBar();
  menuBar()->installEventFilter(this);  // Esc out of the menus
  // Keys of the frame that no menu entry shows.
  for (const Accelerator& a : kAccelerators) {
    QAction* action = MakeAction(a.id, QString(), this);
    action->setShortcut(QKeySequence::fromString(QString::fromLatin1(a.keys)));
    addAction(action);
    hiddenActions_.push_back(action);
  }

  if (beforeFirstText) beforeFirstText();
  QStatusBar* bar = statusBar();
  message_ = new PromptPane(bar);
  bar->addWidget(message_, 1);
  caps_ = AddPane(bar, QStringLiteral("CAP"));
  num_ = AddPane(bar, QStringLiteral("NUM"));
  scroll_ = AddPane(bar, QStringLiteral("SCRL"));
  clock_ = AddPane(bar, QStringLiteral(" 00:00"));
  clock_->setText(QStringLiteral("00:00"));
  ShowIdleMessage();

  auto* timer = new QTimer(this);
  connect(timer, &QTimer::timeout, this, &MainWindow::Tick);
  timer->start(1000);
  Tick();
}

QAction* MainWindow::MakeAction(unsigned id, const QString& text, QObject* parent) {
  auto* action = new QAction(text, parent);
  action->setData(id);
  action->setStatusTip(PromptLine(id, 0));
  connect(action, &QAction::triggered, this, [this, id] { Command(id); });
  connect(action, &QAction::hovered, this, [this, id] {
    // The frame words the prompt (it says when a command is not available).
    if (frame_) {
      frame_->SendMessage(WM_SETMESSAGESTRING, id);
      return;
    }
    const QString prompt = PromptLine(id, 0);
    if (!prompt.isEmpty()) SetMessage(prompt);
  });
  return action;
}

// The menu bar gets its titles now; each menu's entries are made when it
// first opens (or when every command is asked for). Entries that carry an
// accelerator are made at once, on the window, so their keys work from the
// start.
void MainWindow::BuildMenus(const MenuTemplate& menu) {
  menu_ = &menu;
  itemActions_.assign(std::size_t(menu.entryCount), nullptr);
  for (int i = 0; i < menu.entryCount; ++i) {
    const MenuEntry& e = menu.entries[i];
    if (e.kind == MenuEntryKind::Item && e.text && std::strchr(e.text, '\t')) {
      QAction* action = MakeItem(i, this);
      addAction(action);
    }
  }
  for (int i = 0; i < menu.entryCount; i = EndOfEntry(i))
    if (menu.entries[i].kind == MenuEntryKind::Popup) AddPopup(menuBar(), nullptr, i);
}

// Past entry i: past its whole popup when it opens one.
int MainWindow::EndOfEntry(int i) const {
  if (menu_->entries[i].kind != MenuEntryKind::Popup) return i + 1;
  int depth = 0;
  for (; i < menu_->entryCount; ++i) {
    const MenuEntryKind kind = menu_->entries[i].kind;
    if (kind == MenuEntryKind::Popup) ++depth;
    if (kind == MenuEntryKind::End && --depth == 0) return i + 1;
  }
  return i;
}

void MainWindow::AddPopup(QMenuBar* bar, QMenu* parent, int popup) {
  const QString text = QString::fromLatin1(menu_->entries[popup].text);
  QMenu* sub = bar ? bar->addMenu(text) : parent->addMenu(text);
  connect(sub, &QMenu::aboutToShow, this, [this, sub] {
    FillMenu(sub);
    UpdateActions(sub->actions());
  });
  connect(sub, &QMenu::aboutToHide, this, &MainWindow::ShowIdleMessage);
  sub->installEventFilter(this);  // hovering disabled entries
  unfilled_.push_back({sub, popup});
}

QAction* MainWindow::MakeItem(int i, QObject* parent) {
  const MenuEntry& e = menu_->entries[i];
  const QString text = QString::fromLatin1(e.text ? e.text : "");
  const qsizetype tab = text.indexOf(QLatin1Char('\t'));
  QAction* action = MakeAction(unsigned(e.id), tab < 0 ? text : text.left(tab), parent);
  if (tab >= 0) action->setShortcut(QKeySequence::fromString(text.mid(tab + 1)));
  itemActions_[std::size_t(i)] = action;
  return action;
}

void MainWindow::FillMenu(QMenu* menu) {
  const auto it = std::find_if(unfilled_.begin(), unfilled_.end(),
                               [menu](const Unfilled& u) { return u.menu == menu; });
  if (it == unfilled_.end()) return;
  const int popup = it->popup;
  unfilled_.erase(it);
  const int end = EndOfEntry(popup) - 1;  // the popup's own End
  for (int i = popup + 1; i < end; i = EndOfEntry(i)) {
    switch (menu_->entries[i].kind) {
      case MenuEntryKind::Popup:
        AddPopup(nullptr, menu, i);
        break;
      case MenuEntryKind::Separator:
        menu->addSeparator();
        break;
      case MenuEntryKind::Item: {
        QAction* action = itemActions_[std::size_t(i)];
        menu->addAction(action ? action : MakeItem(i, menu));
        break;
      }
      case MenuEntryKind::End:
        break;
    }
  }
}

void MainWindow::FillAllMenus() {
  while (!unfilled_.empty()) FillMenu(unfilled_.front().menu);
}

QList<QAction*> MainWindow::CommandActions() {
  FillAllMenus();
  QList<QAction*> made;
  for (QAction* a : itemActions_)
    if (a) made.push_back(a);
  return made;
}

void MainWindow::BuildToolBar() {
  toolBar_ = addToolBar(QStringLiteral("Standard"));
  toolBar_->setObjectName(QStringLiteral("toolbar"));
  toolBar_->setIconSize(QSize(16, 16));
  for (const ToolButton& b : kToolButtons) {
    if (b.id == 0) {
      toolBar_->addSeparator();
      continue;
    }
    QAction* action = MakeAction(b.id, QString::fromLatin1(b.text), toolBar_);
    action->setIcon(b.art ? ArtIcon(b.art) : ToolIcon(this, b.icon));
    toolBar_->addAction(action);
    toolActions_.push_back(action);
    // Qt hovers no disabled button: its prompt is asked for on entering.
    if (QWidget* button = toolBar_->widgetForAction(action)) button->installEventFilter(this);
  }
}

QAction* MainWindow::ActionFor(unsigned id) {
  for (QAction* a : CommandActions() + toolActions_ + hiddenActions_)
    if (a->data().toUInt() == id) return a;
  return nullptr;
}

bool MainWindow::IsAccelerator(const QKeySequence& keys) const {
  for (QAction* a : itemActions_)
    if (a && !a->shortcut().isEmpty() && a->shortcut().matches(keys) == QKeySequence::ExactMatch)
      return true;
  return false;
}

QString MainWindow::ToolTipFor(unsigned id, bool enabled) const {
  QString tip = PromptLine(id, 1);
  for (const ToolButton& b : kToolButtons)
    if (b.id == id && tip.isEmpty()) tip = QString::fromLatin1(b.text);
  if (enabled) return tip;
  return QString::fromLatin1(LoadStr(IDS_NOT_AVAILABLE).c_str()).replace(QStringLiteral("%1"), tip);
}

// Qt hovers no disabled menu entry: the prompt of one under the mouse says
// why it is disabled all the same.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == menuBar() && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
    QTimer::singleShot(0, this, &MainWindow::LeaveMenus);
  if ((event->type() == QEvent::Enter || event->type() == QEvent::Leave) && frame_)
    if (auto* button = qobject_cast<QToolButton*>(watched); button && button->defaultAction()) {
      if (event->type() == QEvent::Leave)
        ShowIdleMessage();
      else
        frame_->SendMessage(WM_SETMESSAGESTRING, button->defaultAction()->data().toUInt());
    }
  if (event->type() == QEvent::MouseMove && frame_)
    if (auto* menu = qobject_cast<QMenu*>(watched)) {
      const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
      if (QAction* a = menu->actionAt(at); a && !a->isEnabled() && !a->menu() && a->data().toUInt())
        frame_->SendMessage(WM_SETMESSAGESTRING, a->data().toUInt());
    }
  return QMainWindow::eventFilter(watched, event);
}

// The frame words every prompt in its message pane (with why a command is
// disabled): Qt's own status tips, which would be laid over that pane with
// the bare prompt, are not shown.
bool MainWindow::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip) return true;
  return QMainWindow::event(event);
}

void MainWindow::ActivateMenus() {
  const QList<QAction*> menus = menuBar()->actions();
  if (menus.isEmpty()) return;
  if (QWidget* f = QApplication::focusWidget(); f && f != menuBar()) keysBeforeMenus_ = f;
  menuBar()->setFocus(Qt::MenuBarFocusReason);
  menuBar()->setActiveAction(menus.front());
}

// The menus were left: the control that had the keys before F10 has them again.
void MainWindow::LeaveMenus() {
  if (!menuBar()->hasFocus() || menuBar()->activeAction()) return;
  if (keysBeforeMenus_ && keysBeforeMenus_->isVisible())
    keysBeforeMenus_->setFocus(Qt::MenuBarFocusReason);
  keysBeforeMenus_.clear();
}

void MainWindow::UpdateActions(const QList<QAction*>& actions) {
  for (QAction* a : actions) {
    const unsigned id = a->data().toUInt();
    if (id == 0 || a->menu()) continue;
    CmdUI cmd;
    cmd.id = int(id);
    cmd.enabled = frame_ != nullptr;
    if (frame_) frame_->OnUpdateCmdUI(cmd);
    a->setEnabled(cmd.enabled);
    if (toolActions_.contains(a)) a->setToolTip(ToolTipFor(id, cmd.enabled));
    a->setCheckable(cmd.check != 0 || a->isCheckable());
    a->setChecked(cmd.check != 0);
    if (cmd.textSet) {
      // An entry whose text the frame empties (an unused recent file) hides.
      a->setText(QtText::Mixed(cmd.text));  // a recent file's name is UTF-8
      a->setVisible(!cmd.text.empty());
    }
  }
}

void MainWindow::Command(unsigned id) {
  if (frame_) frame_->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
  QTimer::singleShot(0, this, &MainWindow::LeaveMenus);
}

void MainWindow::AttachFrame(Window* frame) {
  frame_ = frame;
  if (frame_) setWindowTitle(QtText::Mixed(frame_->GetWindowText()));
  UpdateActions(toolActions_);
  UpdateActions(hiddenActions_);
  TellFrameSize();
}

void MainWindow::SetForm(QWidget* form) {
  form_ = form;
  setCentralWidget(form);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FitFrame();
  TellFrameSize();
}

void MainWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  FitFrame();
}

void MainWindow::FitFrame() {
  if (placedOuter_.isEmpty() || isMaximized() || isFullScreen()) return;
  const QSize frame = frameGeometry().size() - geometry().size();
  if (frame == fittedFrame_) return;
  fittedFrame_ = frame;
  resize(placedOuter_ - frame);
  // Sized for the real frame: later sizes are the user's.
  if (!frame.isNull()) placedOuter_ = QSize();
}

// The frame keeps the outer size for the settings file.
void MainWindow::TellFrameSize() {
  if (!frame_) return;
  const QSize outer = frameGeometry().size();
  frame_->SendMessage(
      WM_SIZE, 0,
      static_cast<LPARAM>(MAKEWPARAM(unsigned(outer.width()), unsigned(outer.height()))));
}

QString MainWindow::ClockText(int hour, int minute) {
  return QStringLiteral(" %1:%2").arg(hour).arg(minute, 2, 10, QLatin1Char('0'));
}

void MainWindow::Tick() {
  // The clock pane's own update when the frame gives one, else the time.
  CmdUI clock;
  clock.id = int(kClockPaneId);
  if (frame_) frame_->OnUpdateCmdUI(clock);
  const QTime now = QTime::currentTime();
  clock_->setText(clock.textSet ? QString::fromLatin1(clock.text.c_str())
                                : ClockText(now.hour(), now.minute()));
  const LockKeys s = LockKeys::Read();
  caps_->setText(s.caps ? QStringLiteral("CAP") : QString());
  num_->setText(s.num ? QStringLiteral("NUM") : QString());
  scroll_->setText(s.scroll ? QStringLiteral("SCRL") : QString());
  UpdateActions(toolActions_);
  UpdateActions(hiddenActions_);
}

void MainWindow::ShowIdleMessage() {
  if (frame_) {
    frame_->SendMessage(WM_SETMESSAGESTRING, IDS_IDLE_PROMPT);
    return;
  }
  std::string idle;
  SetMessage(LoadString(IDS_IDLE_PROMPT, idle) ? QString::fromLatin1(idle.c_str()) : QString());
}

void MainWindow::SetMessage(const QString& text) { message_->SetPrompt(text); }
QString MainWindow::Message() const { return message_->Prompt(); }
QString MainWindow::ClockPaneText() const { return clock_->text(); }

void MainWindow::PlaceOnScreen(int outerWidth, int outerHeight) {
  const QSize outer(std::max(outerWidth, kMinWidth), std::max(outerHeight, kMinHeight));
  placedOuter_ = outer;
  fittedFrame_ = QSize(-1, -1);
  // Some window systems know the frame once the window exists, others only
  // once it is mapped: the client is sized again when the frame shows up,
  // or each start would grow the window by its frame.
  winId();
  FitFrame();
  if (QScreen* screen = this->screen()) {
    const QRect avail = screen->availableGeometry();
    move(avail.center() - QPoint(outer.width() / 2, outer.height() / 2));
  }
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The frame decides (it may ask to save); it destroys itself to close.
  if (frame_) {
    frame_->SendMessage(WM_CLOSE);
    // The frame destroyed itself (and detached): the window closes now.
    if (frame_) {
      event->ignore();
      return;
    }
  }
  event->accept();
}
