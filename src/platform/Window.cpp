/*
 * Keeps the state of windows and their controls and tells a Host about changes; the Host also runs
 * the modal loop. Create builds the controls from the template, then calls OnCreateControls, the
 * host and OnInitDialog in that order. The Input functions turn user actions into focus moves,
 * state changes and messages; WindowProc offers a WM_COMMAND to the observer, then to the
 * control's handler, then to OnCommand. The focus is one record in the Top() window, shared with
 * the pages inside it. Handlers can move the focus or change controls while an action is still
 * running, which is why controls are looked up again by id.
 */
#include "platform/Window.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

#include "platform/CMSFlexGrid.h"
#include "platform/FocusChange.h"
#include "platform/Host.h"
#include "platform/PeriodicTimer.h"
#include "platform/UiMessageQueue.h"
#include "platform/WindowShared.h"

namespace window_shared {
bool IsEditKind(ControlKind k) { return k == ControlKind::Edit || k == ControlKind::ComboEdit; }

bool IsFocusable(const ControlState& c) {
  switch (c.kind) {
    case ControlKind::Static:
    case ControlKind::Group:
    case ControlKind::Progress:
    case ControlKind::End:
      return false;
    default:
      return c.visible && c.enabled;
  }
}
}  // namespace window_shared

using namespace window_shared;

namespace {
// Messages carry a handle, not a pointer: one that arrives after its window was destroyed finds no
// entry here and is dropped.
std::map<WindowHandle, Window*>& Registry() {
  static std::map<WindowHandle, Window*> windows;
  return windows;
}
// Starts at 1 because PostMessage refuses handle 0 as no window.
WindowHandle nextHandle = 1;

bool IsButtonKind(ControlKind k) {
  return k == ControlKind::Button || k == ControlKind::Check || k == ControlKind::Radio;
}

// The notification code for a focus change; 0xFFFF means that none is sent. A grid reports only
// that it gained the focus.
unsigned FocusCode(ControlKind k, bool gained) {
  switch (k) {
    case ControlKind::Edit:
      return gained ? EN_SETFOCUS : EN_KILLFOCUS;
    case ControlKind::Combo:
    case ControlKind::ComboEdit:
      return gained ? CBN_SETFOCUS : CBN_KILLFOCUS;
    case ControlKind::ListBox:
      return gained ? LBN_SETFOCUS : LBN_KILLFOCUS;
    case ControlKind::Button:
    case ControlKind::Check:
    case ControlKind::Radio:
      return gained ? BN_SETFOCUS : BN_KILLFOCUS;
    case ControlKind::Grid:
      return gained ? unsigned{NM_SETFOCUS} : 0xFFFFu;
    default:
      return 0xFFFF;
  }
}
}  // namespace

// Registered from here on, so the handle can be resolved before Create; the host hears of the
// window only in Create.
Window::Window(int templateId, Window* parent) : templateId_(templateId), parent_(parent) {
  handle_ = nextHandle++;
  Registry()[handle_] = this;
  template_ = FindDialogTemplate(templateId);
}

Window::~Window() {
  timers_.clear();
  Registry().erase(handle_);
  if (created_) {
    if (Host* h = TheHost()) h->WindowDestroyed(*this);
  }
  // A handler other than the plain one can be a screen object that lives longer than this window,
  // so its pointer back is cleared.
  for (auto& c : controls_)
    if (c.handler && c.handler != c.plain.get()) c.handler->owner_ = nullptr;
}

Window* Window::FromHandle(WindowHandle h) {
  auto it = Registry().find(h);
  return it == Registry().end() ? nullptr : it->second;
}

void Window::SetTemplate(int templateId) {
  templateId_ = templateId;
  template_ = FindDialogTemplate(templateId);
}

// Keeps only the pointer, so t must stay valid as long as the window uses it. The controls change
// at the next creation, not here.
void Window::UseTemplate(const DialogTemplate* t) {
  template_ = t;
  templateId_ = t ? t->id : 0;
}

