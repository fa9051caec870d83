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

namespace {
std::map<WindowHandle, Window*>& Registry() {
  static std::map<WindowHandle, Window*> windows;
  return windows;
}
WindowHandle nextHandle = 1;
unsigned currentMods = 0;

// Modifiers of the key being processed, restored afterwards.
struct ModScope {
  unsigned saved;
  explicit ModScope(unsigned mods) : saved(currentMods) { currentMods = mods; }
  ~ModScope() { currentMods = saved; }
};

bool IsEditKind(ControlKind k) { return k == ControlKind::Edit || k == ControlKind::ComboEdit; }
bool IsButtonKind(ControlKind k) {
  return k == ControlKind::Button || k == ControlKind::Check || k == ControlKind::Radio;
}
// The upper-case letter or digit a control's text marks with "&" ("&&" is
// one ampersand), 0 when none.
unsigned MnemonicOf(const ControlState& c) {
  switch (c.kind) {
    case ControlKind::Static:
    case ControlKind::Group:
    case ControlKind::Button:
    case ControlKind::Check:
    case ControlKind::Radio:
      break;
    default:
      return 0;
  }
  const std::string& t = c.text;
  for (std::size_t i = 0; i + 1 < t.size(); ++i) {
    if (t[i] != '&') continue;
    if (t[i + 1] == '&') {
      ++i;
      continue;
    }
    return static_cast<unsigned>(std::toupper(static_cast<unsigned char>(t[i + 1])));
  }
  return 0;
}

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

// The key that types ch on a common keyboard (punctuation on the OEM keys).
unsigned VirtualKeyOf(unsigned char ch) {
  if (std::isalpha(ch)) return static_cast<unsigned>(std::toupper(ch));
  if (std::isdigit(ch) || ch == ' ') return ch;
  switch (ch) {
    case '.':
      return 0xBE;
    case ',':
      return 0xBC;
    case '-':
      return 0xBD;
    case '+':
    case '=':
      return 0xBB;
    case '*':
      return 0x6A;
    case '#':
      return '3';
    default:
      return 0xDE;
  }
}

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

void Window::UseTemplate(const DialogTemplate* t) {
  template_ = t;
  templateId_ = t ? t->id : 0;
}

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
  if (t.kind == ControlKind::Static && (t.style & SS_ICON)) c.icon = std::atoi(c.text.c_str());
  c.visible = (t.style & WS_VISIBLE) != 0;
  c.enabled = (t.style & WS_DISABLED) == 0;
  c.readOnly = t.kind == ControlKind::Edit && (t.style & ES_READONLY);
  c.plain = std::make_unique<Control>();
  c.plain->owner_ = this;
  c.plain->id_ = t.id;
  c.handler = c.plain.get();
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
  created_ = true;
  visible_ = template_ && (template_->style & DS_VISIBLE);
  OnCreateControls();
  if (Host* h = TheHost()) h->WindowCreated(*this);
  const unsigned gen = Top()->focusGeneration_;
  if (OnInitDialog() && Top()->focusGeneration_ == gen && Kind() != WindowKind::Page)
    SetDefaultFocus();
  return true;
}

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
  if (!Create()) return -1;
  modal_ = true;
  ShowWindow(true);
  Host* h = TheHost();
  int result = IDCANCEL;
  if (h && !ended_) {
    result = h->RunModal(*this);
  } else if (ended_) {
    result = result_;
  }
  modal_ = false;
  DestroyWindow();
  return result;
}

void Window::EndDialog(int result) {
  result_ = result;
  ended_ = true;
  Changed(0, Change::Ended);
  // A modeless window that ends itself goes out of sight at once.
  if (!modal_) ShowWindow(false);
}

