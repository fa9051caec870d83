#include "qt/QtHost.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include "DialogTemplate.h"
#include "model/ShellGlobals.h"
#include "platform/MessageBox.h"
#include "platform/PropertyPage.h"
#include "platform/PropertySheet.h"
#include "platform/UiMessageQueue.h"
#include "platform/Window.h"
#include "qt/HelpViewer.h"
#include "qt/MainWindow.h"
#include "qt/PaneBar.h"
#include "qt/PrintSupport.h"
#include "qt/QtKeys.h"
#include "qt/QtText.h"
#include "qt/RenderedDialog.h"
#include "qt/WindowView.h"

namespace {
QString Latin1(const std::string& s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }

// A caption may hold a file name (UTF-8).
QString Caption(Window& w) { return QtText::Mixed(w.GetWindowText()); }

// A file name or folder from the program (UTF-8).
QString FileName(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The save dialog asks before it creates a file, as it asks before it
// replaces one.
class SaveFileDialog : public QFileDialog {
 public:
  SaveFileDialog(QWidget* parent, bool createPrompt)
      : QFileDialog(parent), createPrompt_(createPrompt) {}

  void accept() override {
    const QStringList files = selectedFiles();
    if (createPrompt_ && acceptMode() == AcceptSave && !files.isEmpty()) {
      const QFileInfo info(files.front());
      if (!info.exists() &&
          QMessageBox::question(
              this, windowTitle(),
              tr("%1 does not exist.\nDo you want to create it?").arg(info.fileName()),
              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
        return;
    }
    QFileDialog::accept();
  }

 private:
  bool createPrompt_;
};

// "Data Files (*.K31;*.K31h)|*.K31;*.K31h|All Files (*.*)|*.*||" -> Qt's
// name filters; the patterns are matched without case.
QStringList NameFilters(const std::string& filter) {
  QStringList parts = Latin1(filter).split(QLatin1Char('|'));
  QStringList out;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].isEmpty()) break;
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    QString name = parts[i];
    const qsizetype paren = name.indexOf(QLatin1Char('('));
    if (paren > 0) name = name.left(paren).trimmed();
    out << QStringLiteral("%1 (%2)").arg(name, patterns);
  }
  return out;
}
}  // namespace

QtHost::QtHost() {
  SetHost(this);
  qApp->installEventFilter(this);
}

QtHost::~QtHost() {
  qApp->removeEventFilter(this);
  if (TheHost() == this) SetHost(nullptr);
  for (auto& [w, r] : windows_)
    if (r.top && r.top != main_) delete r.top;
}

void QtHost::SetMainWindow(MainWindow* window) { main_ = window; }
MainWindow* QtHost::TheMainWindow() const { return main_.data(); }

QtHost::Rendered* QtHost::Find(Window& w) const {
  auto it = windows_.find(&w);
  return it == windows_.end() ? nullptr : const_cast<Rendered*>(&it->second);
}

QWidget* QtHost::TopWidget(Window& w) const {
  Rendered* r = Find(w);
  return r ? r->top.data() : nullptr;
}

WindowView* QtHost::ViewOf(Window& w) const {
  Rendered* r = Find(w);
  return r ? r->view.get() : nullptr;
}

QString QtHost::HelpFilePath() const {
  // Where the program found its help file (beside it, else the install's
  // data folder); before the start, beside the program.
  if (!::HelpFilePath.empty()) return FileName(::HelpFilePath);
  return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("KM31WIN.chm"));
}

QWidget* QtHost::ParentWidget(Window& w) const {
  for (Window* p = w.GetParent(); p; p = p->GetParent())
    if (Rendered* r = Find(*p); r && r->top) return r->top->window();
  // A window without a parent belongs to the modal window in front, else
  // to the main window; never to a passing popup (a busy notice) that goes
  // before it does and would take it along.
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) return modal;
  if (main_ && main_->isVisible()) return main_.data();
  return OwnerWindow();
}

QWidget* QtHost::OwnerWindow() const {
  // A window that was destroyed is hidden at once but deleted later: it
  // may still be the active one, and a box over it would go with it.
  QWidget* active = QApplication::activeWindow();
  return active && active->isVisible() ? active : main_.data();
}

// --- Building ---------------------------------------------------------------