// Only a Page climbs to its parent. A dialog that has a parent is still its own top and so keeps a
// focus record of its own.
Window* Window::Top() {
  Window* w = this;
  while (w->Kind() == WindowKind::Page && w->parent_) w = w->parent_;
  return w;
}

void Window::BuildControls() {
  // Screen objects bound to controls stay bound across a new creation.
  std::map<int, Control*> bound;
  for (auto& c : controls_)
    if (c.handler && c.handler != c.plain.get()) bound[c.id] = c.handler;
  controls_.clear();
  if (template_) {
    for (int i = 0; i < template_->controlCount; ++i) {
      ControlTemplate t = template_->controls[i];
      // The entry is copied because its help id is worked out from the whole template.
      t.helpId = ControlHelpId(*template_, t);
      AddControl(t);
    }
  }
  for (auto& [id, handler] : bound) {
    handler->owner_ = nullptr;
    handler->Subclass(*this, id);
  }
}

ControlState& Window::AddControl(const ControlTemplate& t) {
  ControlState c;
  c.id = t.id;
  c.kind = t.kind;
  c.style = t.style;
  c.x = t.x;
  c.y = t.y;
  c.cx = t.cx;
  c.cy = t.cy;
  c.helpId = t.helpId;
  c.text = t.text ? t.text : "";
  // An icon static has the icon's number as its text: "128" gives icon 128, and text that does not
  // start with a number gives 0.
  if (t.kind == ControlKind::Static && (t.style & SS_ICON)) c.icon = std::atoi(c.text.c_str());
  c.visible = (t.style & WS_VISIBLE) != 0;
  c.enabled = (t.style & WS_DISABLED) == 0;
  c.readOnly = t.kind == ControlKind::Edit && (t.style & ES_READONLY);
  // A plain handler for each control lets Item() work before a screen object is bound to it.
  c.plain = std::make_unique<Control>();
  c.plain->owner_ = this;
  c.plain->id_ = t.id;
  c.handler = c.plain.get();
  // For a grid the handler is the grid object itself, so notifications and Item() reach the same
  // object as Grid().
  if (t.kind == ControlKind::Grid) {
    c.ownGrid = std::make_unique<CMSFlexGrid>();
    c.ownGrid->owner_ = this;
    c.ownGrid->id_ = t.id;
    c.grid = c.ownGrid.get();
    c.handler = c.grid;
  }
  controls_.push_back(std::move(c));
  if (created_) Changed(t.id, Change::ControlAdded);
  return controls_.back();
}

// On a window that is already created this only takes over a parent that was passed in. A template
// that cannot be found is reported but does not stop the creation; the window then starts without
// template controls.
bool Window::Create(Window* parent) {
  if (parent) parent_ = parent;
  if (created_) return true;
  ended_ = false;
  result_ = 0;
  if (!template_ && templateId_ != 0)
    ReportMisuse(Describe() + ": no dialog template " + std::to_string(templateId_));
  BuildControls();
  if (template_) {
    caption_ = template_->caption ? template_->caption : "";
    font_.face = template_->font ? template_->font : "";
    font_.points = template_->pointSize;
  }
  // Set before OnCreateControls, so controls added there are reported one by one with
  // ControlAdded, ahead of WindowCreated. Those from the template are not, as they were built
  // before.
  created_ = true;
  visible_ = template_ && (template_->style & DS_VISIBLE);
  OnCreateControls();
  if (Host* h = TheHost()) h->WindowCreated(*this);
  // OnInitDialog can keep the default focus away in two ways: by returning false, or by moving the
  // focus itself, which raises the generation. A page sets no default focus, because the record
  // belongs to the whole top window.
  const unsigned gen = Top()->focusGeneration_;
  if (OnInitDialog() && Top()->focusGeneration_ == gen && Kind() != WindowKind::Page)
    SetDefaultFocus();
  return true;
}

// Takes the first control in template order that can have the focus and is a tab stop; without one
// the focus stays as it is.
void Window::SetDefaultFocus() {
  for (auto& c : controls_) {
    if (IsFocusable(c) && (c.style & WS_TABSTOP)) {
      GotoDlgCtrl(c.id);
      return;
    }
  }
}