void Window::DestroyWindow() {
  if (!created_) return;
  OnDestroy();
  timers_.clear();
  Window* t = Top();
  if (t->focusOwner_ == this || t == this) {
    t->focusOwner_ = nullptr;
    t->focusId_ = 0;
  }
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

void Window::SetTimer(unsigned id, unsigned periodMs) {
  auto& timer = timers_[id];
  if (!timer) timer = std::make_unique<PeriodicTimer>();
  const WindowHandle h = handle_;
  timer->Start(periodMs, [h, id] { ::PostMessage(h, WM_TIMER, id, 0); });
}

void Window::KillTimer(unsigned id) { timers_.erase(id); }

bool Window::OnInitDialog() { return true; }
void Window::OnOK() { EndDialog(IDOK); }
void Window::OnCancel() { EndDialog(IDCANCEL); }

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
      if (observer_) observer_->OnControlNotify(id, code);
      ControlState* c = FindControl(id == 0xFFFF ? -1 : id);
      if (c && c->handler && c->handler->OnReflectedNotify(code)) return 0;
      OnCommand(id, code);
      return 0;
    }
    case WM_HELP:
      return l ? OnHelpInfo(*reinterpret_cast<const HelpInfo*>(l)) : 0;
    default: {
      LRESULT result = 0;
      OnMessage(msg, w, l, result);
      return result;
    }
  }
}

void Window::NotifyParentCommand(int id, unsigned code) {
  WindowProc(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), code), id);
}

void Window::Changed(int ctrlId, Change what) {
  if (!created_) return;
  if (Host* h = TheHost()) h->WindowChanged(*this, ctrlId, what);
}

unsigned Window::CurrentModifiers() { return currentMods; }

// ---------------------------------------------------------------------------
// Input

void Window::InputFocus(int id) {
  ControlState* c = FindControl(id);
  if (!c || !IsFocusable(*c)) return;
  SetFocusInternal(this, id);
}

bool Window::DeliverKey(Msg& m) {
  ControlState* c = m.window ? m.window->FindControl(m.ctrlId) : nullptr;
  if (c && c->handler && c->handler->PreTranslateMessage(m)) return true;
  if (m.window && m.window->observer_ && c) m.window->observer_->OnControlKey(m);
  for (Window* w = m.window ? m.window : this; w; w = w->parent_)
    if (w->PreTranslateMessage(m)) return true;
  const bool used = Top()->DefaultKey(m);
  // The control may be gone or changed by the processing.
  if (m.window) {
    if (ControlState* after = m.window->FindControl(m.ctrlId); after && after->handler)
      after->handler->OnAfterMessage(m);
  }
  return used;
}

bool Window::InputKey(unsigned vk, unsigned mods) {
  ModScope scope(mods);
  Window* t = Top();
  Msg m{t->focusOwner_ ? t->focusOwner_ : t, t->focusOwner_ ? t->focusId_ : 0, WM_KEYDOWN, vk,
        static_cast<LPARAM>(mods)};
  return t->DeliverKey(m);
}

bool Window::InputChar(unsigned char ch, unsigned mods) {
  ModScope scope(mods);
  Window* t = Top();
  Msg m{t->focusOwner_ ? t->focusOwner_ : t, t->focusOwner_ ? t->focusId_ : 0, WM_CHAR, ch,
        static_cast<LPARAM>(mods)};
  return t->DeliverKey(m);
}

void Window::InputText(const std::string& text) {
  for (unsigned char ch : text) {
    const unsigned mods = std::isupper(ch) ? unsigned{MOD_SHIFT} : 0u;
    // A printable key is a key-down and, unless the chain swallowed it, a character.
    const unsigned vk = VirtualKeyOf(ch);
    if (!InputKey(vk, mods)) InputChar(ch, mods);
  }
}

void Window::ClickButton(ControlState& c) {
  if (!c.enabled || !c.visible) return;
  const int id = c.id;
  if (c.kind == ControlKind::Check && !(c.style & BS_MANUAL)) {
    Item(id).SetCheck(c.check ? 0 : 1);
  } else if (c.kind == ControlKind::Radio && !(c.style & BS_MANUAL)) {
    // Uncheck the other radio buttons of the group (WS_GROUP starts one).
    auto it = std::find_if(controls_.begin(), controls_.end(), [&](auto& x) { return &x == &c; });
    auto first = it;
    while (first != controls_.begin() && !(first->style & WS_GROUP)) --first;
    for (auto k = first; k != controls_.end(); ++k) {
      if (k != first && (k->style & WS_GROUP)) break;
      if (k->kind == ControlKind::Radio && k->id != id) Item(k->id).SetCheck(0);
    }
    Item(id).SetCheck(1);
  }
  NotifyParentCommand(id, c.kind == ControlKind::Static ? STN_CLICKED : BN_CLICKED);
}