void QtHost::WindowCreated(Window& w) {
  if (Find(w)) return;
  Rendered& r = windows_[&w];
  switch (w.Kind()) {
    case WindowKind::Frame:
      BuildFrame(w, r);
      break;
    case WindowKind::Sheet:
      BuildSheet(w, r);
      break;
    case WindowKind::Page:
      BuildPage(w, r);
      break;
    case WindowKind::Dialog:
      BuildDialog(w, r);
      break;
  }
}

void QtHost::BuildDialog(Window& w, Rendered& r) {
  const DialogTemplate* t = w.Template();
  Window* parent = w.GetParent();
  // A form inside the frame (the channel view) fills the main window.
  if (t && (t->style & DS_CHILD) && parent && parent->Kind() == WindowKind::Frame && main_) {
    r.body = new QWidget(main_);
    r.top = r.body;
    r.view = std::make_unique<WindowView>(w, r.body);
    r.view->Build();
    main_->SetForm(r.body);
    return;
  }
  auto* dialog = new RenderedDialog(w, ParentWidget(w));
  if (t && (t->style & DS_NOSYSMENU))
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* layout = new QVBoxLayout(dialog);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  r.top = dialog;
  r.body = new QWidget(dialog);
  layout->addWidget(r.body);
  r.view = std::make_unique<WindowView>(w, r.body);
  r.body->setFixedSize(r.view->ContentSize());
  r.view->Build();
  dialog->setWindowTitle(Caption(w));
  SyncStatusBar(w);
  // A modal window shows in its loop, once, already modal.
  if (w.IsWindowVisible() && !w.IsModal()) dialog->show();
}

void QtHost::BuildSheet(Window& w, Rendered& r) {
  auto* dialog = new RenderedDialog(w, ParentWidget(w));
  auto* layout = new QVBoxLayout(dialog);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->setContentsMargins(6, 6, 6, 0);
  r.top = dialog;
  r.body = new QWidget(dialog);
  r.view = std::make_unique<WindowView>(w, r.body);
  r.view->Build();
  // The tabs are a control of the sheet drawn above the pages; they take
  // the sheet's font from the dialog.
  r.tabs = qobject_cast<QTabBar*>(r.view->WidgetFor(PropertySheet::kTabControlId));
  dialog->setFont(r.view->DialogFont());
  if (r.tabs) layout->addWidget(r.tabs);
  r.stack = new QStackedWidget(dialog);
  layout->addWidget(r.stack);
  layout->addWidget(r.body);
  // The sheet's own buttons sit in a row under the pages, right-aligned.
  auto* row = new QHBoxLayout(r.body);
  row->setContentsMargins(0, 6, 0, 6);
  row->addStretch(1);
  for (auto& c : w.Controls())
    if (QWidget* button = r.view->WidgetFor(c.id); button && c.kind == ControlKind::Button) {
      button->setMinimumWidth(r.view->Units().X(c.cx));
      row->addWidget(button);
    }
  dialog->setWindowTitle(Caption(w));
  if (auto* sheet = dynamic_cast<PropertySheet*>(&w)) {
    for (int i = 0; i < sheet->GetPageCount(); ++i) {
      PropertyPage* page = sheet->GetPage(i);
      auto* holder = new QWidget(r.stack);
      if (FindDialogTemplate(page->TemplateId()))
        holder->setFixedSize(WindowView(*page, holder).ContentSize());
      r.stack->addWidget(holder);
    }
    // Pages made before the sheet was drawn move into their places.
    for (int i = 0; i < sheet->GetPageCount(); ++i)
      if (Find(*sheet->GetPage(i))) PlacePage(w, *sheet->GetPage(i));
  }
  SyncSheet(w);
  SyncStatusBar(w);
  // A modal window shows in its loop, once, already modal.
  if (w.IsWindowVisible() && !w.IsModal()) dialog->show();
}

void QtHost::BuildPage(Window& w, Rendered& r) {
  r.body = new QWidget();
  r.top = r.body;
  r.view = std::make_unique<WindowView>(w, r.body);
  r.body->setFixedSize(r.view->ContentSize());
  r.view->Build();
  if (Window* sheet = w.GetParent(); sheet && Find(*sheet)) PlacePage(*sheet, w);
}

void QtHost::PlacePage(Window& sheetWindow, Window& page) {
  Rendered* s = Find(sheetWindow);
  Rendered* p = Find(page);
  auto* sheet = dynamic_cast<PropertySheet*>(&sheetWindow);
  if (!s || !p || !s->stack || !sheet) return;
  for (int i = 0; i < sheet->GetPageCount(); ++i) {
    if (sheet->GetPage(i) != &page) continue;
    QWidget* holder = s->stack->widget(i);
    p->body->setParent(holder);
    p->body->move(0, 0);
    p->body->show();
  }
}