void Window::OnCreateControls() {}

int Window::DoModal() {
  // Modal before it is built: the host shows it once, already modal.
  modal_ = true;
  if (!Create()) {
    modal_ = false;
    return -1;
  }
  ShowWindow(true);
  Host* h = TheHost();
  int result = IDCANCEL;
  // OnInitDialog may already have called EndDialog; then no loop is run and its result is
  // returned. Without a host nothing could end the dialog, so it counts as cancelled.
  if (h && !ended_) {
    result = h->RunModal(*this);
  } else if (ended_) {
    result = result_;
  }
  modal_ = false;
  DestroyWindow();
  return result;
}

// Records the result but destroys nothing, so the calling handler can still use the controls. For
// a modal window DoModal calls DestroyWindow once the host's loop has returned.
void Window::EndDialog(int result) {
  result_ = result;
  ended_ = true;
  Changed(0, Change::Ended);
  // A modeless window that ends itself goes out of sight at once.
  if (!modal_) ShowWindow(false);
}

void Window::DestroyWindow() {
  if (!created_) return;
  // Called while created_ is still set, so changes made in the handler still reach the host.
  OnDestroy();
  timers_.clear();
  Window* t = Top();
  // A page clears the shared record only when it holds the focus itself, so closing it leaves the
  // focus of another page alone. No kill-focus handler runs here.
  if (t->focusOwner_ == this || t == this) {
    t->focusOwner_ = nullptr;
    t->focusId_ = 0;
  }
  // Cleared before the host is told: later changes are then not reported, and the destructor does
  // not report the end a second time.
  created_ = false;
  visible_ = false;
  if (Host* h = TheHost()) h->WindowDestroyed(*this);
}

void Window::SetWindowText(const std::string& caption) {
  caption_ = caption;
  Changed(0, Change::Caption);
}

void Window::ShowWindow(bool show) {
  if (visible_ == show) return;
  visible_ = show;
  Changed(0, Change::Shown);
}

void Window::SetWindowFont(const FontSpec& font) {
  font_ = font;
  Changed(0, Change::Look);
}

void Window::UpdateWindow() {
  if (Host* h = TheHost(); h && created_) h->UpdateNow(*this);
}

std::string Window::Describe() const {
  return "window " + std::to_string(templateId_) + " \"" + caption_ + "\"";
}

void Window::ReportNoControl(int id, const char* use) const {
  ReportMisuse(Describe() + ": " + use + " of control " + std::to_string(id) +
               ", which the window does not have");
}

// Gives a reference in every case: an unknown id is reported and answered with nullControl_, so
// callers need no test.
Control& Window::Item(int id) {
  ControlState* c = FindControl(id);
  if (!c) ReportNoControl(id, "Item");
  return c && c->handler ? *c->handler : nullControl_;
}

ControlState* Window::FindControl(int id) {
  for (auto& c : controls_)
    if (c.id == id) return &c;
  return nullptr;
}

const ControlState* Window::FindControl(int id) const {
  for (auto& c : controls_)
    if (c.id == id) return &c;
  return nullptr;
}

// Unlike Item this can return nullptr, for an unknown id or a control that is no grid, so the
// result needs a test.
CMSFlexGrid* Window::Grid(int id) {
  ControlState* c = FindControl(id);
  if (!c || !c->grid) ReportNoControl(id, "Grid");
  return c ? c->grid : nullptr;
}

std::string Window::GetDlgItemText(int id) const {
  const ControlState* c = FindControl(id);
  if (!c) ReportNoControl(id, "GetDlgItemText");
  return c ? c->text : std::string();
}

void Window::SetDlgItemText(int id, const std::string& text) { Item(id).SetWindowText(text); }
void Window::CheckDlgButton(int id, int check) { Item(id).SetCheck(check); }