void Window::InputClick(int id) {
  ControlState* c = FindControl(id);
  if (!c || !c->enabled || !c->visible) return;
  if (c->kind == ControlKind::Static) {
    if (c->style & SS_NOTIFY) NotifyParentCommand(id, STN_CLICKED);
    return;
  }
  if (IsFocusable(*c)) SetFocusInternal(this, id);
  c = FindControl(id);
  if (c && IsButtonKind(c->kind)) ClickButton(*c);
}

void Window::InputSelect(int id, int index) {
  ControlState* c = FindControl(id);
  if (!c || !c->enabled || !c->visible) return;
  if (Top()->focusOwner_ != this || Top()->focusId_ != id) SetFocusInternal(this, id);
  c = FindControl(id);
  if (!c) return;
  Item(id).SetCurSel(index);
  Item(id).ShowDropDown(false);
  NotifyParentCommand(id, c->kind == ControlKind::ListBox ? LBN_SELCHANGE : CBN_SELCHANGE);
}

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
  if (!c->pixelGeometry) {
    const PixelRect units{c->x, c->y, c->cx, c->cy};
    return MapDialogUnits(*this, units);
  }
  PixelRect r{c->px, c->py, c->pcx, c->pcy};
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
    default:
      break;
  }
  Item(id).SetPos(p);
  c = FindControl(id);
  const unsigned msg = (c->style & TBS_VERT) ? WM_VSCROLL : WM_HSCROLL;
  WindowProc(msg, MAKEWPARAM(code, static_cast<unsigned>(c->pos)), id);
}

void Window::InputEditChanged(int id, const std::string& text, int selStart, int selEnd) {
  ControlState* c = FindControl(id);
  if (!c) return;
  const bool differs = c->text != text;
  c->text = text;
  c->selStart = selStart;
  c->selEnd = selEnd;
  if (differs) NotifyParentCommand(id, c->kind == ControlKind::Edit ? EN_CHANGE : CBN_EDITCHANGE);
}

void Window::InputClose() {
  Window* t = Top();
  t->NotifyParentCommand(IDCANCEL, BN_CLICKED);
}

bool Window::Mnemonic(Window* owner, unsigned vk) {
  if (!((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))) return false;
  // The page's controls first, then the sheet's own buttons.
  for (Window* w : {owner, this}) {
    auto& list = w->controls_;
    for (std::size_t i = 0; i < list.size(); ++i) {
      ControlState& c = list[i];
      if (!c.visible || !c.enabled || MnemonicOf(c) != vk) continue;
      if (c.kind == ControlKind::Static || c.kind == ControlKind::Group) {
        // A label names the control after it.
        for (std::size_t j = i + 1; j < list.size(); ++j)
          if (IsFocusable(list[j])) {
            w->SetFocusInternal(w, list[j].id);
            return true;
          }
        return true;
      }
      if (c.kind != ControlKind::Button) w->SetFocusInternal(w, c.id);
      w->ClickButton(c);
      return true;
    }
    if (owner == this) break;
  }
  return false;
}

bool Window::IsTabStop(const ControlState& c) { return IsFocusable(c) && (c.style & WS_TABSTOP); }

void Window::MoveFocus(bool forward) {
  // Tab order: the focus owner's controls, in template order.
  Window* t = Top();
  Window* owner = t->focusOwner_ ? t->focusOwner_ : t;
  auto& list = owner->controls_;
  const int n = static_cast<int>(list.size());
  if (n == 0) return;
  int at = -1;
  for (int i = 0; i < n; ++i)
    if (list[i].id == t->focusId_) at = i;
  for (int step = 1; step <= n; ++step) {
    int i = ((at < 0 ? (forward ? -1 : 0) : at) + (forward ? step : -step)) % n;
    if (i < 0) i += n;
    if (IsFocusable(list[i]) && (list[i].style & WS_TABSTOP)) {
      owner->SetFocusInternal(owner, list[i].id);
      return;
    }
  }
}