void QtHost::BuildFrame(Window& w, Rendered& r) {
  if (!main_) return;
  r.top = main_;
  r.body = main_;
  main_->AttachFrame(&w);
}

void QtHost::SyncSheet(Window& w) {
  Rendered* r = Find(w);
  auto* sheet = dynamic_cast<PropertySheet*>(&w);
  if (!r || !r->stack || !sheet) return;
  r->stack->setCurrentIndex(sheet->GetActiveIndex());
}

void QtHost::SyncStatusBar(Window& w) {
  Rendered* r = Find(w);
  if (!r) return;
  // The frame's message pane (prompts may name a file: UTF-8).
  if (w.Kind() == WindowKind::Frame) {
    if (main_ && w.StatusPaneCount() > 0) main_->SetMessage(QtText::Mixed(w.StatusText(0)));
    return;
  }
  if (!r->view) return;
  if (w.Kind() == WindowKind::Page || !w.HasStatusBar()) return;
  if (!r->view->StatusBar()) {
    // The bar goes under everything else and the window grows by its height.
    PaneBar* bar = r->view->EnsureStatusBar(r->top);
    if (auto* layout = qobject_cast<QVBoxLayout*>(r->top->layout())) {
      // A plain dialog's layout has no margins, so that its controls keep
      // their template places: its bar keeps the last pane clear of the
      // window's side itself, as Qt's bar keeps the first and the bottom.
      if (layout->contentsMargins().isNull()) bar->setContentsMargins(0, 0, 2, 0);
      layout->addWidget(bar);
    }
  }
  r->view->SyncStatusBar();
}

void QtHost::WindowDestroyed(Window& w) {
  auto it = windows_.find(&w);
  if (it == windows_.end()) return;
  Rendered r = std::move(it->second);
  windows_.erase(it);
  if (r.loop) r.loop->quit();
  if (w.Kind() == WindowKind::Frame) {
    // The frame is gone: the program ends with its window.
    if (main_) {
      main_->AttachFrame(nullptr);
      main_->close();
    }
    return;
  }
  if (r.view) r.view->Detach();
  if (r.top) {
    const bool hadKeys = r.top->isActiveWindow() && r.top->isWindow();
    r.top->hide();
    r.top->deleteLater();
    // A modeless window (the busy notice) hands the keys to the one under it.
    if (hadKeys && !r.loop) GiveKeysBack(r.top->parentWidget());
  }
  r.view.reset();
}

// --- Changes -------------------------------------------------------------------

void QtHost::WindowChanged(Window& w, int ctrlId, Change what) {
  Rendered* r = Find(w);
  if (!r) {
    if (what == Change::Created) WindowCreated(w);
    return;
  }
  switch (what) {
    case Change::Created:
    case Change::ControlAdded:
      if (r->view) r->view->Build();
      break;
    case Change::Destroyed:
      WindowDestroyed(w);
      break;
    case Change::Shown:
      if (w.Kind() == WindowKind::Page) {
        if (Window* sheet = w.GetParent()) SyncSheet(*sheet);
      } else if (w.Kind() != WindowKind::Frame && r->top) {
        if (w.IsWindowVisible() && w.IsModal() && !r->top->isVisible()) PlaceModal(*r->top);
        r->top->setVisible(w.IsWindowVisible());
        if (w.IsWindowVisible()) SyncFocus(w);
      }
      break;
    case Change::Caption:
      if (w.Kind() == WindowKind::Frame && main_)
        main_->setWindowTitle(Caption(w));
      else if (w.Kind() != WindowKind::Page && r->top)
        r->top->setWindowTitle(Caption(w));
      break;
    case Change::Focus:
      SyncFocus(w);
      break;
    case Change::StatusBar:
      SyncStatusBar(w);
      break;
    case Change::ActivePage:
      SyncSheet(w);
      break;
    case Change::Ended:
      if (r->loop) r->loop->quit();
      break;
    case Change::Look:
      if (ctrlId == 0) {
        if (r->view && w.Kind() != WindowKind::Frame) r->view->ApplyWindowFont();
        if (r->tabs && r->view && r->top) r->top->setFont(r->view->DialogFont());
        break;
      }
      [[fallthrough]];
    default:
      if (r->view && ctrlId != 0) r->view->SyncControl(ctrlId);
      break;
  }
}