int Window::IsDlgButtonChecked(int id) const {
  const ControlState* c = FindControl(id);
  if (!c) ReportNoControl(id, "IsDlgButtonChecked");
  return c ? c->check : 0;
}

void Window::EnableItem(int id, bool enable) { Item(id).EnableWindow(enable); }
void Window::ShowItem(int id, bool show) { Item(id).ShowWindow(show); }

// Also 0 when the focus is in another page of the same top window.
int Window::GetFocus() const {
  const Window* t = this;
  while (t->Kind() == WindowKind::Page && t->parent_) t = t->parent_;
  return t->focusOwner_ == this ? t->focusId_ : 0;
}

Window* Window::FocusOwner() { return Top()->focusOwner_; }

void Window::GotoDlgCtrl(int id) {
  if (!FindControl(id)) return ReportNoControl(id, "GotoDlgCtrl");
  SetFocusInternal(this, id);
}

// Stores the new focus before any handler runs, then tells the old control, the new one and the
// host, in that order. A handler that moves the focus comes back in here and raises
// focusGeneration_, by which the outer call sees that it is out of date and stops. Example: the
// move from 10 to 20 is generation 5; the kill-focus handler of 10 goes back to 10 as generation
// 6; the outer call finds 6 instead of 5 and never tells 20 that it has the focus.
void Window::SetFocusInternal(Window* owner, int id) {
  Window* t = Top();
  if (t->focusOwner_ == owner && t->focusId_ == id) return;
  const FocusChangeScope scope;
  const unsigned gen = ++t->focusGeneration_;
  Window* oldOwner = t->focusOwner_;
  const int oldId = t->focusId_;
  t->focusOwner_ = owner;
  t->focusId_ = id;
  if (oldOwner) {
    if (ControlState* c = oldOwner->FindControl(oldId)) {
      if (c->handler) c->handler->OnKillFocus();
      const unsigned code = FocusCode(c->kind, false);
      if (code != 0xFFFF) oldOwner->NotifyParentCommand(oldId, code);
    }
    // A kill-focus handler that keeps the focus (a field that refuses to be
    // left) has already moved it back.
    if (t->focusGeneration_ != gen) return;
  }
  if (ControlState* c = owner ? owner->FindControl(id) : nullptr) {
    if (c->handler) c->handler->OnSetFocus();
    // The handler has passed the focus on, so the gain is no longer true and is not announced.
    if (t->focusGeneration_ != gen) return;
    const unsigned code = FocusCode(c->kind, true);
    if (code != 0xFFFF) owner->NotifyParentCommand(id, code);
  }
  t->Changed(0, Change::Focus);
}

bool Window::CreateStatusBar(const std::vector<std::string>& indicators) {
  if (indicators.empty()) return false;
  statusPanes_ = indicators;
  Changed(0, Change::StatusBar);
  return true;
}

void Window::SetStatusText(int pane, const std::string& text) {
  if (pane < 0 || pane >= static_cast<int>(statusPanes_.size())) return;
  statusPanes_[pane] = text;
  Changed(0, Change::StatusBar);
}

std::string Window::StatusText(int pane) const {
  if (pane < 0 || pane >= static_cast<int>(statusPanes_.size())) return {};
  return statusPanes_[pane];
}

LRESULT Window::SendMessage(unsigned msg, WPARAM w, LPARAM l) {
  // From a worker the handler runs on the UI thread while the worker waits.
  return ::SendMessage(handle_, msg, w, l);
}

void Window::PostMessage(unsigned msg, WPARAM w, LPARAM l) { ::PostMessage(handle_, msg, w, l); }

// Setting an id that is in use keeps its timer object and starts it with the new period. The
// callback holds the handle rather than this and only posts, so the tick is handled on the UI
// thread and one that comes after the window's end does no harm.
void Window::SetTimer(unsigned id, unsigned periodMs) {
  auto& timer = timers_[id];
  if (!timer) timer = std::make_unique<PeriodicTimer>();
  const WindowHandle h = handle_;
  timer->Start(periodMs, [h, id] { ::PostMessage(h, WM_TIMER, id, 0); });
}