bool Window::DefaultKey(Msg& m) {
  Window* owner = m.window ? m.window : this;
  ControlState* c = owner->FindControl(m.ctrlId);
  const unsigned mods = static_cast<unsigned>(m.lParam);
  if (m.message == WM_CHAR) {
    if (!c) return false;
    if (IsEditKind(c->kind)) {
      owner->DefaultEditChar(*c, static_cast<unsigned char>(m.wParam));
      return true;
    }
    if (c->kind == ControlKind::Grid && c->grid)
      return c->grid->DefaultChar(static_cast<unsigned char>(m.wParam), mods);
    return false;
  }
  if (m.message != WM_KEYDOWN) return false;
  const unsigned vk = static_cast<unsigned>(m.wParam);
  if (c && c->kind == ControlKind::Grid && c->grid && vk != VK_TAB && vk != VK_ESCAPE &&
      vk != VK_F1 && c->grid->DefaultKey(vk, mods))
    return true;
  switch (vk) {
    case VK_TAB:
      MoveFocus(!(mods & MOD_SHIFT));
      return true;
    case VK_F1:
      owner->InputHelp(c ? c->id : 0);
      return true;
    case VK_ESCAPE:
      if (c && c->dropped) {
        owner->Item(c->id).ShowDropDown(false);
        owner->NotifyParentCommand(c->id, CBN_CLOSEUP);
        return true;
      }
      if (ControlState* cancel = FindControl(IDCANCEL); cancel && !cancel->enabled) return true;
      NotifyParentCommand(IDCANCEL, BN_CLICKED);
      return true;
    case VK_RETURN: {
      if (c && c->dropped) {
        owner->Item(c->id).ShowDropDown(false);
        owner->NotifyParentCommand(c->id, CBN_CLOSEUP);
        return true;
      }
      if (c && c->kind == ControlKind::Button) {
        owner->ClickButton(*c);
        return true;
      }
      if (c && IsEditKind(c->kind) && (c->style & ES_MULTILINE)) return false;
      // The default push button of the focus owner, else of this window, else IDOK.
      Window* target = this;
      int id = IDOK;
      auto findDefault = [](Window* w) -> ControlState* {
        for (auto& x : w->controls_)
          if (x.kind == ControlKind::Button && (x.style & BS_DEFPUSHBUTTON)) return &x;
        return nullptr;
      };
      ControlState* def = findDefault(owner);
      if (def)
        target = owner;
      else
        def = findDefault(this);
      if (def) {
        id = def->id;
        if (!def->enabled || !def->visible) return true;
      }
      target->NotifyParentCommand(id, BN_CLICKED);
      return true;
    }
    default:
      break;
  }
  if ((mods & MOD_ALT) && !(mods & MOD_CONTROL) && Mnemonic(owner, vk)) return true;
  if (!c) return false;
  switch (c->kind) {
    case ControlKind::Button:
    case ControlKind::Check:
    case ControlKind::Radio:
      if (vk == VK_SPACE) {
        owner->ClickButton(*c);
        return true;
      }
      return false;
    case ControlKind::Combo:
    case ControlKind::ComboEdit:
    case ControlKind::ListBox: {
      const bool isList = c->kind == ControlKind::ListBox;
      if (!isList && (vk == VK_F4 || (vk == VK_DOWN && (mods & MOD_ALT)))) {
        const bool open = !c->dropped;
        const int id = c->id;
        owner->Item(id).ShowDropDown(open);
        owner->NotifyParentCommand(id, open ? CBN_DROPDOWN : CBN_CLOSEUP);
        return true;
      }
      int sel = c->curSel;
      const int n = static_cast<int>(c->items.size());
      if (vk == VK_DOWN)
        sel = std::min(sel + 1, n - 1);
      else if (vk == VK_UP)
        sel = std::max(sel - 1, 0);
      else if (vk == VK_HOME)
        sel = 0;
      else if (vk == VK_END)
        sel = n - 1;
      else if (c->kind == ControlKind::ComboEdit) {
        owner->DefaultEditKey(*c, vk, mods);
        return false;
      } else
        return false;
      if (n > 0 && sel != c->curSel) {
        const int id = c->id;
        owner->Item(id).SetCurSel(sel);
        owner->NotifyParentCommand(id, isList ? LBN_SELCHANGE : CBN_SELCHANGE);
      }
      return true;
    }
    case ControlKind::Edit:
      owner->DefaultEditKey(*c, vk, mods);
      return false;
    case ControlKind::Slider: {
      unsigned code = 0xFFFF;
      if (vk == VK_LEFT || vk == VK_UP)
        code = SB_LINELEFT;
      else if (vk == VK_RIGHT || vk == VK_DOWN)
        code = SB_LINERIGHT;
      else if (vk == VK_PRIOR)
        code = SB_PAGELEFT;
      else if (vk == VK_NEXT)
        code = SB_PAGERIGHT;
      else if (vk == VK_HOME)
        code = SB_LEFT;
      else if (vk == VK_END)
        code = SB_RIGHT;
      if (code == 0xFFFF) return false;
      owner->InputScroll(c->id, code, 0);
      return true;
    }
    default:
      return false;
  }
}