void QtHost::SyncFocus(Window& w) {
  Window* owner = w.Top()->FocusOwner();
  if (!owner) return;
  Rendered* r = Find(*owner);
  if (!r || !r->view) return;
  QWidget* widget = r->view->WidgetFor(owner->GetFocus());
  // A window not shown yet keeps the control as the one to focus when it
  // shows (the channel grid at start-up).
  if (!widget || widget->hasFocus()) return;
  ++syncingFocus_;
  widget->setFocus(Qt::OtherFocusReason);
  // The platform moves the focus from the keyboard: every control draws
  // its focus mark as it would after Tab.
  widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
  widget->update();
  --syncingFocus_;
}

// After a modal window the one under it takes the keys back, whatever the
// window manager does on its own; in the main window, the form's focused
// control (the grid).
void QtHost::GiveKeysBack(QWidget* owner) {
  keysOwner_ = owner ? owner->window() : nullptr;
  keysBackUntil_.setRemainingTime(kKeysBackWatchMs);
  ActivateKeysOwner();
}

// A window manager may still give the focus to no window after that (the
// closed window's unmapping handled after our activation): while the watch
// lasts, a program window that loses activation with none taking over
// gets it back.
void QtHost::ActivateKeysOwner() {
  QWidget* target = QApplication::activeModalWidget();
  if (!target || !target->isVisible()) target = keysOwner_;
  if (!target || !target->isVisible()) target = main_.data();
  if (target && target->isVisible()) {
    target->activateWindow();
    // The window system still counts it as focused; only the widgets lost it.
    if (!QApplication::activeWindow() && QGuiApplication::focusWindow() == target->windowHandle())
      QApplication::setActiveWindow(target);
  }
  SyncFormFocus();
}

void QtHost::SyncFormFocus() {
  for (auto& [w, r] : windows_)
    if (main_ && r.top && r.top == r.body && r.top->parentWidget() == main_.data()) SyncFocus(*w);
}

// --- Modal loops ------------------------------------------------------------------

// Modality is taken only as a window shows, and a window hidden and shown
// again may never be mapped by a busy window manager: a modal window is
// placed and made modal before its one show.
void QtHost::PlaceModal(QWidget& top) {
  top.setWindowModality(Qt::ApplicationModal);
  QWidget* parent = top.parentWidget();
  if (!parent) return;
  top.adjustSize();
  // Centred over its owner, and wholly on that screen where it fits: the
  // title bar is never above the screen's top edge.
  QPoint at = parent->window()->geometry().center() - QPoint(top.width() / 2, top.height() / 2);
  if (QScreen* screen = parent->window()->screen()) {
    const QRect room = screen->availableGeometry();
    const QSize frame = top.frameGeometry().size().expandedTo(top.size());
    at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - frame.width())));
    at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - frame.height())));
  }
  top.move(at);
}

int QtHost::RunModal(Window& w) {
  Rendered* r = Find(w);
  if (!r || !r->top) return w.Result();
  QPointer<QWidget> top = r->top;
  // Only a window first shown modeless and then run modally gets here
  // visible but not modal; it must go out of sight to take the modality.
  if (top->isVisible() && top->windowModality() != Qt::ApplicationModal) top->hide();
  if (!top->isVisible()) PlaceModal(*top);
  top->show();
  top->raise();
  top->activateWindow();
  SyncFocus(w);
  QEventLoop loop;
  r->loop = &loop;
  while (!w.IsEnded() && Find(w)) loop.exec(QEventLoop::DialogExec);
  if (Rendered* again = Find(w)) again->loop = nullptr;
  if (top) {
    top->hide();
    GiveKeysBack(top->parentWidget());
  }
  return w.Result();
}