// A WM_TIMER that is already queued still arrives after this.
void Window::KillTimer(unsigned id) { timers_.erase(id); }

bool Window::OnInitDialog() { return true; }
void Window::OnOK() { EndDialog(IDOK); }
void Window::OnCancel() { EndDialog(IDCANCEL); }

// OK and Cancel work only through this function, and InputClose relies on it too, so an override
// must pass on the commands it does not handle.
bool Window::OnCommand(int id, unsigned code) {
  if (code != BN_CLICKED) return false;
  if (id == IDOK) {
    OnOK();
    return true;
  }
  if (id == IDCANCEL) {
    OnCancel();
    return true;
  }
  return false;
}

bool Window::OnMessage(unsigned, WPARAM, LPARAM, LRESULT&) { return false; }
bool Window::PreTranslateMessage(Msg&) { return false; }

// Climbs from parent to parent until one handles the request; false when none does.
bool Window::OnHelpInfo(const HelpInfo& info) {
  return parent_ ? parent_->OnHelpInfo(info) : false;
}

void Window::OnGridEvent(int, GridEvent&) {}
void Window::OnUpdateCmdUI(CmdUI&) {}
void Window::OnDestroy() {}

LRESULT Window::WindowProc(unsigned msg, WPARAM w, LPARAM l) {
  switch (msg) {
    case WM_COMMAND: {
      const int id = static_cast<int>(LOWORD(w));
      const unsigned code = HIWORD(w);
      // The observer comes first so that it also sees notifications that the control's handler
      // then keeps from OnCommand.
      if (observer_) observer_->OnControlNotify(id, code);
      // The id travels in 16 bits, so a control with id -1 arrives as 0xFFFF and is turned back
      // for the search.
      ControlState* c = FindControl(id == 0xFFFF ? -1 : id);
      // A menu command: what it acts on holds what was typed.
      if (code == BN_CLICKED && !c && Kind() == WindowKind::Frame && !EndCellEdit(id)) return 0;
      if (c && c->handler && c->handler->OnReflectedNotify(code)) return 0;
      OnCommand(id, code);
      return 0;
    }
    case WM_HELP:
      // l is the address of a HelpInfo, often on the caller's stack, so this message must be
      // handled before the caller returns and cannot be posted.
      return l ? OnHelpInfo(*reinterpret_cast<const HelpInfo*>(l)) : 0;
    case WM_CLOSE:
      if (!EndCellEdit(0)) return 0;
      [[fallthrough]];
    default: {
      LRESULT result = 0;
      // The return value is not used: the answer is what the handler wrote to result, else 0.
      OnMessage(msg, w, l, result);
      return result;
    }
  }
}

// Moves the focus from an open cell editor to its grid, so the editor's kill-focus handling runs
// before the command or close goes on. The editor is recognised as a visible edit control placed
// in pixels and anchored to a grid; with the focus anywhere else nothing happens.
bool Window::EndCellEdit(int) {
  Window* t = Top();
  Window* owner = t->focusOwner_;
  if (!owner) return true;
  const ControlState* edit = owner->FindControl(t->focusId_);
  if (!edit || !IsEditKind(edit->kind) || !edit->visible || !edit->pixelGeometry) return true;
  const ControlState* grid = owner->FindControl(edit->anchorId);
  if (grid && grid->kind == ControlKind::Grid) owner->SetFocusInternal(owner, grid->id);
  return true;
}

// Calls WindowProc directly, so the handlers have run when this returns. The word parameter holds
// only the low 16 bits of id; the last one carries it whole.
void Window::NotifyParentCommand(int id, unsigned code) {
  WindowProc(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), code), id);
}

void Window::Changed(int ctrlId, Change what) {
  // Before creation and after destruction the host does not know the window, so changes are only
  // stored.
  if (!created_) return;
  if (Host* h = TheHost()) h->WindowChanged(*this, ctrlId, what);
}
// ---------------------------------------------------------------------------
// Input