void Window::DefaultEditKey(ControlState& c, unsigned vk, unsigned mods) {
  const int len = static_cast<int>(c.text.size());
  int caret = std::clamp(c.selEnd, 0, len);
  const bool extend = mods & MOD_SHIFT;
  switch (vk) {
    case VK_LEFT:
      caret = std::max(0, caret - 1);
      break;
    case VK_RIGHT:
      caret = std::min(len, caret + 1);
      break;
    case VK_HOME:
      caret = 0;
      break;
    case VK_END:
      caret = len;
      break;
    case VK_DELETE: {
      if (c.readOnly) return;
      int a = std::min(c.selStart, c.selEnd), b = std::max(c.selStart, c.selEnd);
      if (a == b && b < len) ++b;
      if (a == b) return;
      c.text.erase(a, b - a);
      c.selStart = c.selEnd = a;
      Changed(c.id, Change::Text);
      NotifyParentCommand(c.id, c.kind == ControlKind::Edit ? EN_CHANGE : CBN_EDITCHANGE);
      return;
    }
    default:
      return;
  }
  c.selEnd = caret;
  if (!extend) c.selStart = caret;
  Changed(c.id, Change::Text);
}

void Window::DefaultEditChar(ControlState& c, unsigned char ch) {
  const int id = c.id;
  const unsigned changeCode = c.kind == ControlKind::Edit ? EN_CHANGE : CBN_EDITCHANGE;
  const int len = static_cast<int>(c.text.size());
  int a = std::clamp(std::min(c.selStart, c.selEnd), 0, len);
  int b = std::clamp(std::max(c.selStart, c.selEnd), 0, len);
  auto commit = [&] {
    Changed(id, Change::Text);
    NotifyParentCommand(id, changeCode);
  };
  switch (ch) {
    case 0x03:  // Ctrl+C
      if (b > a && !(c.style & ES_PASSWORD)) SetClipboardText(c.text.substr(a, b - a));
      return;
    case 0x18:  // Ctrl+X
      if (c.readOnly || b == a) return;
      if (!(c.style & ES_PASSWORD)) SetClipboardText(c.text.substr(a, b - a));
      c.text.erase(a, b - a);
      c.selStart = c.selEnd = a;
      commit();
      return;
    case 0x16: {  // Ctrl+V
      if (c.readOnly) return;
      std::string paste = GetClipboardText();
      paste.erase(
          std::remove_if(paste.begin(), paste.end(), [](char x) { return x == '\r' || x == '\n'; }),
          paste.end());
      if (c.limitText > 0) {
        const int room = c.limitText - (len - (b - a));
        paste.resize(static_cast<std::size_t>(std::clamp(room, 0, static_cast<int>(paste.size()))));
      }
      c.text.replace(a, b - a, paste);
      c.selStart = c.selEnd = a + static_cast<int>(paste.size());
      commit();
      return;
    }
    case 0x08:  // Backspace
      if (c.readOnly) return;
      if (a == b && a > 0) --a;
      if (a == b) return;
      c.text.erase(a, b - a);
      c.selStart = c.selEnd = a;
      commit();
      return;
    default:
      break;
  }
  if (ch < 0x20 || c.readOnly) return;
  if (c.limitText > 0 && len - (b - a) + 1 > c.limitText) return;
  if (c.style & ES_UPPERCASE) ch = static_cast<unsigned char>(std::toupper(ch));
  c.text.replace(a, b - a, 1, static_cast<char>(ch));
  c.selStart = c.selEnd = a + 1;
  commit();
}