void QtHost::UpdateNow(Window& w) {
  Rendered* r = Find(w);
  if (!r || !r->top) return;
  // Paint only: posted messages wait until the long operation is over.
  ++updating_;
  QPointer<QWidget> top = r->top;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  // A window just shown can be painted only once the window system has
  // exposed it; until then its frame shows what was behind it.
  if (top && top->isVisible() && !exposed_.contains(top->windowHandle())) {
    QEventLoop wait;
    waitingExpose_ = &wait;
    exposeTarget_ = top->windowHandle();
    QTimer::singleShot(kExposeWaitMs, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    waitingExpose_ = nullptr;
  }
  if (top) top->repaint();
  --updating_;
}

// --- Keys and focus -----------------------------------------------------------------

Window* QtHost::WindowOfWidget(const QWidget* widget, int& ctrlId) const {
  ctrlId = 0;
  for (const auto& [w, r] : windows_) {
    if (!r.view || !r.body) continue;
    if (r.view->ControlOf(widget, ctrlId)) return w;
  }
  for (const auto& [w, r] : windows_)
    if (r.top && w->Kind() != WindowKind::Page && r.top == widget->window() &&
        w->Kind() != WindowKind::Frame)
      return w;
  return nullptr;
}

bool QtHost::InMainWindow(const QWidget* widget) const {
  return main_ && widget && widget->window() == main_.data();
}

bool QtHost::HandleKey(QWidget* target, QKeyEvent* event) {
  int ctrlId = 0;
  Window* w = WindowOfWidget(target, ctrlId);
  if (!w) return false;
  const unsigned vk = QtKeys::VirtualKey(*event);
  const unsigned mods = QtKeys::Modifiers(event->modifiers());
  const bool frame = InMainWindow(target);
  if (vk == 0) return !frame;
  bool used = w->InputKey(vk, mods);
  if (!used) {
    if (unsigned char ch = QtKeys::Character(*event)) used = w->InputChar(ch, mods) || !frame;
  }
  // In the frame an unused key still reaches the menus; dialogs keep all.
  return used || !frame;
}

bool QtHost::HandleResize(QObject* watched) {
  for (const auto& [w, r] : windows_) {
    if (!r.body || r.body != watched || r.top != r.body || w->Kind() != WindowKind::Dialog ||
        !w->GetParent() || w->GetParent()->Kind() != WindowKind::Frame)
      continue;
    w->SendMessage(WM_SIZE, 0, MAKELPARAM(r.body->width(), r.body->height()));
    return true;
  }
  return false;
}

bool QtHost::HandleContextMenu(QWidget* widget, QContextMenuEvent* event) {
  if (!widget || widget->window()->windowType() == Qt::Popup) return false;
  int ctrlId = 0;
  Window* w = WindowOfWidget(widget, ctrlId);
  if (!w || ctrlId == 0) return false;
  WindowView* view = ViewOf(*w);
  if (!view || !view->Container()) return false;
  const QPoint at = view->Container()->mapFromGlobal(event->globalPos());
  w->InputContextMenu(ctrlId, at.x(), at.y());
  return true;
}

int QtHost::PopupMenu(const PopupMenuRequest& request) {
  QWidget* anchor = nullptr;
  if (request.owner) {
    if (WindowView* view = ViewOf(*request.owner)) anchor = view->Container();
  }
  QMenu menu(anchor ? anchor : OwnerWindow());
  for (const PopupMenuItem& item : request.items) {
    if (item.id == 0) {
      menu.addSeparator();
      continue;
    }
    QAction* a = menu.addAction(QString::fromLatin1(item.text.c_str()));
    a->setData(item.id);
  }
  const QPoint at =
      anchor ? anchor->mapToGlobal(QPoint(request.x, request.y)) : QPoint(request.x, request.y);
  QAction* chosen = menu.exec(at);
  return chosen ? chosen->data().toInt() : 0;
}

PixelRect QtHost::MapDialogRect(const Window& w, const PixelRect& u) {
  WindowView* view = ViewOf(const_cast<Window&>(w));
  if (!view) return Host::MapDialogRect(w, u);
  const QRect r = view->Units().ToPixels(u.x, u.y, u.cx, u.cy);
  return {r.x(), r.y(), r.width(), r.height()};
}

bool QtHost::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::WindowDeactivate && !keysBackUntil_.hasExpired() && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->isWindow()) {
    QTimer::singleShot(0, this, [this] {
      if (!QApplication::activeWindow() && !keysBackUntil_.hasExpired()) ActivateKeysOwner();
    });
    return false;
  }
  if (type == QEvent::Expose || type == QEvent::Hide) {
    if (auto* window = qobject_cast<QWindow*>(watched)) {
      if (type == QEvent::Expose && window->isExposed())
        exposed_.insert(window);
      else
        exposed_.remove(window);
      if (waitingExpose_ && window == exposeTarget_ && window->isExposed()) waitingExpose_->quit();
    }
    return false;
  }
  if (type == QEvent::Resize) {
    HandleResize(watched);
    return false;
  }
  if (type == QEvent::ContextMenu)
    return HandleContextMenu(qobject_cast<QWidget*>(watched),
                             static_cast<QContextMenuEvent*>(event));
  if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride &&
      type != QEvent::FocusIn)
    return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  // A combo's open list is Qt's own until it closes.
  if (!widget || (widget->window()->windowType() == Qt::Popup)) return false;
  if (type == QEvent::FocusIn) {
    auto reason = static_cast<QFocusEvent*>(event)->reason();
    if (syncingFocus_ || (reason != Qt::MouseFocusReason && reason != Qt::TabFocusReason &&
                          reason != Qt::BacktabFocusReason && reason != Qt::ShortcutFocusReason))
      return false;
    int ctrlId = 0;
    if (Window* w = WindowOfWidget(widget, ctrlId); w && ctrlId != 0 && w->GetFocus() != ctrlId)
      w->InputFocus(ctrlId);
    return false;
  }
  int ctrlId = 0;
  Window* w = WindowOfWidget(widget, ctrlId);
  if (!w) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  // The frame's form (the channel view) and its controls live in the main
  // window: its menu keys and accelerators work wherever the focus is.
  const bool frame = InMainWindow(widget);
  if (type == QEvent::ShortcutOverride) {
    // Not even an entry field may keep them (Ctrl+C, Ctrl+V): the frame's
    // commands know the cell editor.
    if (frame && ((key->modifiers() & Qt::AltModifier) ||
                  (main_ && main_->IsAccelerator(QKeySequence(key->keyCombination()))))) {
      event->ignore();
      return true;
    }
    event->accept();
    return true;
  }
  if (type == QEvent::KeyRelease) return !frame;
  if (frame && key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier && main_) {
    main_->ActivateMenus();
    return true;
  }
  return HandleKey(widget, key);
}