void Window::InputFocus(int id) {
  ControlState* c = FindControl(id);
  if (!c || !IsFocusable(*c)) return;
  SetFocusInternal(this, id);
}

void Window::ClickButton(ControlState& c) {
  if (!c.enabled || !c.visible) return;
  const int id = c.id;
  // A push button's command, by mouse, key or mnemonic, sees what was typed.
  if (c.kind == ControlKind::Button && !EndCellEdit(id)) return;
  // With BS_MANUAL the check mark is left to the program, which gets just the click.
  if (c.kind == ControlKind::Check && !(c.style & BS_MANUAL)) {
    Item(id).SetCheck(c.check ? 0 : 1);
  } else if (c.kind == ControlKind::Radio && !(c.style & BS_MANUAL)) {
    // Uncheck the other radio buttons of the group (WS_GROUP starts one).
    auto it = std::find_if(controls_.begin(), controls_.end(), [&](auto& x) { return &x == &c; });
    // Goes back to the start of the group, then forward to the next start. With 10 (WS_GROUP), 11,
    // 12 and 13 (WS_GROUP), a click on 11 starts at 10, clears 10 and 12 and stops at 13. The test
    // for first keeps the loop from ending on the group's own start.
    auto first = it;
    while (first != controls_.begin() && !(first->style & WS_GROUP)) --first;
    for (auto k = first; k != controls_.end(); ++k) {
      if (k != first && (k->style & WS_GROUP)) break;
      if (k->kind == ControlKind::Radio && k->id != id) Item(k->id).SetCheck(0);
    }
    Item(id).SetCheck(1);
  }
  // Sent after the check marks are set, so the handler reads the new state.
  NotifyParentCommand(id, c.kind == ControlKind::Static ? STN_CLICKED : BN_CLICKED);
}

void Window::InputClick(int id) {
  ControlState* c = FindControl(id);
  if (!c || !c->enabled || !c->visible) return;
  if (c->kind == ControlKind::Static) {
    // A static takes no focus and reports a click only when its style asks for it.
    if (c->style & SS_NOTIFY) NotifyParentCommand(id, STN_CLICKED);
    return;
  }
  if (IsFocusable(*c)) SetFocusInternal(this, id);
  // The focus handlers may have rebuilt or removed the control, so the old pointer is not used
  // again. ClickButton tests enabled and visible once more for the same reason.
  c = FindControl(id);
  if (c && IsButtonKind(c->kind)) ClickButton(*c);
}

void Window::InputSelect(int id, int index) {
  ControlState* c = FindControl(id);
  if (!c || !c->enabled || !c->visible) return;
  if (Top()->focusOwner_ != this || Top()->focusId_ != id) SetFocusInternal(this, id);
  c = FindControl(id);
  if (!c) return;
  // The selection is set and the list closed before the notification, so a handler that reads the
  // control finds the final state.
  Item(id).SetCurSel(index);
  Item(id).ShowDropDown(false);
  NotifyParentCommand(id, c->kind == ControlKind::ListBox ? LBN_SELCHANGE : CBN_SELCHANGE);
}

// Offers the message to the control's handler, the observer, then this window and its parents in
// turn. A handler or window that returns true ends the chain, so the observer misses what the
// control's handler took. The modifiers travel in the last parameter.
bool Window::InputMouse(int id, unsigned message, unsigned mods) {
  Msg m{this, id, message, 0, static_cast<LPARAM>(mods)};
  ControlState* c = FindControl(id);
  if (c && c->handler && c->handler->PreTranslateMessage(m)) return true;
  if (observer_ && c) observer_->OnControlKey(m);
  for (Window* w = this; w; w = w->parent_)
    if (w->PreTranslateMessage(m)) return true;
  return false;
}