// --- Boxes, files, clipboard, help ------------------------------------------------

void QtHost::ReportMisuse(const std::string& what) { qWarning("KM31Win: %s", what.c_str()); }

int QtHost::MessageBox(const std::string& text, unsigned flags, unsigned helpContext, unsigned,
                       const std::string& caption) {
  QWidget* parent = OwnerWindow();
  QMessageBox box(parent);
  box.setWindowTitle(caption.empty() ? QApplication::applicationDisplayName()
                                     : QtText::Mixed(caption));
  box.setTextFormat(Qt::PlainText);  // a file name is never markup
  box.setText(QtText::Mixed(text));
  switch (flags & MB_ICONMASK) {
    case MB_ICONSTOP:
      box.setIcon(QMessageBox::Critical);
      break;
    case MB_ICONQUESTION:
      box.setIcon(QMessageBox::Question);
      break;
    case MB_ICONEXCLAMATION:
      box.setIcon(QMessageBox::Warning);
      break;
    case MB_ICONINFORMATION:
      box.setIcon(QMessageBox::Information);
      break;
    default:
      break;
  }
  struct Choice {
    QMessageBox::StandardButton button;
    int result;
  };
  std::vector<Choice> choices;
  switch (flags & MB_TYPEMASK) {
    case MB_OKCANCEL:
      choices = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
      break;
    case MB_YESNOCANCEL:
      choices = {
          {QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
      break;
    case MB_YESNO:
      choices = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
      break;
    default:
      choices = {{QMessageBox::Ok, IDOK}};
      break;
  }
  for (const Choice& c : choices) box.addButton(c.button);
  box.setDefaultButton(choices.front().button);
  if (helpContext != 0) {
    // F1 in the box opens its help topic, the box stays; no button is added
    // that the call did not ask for.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), &box);
    connect(f1, &QShortcut::activated, this, [this, helpContext] { ShowHelp(helpContext); });
  }
  box.exec();
  GiveKeysBack(parent);
  for (const Choice& c : choices)
    if (box.clickedButton() == box.button(c.button)) return c.result;
  // Closed by Esc or the close box: Cancel where there is one, else No / OK.
  for (int fallback : {IDCANCEL, IDNO, IDOK})
    for (const Choice& c : choices)
      if (c.result == fallback) return c.result;
  return IDOK;
}

// The folder of the current file, else the last one a file was chosen in.
QString QtHost::StartFolder() const {
  const QFileInfo current(FileName(CurrentFilePath));
  if (!CurrentFilePath.empty() && current.isAbsolute() && current.absoluteDir().exists())
    return current.absolutePath();
  return lastFolder_;
}

bool QtHost::FileDialog(FileDialogRequest& request) {
  QWidget* parent = OwnerWindow();
  SaveFileDialog dialog(parent, !request.open && request.createPrompt);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(request.open && request.fileMustExist ? QFileDialog::ExistingFile
                                                           : QFileDialog::AnyFile);
  if (!request.open && !request.overwritePrompt)
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (!request.title.empty()) dialog.setWindowTitle(Latin1(request.title));
  const QStringList filters = NameFilters(request.filter);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  if (!request.defaultExt.empty()) dialog.setDefaultSuffix(Latin1(request.defaultExt));
  const QString folder = !request.initialDir.empty() ? FileName(request.initialDir) : StartFolder();
  if (!folder.isEmpty()) dialog.setDirectory(folder);
  if (!request.fileName.empty()) dialog.selectFile(FileName(request.fileName));
  const bool chose = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  GiveKeysBack(parent);
  if (!chose) return false;
  const QString chosen = dialog.selectedFiles().front();
  lastFolder_ = QFileInfo(chosen).absolutePath();
  request.fileName = QDir::toNativeSeparators(chosen).toStdString();
  return true;
}

void QtHost::SetClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->setText(Latin1(text));
}

std::string QtHost::GetClipboardText() {
  return QGuiApplication::clipboard()->text().toLatin1().toStdString();
}

void QtHost::Beep(unsigned) { QApplication::beep(); }

void QtHost::ShowHelp(unsigned context) {
  if (!help_) help_ = std::make_unique<HelpViewer>();
  QWidget* owner = OwnerWindow();
  help_->ShowContext(HelpFilePath(), context, owner);
}

void QtHost::OpenUrl(const std::string& url) {
  QDesktopServices::openUrl(QUrl::fromUserInput(Latin1(url)));
}

// --- Printing -----------------------------------------------------------------------

PrintSupport* QtHost::Printing() {
  if (!printing_ && printingError_.isEmpty()) {
    const QString path = printModulePath_.isEmpty() ? PrintSupport::ModulePath() : printModulePath_;
    printing_ = PrintSupport::Load(path, printingError_);
    if (!printing_ && printingError_.isEmpty()) printingError_ = path;
  }
  return printing_.get();
}

PrintSupport* QtHost::PrintingForCommand() {
  if (PrintSupport* printing = Printing()) return printing;
  MessageBox("Printing is not available: the print support could not be loaded.\n" +
                 printingError_.toStdString(),
             MB_OK | MB_ICONEXCLAMATION, 0, 0, {});
  return nullptr;
}

bool QtHost::Print(PrintJob& job, PrintMode mode, const std::string& pdfPath) {
  PrintSupport* printing = PrintingForCommand();
  if (!printing) return false;
  QWidget* parent = OwnerWindow();
  switch (mode) {
    case PrintMode::Print:
      return printing->PrintWithDialog(job, parent);
    case PrintMode::Preview:
      return printing->Preview(job, parent);
    case PrintMode::Pdf:
      return printing->PrintToPdf(FileName(pdfPath), job);
  }
  return false;
}

bool QtHost::PrintSetup() {
  PrintSupport* printing = PrintingForCommand();
  return printing && printing->Setup(OwnerWindow());
}

std::string QtHost::DefaultPrinterName() {
  // A print command has loaded the print support already.
  if (printerDeferred_ && !printing_) return {};
  PrintSupport* printing = Printing();
  return printing ? printing->PrinterName() : std::string();
}

// --- Posted messages ------------------------------------------------------------------

void QtHost::WakeUp() {
  if (pumpQueued_.exchange(true)) return;
  // Called by name: the call is made and run inside Qt, whose queue orders
  // the worker's post before the pump (a functor Qt would carry unseen).
  QMetaObject::invokeMethod(this, "PumpQueued", Qt::QueuedConnection);
}

void QtHost::PumpQueued() {
  pumpQueued_ = false;
  if (updating_) {
    // Not while a window is painted in the middle of a long step; ask
    // again in a moment rather than spin.
    QTimer::singleShot(10, this, [this] { WakeUp(); });
    return;
  }
  PumpPostedMessages();
}