void Window::InputDoubleClick(int id) {
  ControlState* c = FindControl(id);
  if (!c || !c->enabled || !c->visible) return;
  if (IsFocusable(*c) && (Top()->focusOwner_ != this || Top()->focusId_ != id))
    SetFocusInternal(this, id);
  Msg m{this, id, WM_LBUTTONDBLCLK, 0, 0};
  // True means that a filter used up the double click, so neither a notification nor the
  // select-all of an edit field follows.
  if (InputMouse(id, WM_LBUTTONDBLCLK)) return;
  c = FindControl(id);
  if (!c) return;
  if (c->kind == ControlKind::ListBox)
    NotifyParentCommand(id, LBN_DBLCLK);
  else if (c->kind == ControlKind::Combo || c->kind == ControlKind::ComboEdit)
    NotifyParentCommand(id, CBN_DBLCLK);
  else if (c->kind == ControlKind::Button && (c->style & BS_NOTIFY))
    NotifyParentCommand(id, BN_DOUBLECLICKED);
  else if (IsEditKind(c->kind))
    Item(id).SetSel(0, -1);
  if (c->handler) c->handler->OnAfterMessage(m);
}

void Window::InputHelp(int id) {
  HelpInfo info;
  info.ctrlId = id;
  if (const ControlState* c = FindControl(id)) info.contextId = c->helpId;
  WindowProc(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
}

void Window::InputContextMenu(int id, int x, int y) {
  WindowProc(WM_CONTEXTMENU, static_cast<WPARAM>(id), MAKELPARAM(x, y));
}

PixelRect Window::GetControlRect(int id) const {
  const ControlState* c = FindControl(id);
  if (!c) return {};
  // Template positions are in dialog units and must be mapped; controls placed in pixels skip
  // that.
  if (!c->pixelGeometry) {
    const PixelRect units{c->x, c->y, c->cx, c->cy};
    return MapDialogUnits(*this, units);
  }
  PixelRect r{c->px, c->py, c->pcx, c->pcy};
  // Pixel positions count from the anchor control: 5, 3 on an anchor at 100, 40 gives 105, 43. The
  // size is the control's own. The anchor's place is worked out by the same function, as it may be
  // in dialog units or anchored itself.
  if (c->anchorId != 0 && c->anchorId != id) {
    const PixelRect anchor = GetControlRect(c->anchorId);
    r.x += anchor.x;
    r.y += anchor.y;
  }
  return r;
}

void Window::InputScroll(int id, unsigned code, int pos) {
  ControlState* c = FindControl(id);
  if (!c || !c->enabled) return;
  int p = c->pos;
  switch (code) {
    case SB_LINELEFT:
      p -= c->lineSize;
      break;
    case SB_LINERIGHT:
      p += c->lineSize;
      break;
    case SB_PAGELEFT:
      p -= c->pageSize;
      break;
    case SB_PAGERIGHT:
      p += c->pageSize;
      break;
    case SB_LEFT:
      p = c->rangeMin;
      break;
    case SB_RIGHT:
      p = c->rangeMax;
      break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
      p = pos;
      break;
    // Other codes, such as the end of a scroll, leave the position but still send the message
    // below.
    default:
      break;
  }
  Item(id).SetPos(p);
  c = FindControl(id);
  const unsigned msg = (c->style & TBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
  // Sends the position that SetPos stored, which need not be the p that was asked for.
  WindowProc(msg, MAKEWPARAM(code, static_cast<unsigned>(c->pos)), id);
}

void Window::InputEditChanged(int id, const std::string& text, int selStart, int selEnd) {
  ControlState* c = FindControl(id);
  if (!c) return;
  // The selection is stored in any case, but only a different text notifies, so moving the caret
  // sends no change. Changed is not called, so the host gets no report of this input.
  const bool differs = c->text != text;
  c->text = text;
  c->selStart = selStart;
  c->selEnd = selEnd;
  if (differs) NotifyParentCommand(id, c->kind == ControlKind::Edit ? EN_CHANGE : CBN_EDITCHANGE);
}

// Closing takes the way of the Cancel button on the top window, so an OnCancel that does not end
// the dialog keeps it open.
void Window::InputClose() {
  Window* t = Top();
  t->NotifyParentCommand(IDCANCEL, BN_CLICKED);
}
