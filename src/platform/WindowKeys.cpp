/*
 * Carries a key or character from the Input calls to whoever uses it. InputKey and InputChar aim
 * the message at the control focused in the top window, and DeliverKey wraps the trip so that
 * grids keep their cursor in view. The control's handler, the observer and the windows from the
 * owner outward see the message first; what nobody swallowed reaches DefaultKey of the top window.
 * There it becomes a focus move, a click, a selection, a grid action or an edit of the text. The
 * top window's focus fields and currentMods are the state shared along this path.
 */
#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/CMSFlexGrid.h"
#include "platform/Host.h"
#include "platform/Window.h"
#include "platform/WindowShared.h"

using namespace window_shared;

namespace {
unsigned currentMods = 0;

// Modifiers of the key being processed, restored afterwards.
struct ModScope {
  // The previous value, not 0, is put back, so a key sent from inside a handler leaves the outer
  // key's modifiers intact.
  unsigned saved;
  explicit ModScope(unsigned mods) : saved(currentMods) { currentMods = mods; }
  ~ModScope() { currentMods = saved; }
};

// The upper-case letter or digit a control's text marks with "&" ("&&" is
// one ampersand), 0 when none.
unsigned MnemonicOf(const ControlState& c) {
  // Only these kinds show their text as a caption; in the others an ampersand marks nothing.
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
  // Stopping one short of the end leaves a trailing lone "&" unread. "Save && E&xit" skips the
  // pair and yields 'X'.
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

// The key that types ch on a common keyboard (punctuation on the OEM keys).
unsigned VirtualKeyOf(unsigned char ch) {
  // Letters and digits have their upper-case ASCII code as virtual key, which is also what lets
  // Mnemonic compare the two directly.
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

// A modifier alone, Tab, Esc, F1, an Alt chord (menus, mnemonics) or a
// sheet's page keys: the focus or the page goes elsewhere, the view stays.
bool LeavesTheGrid(const Msg& m) {
  const auto vk = static_cast<unsigned>(m.wParam);
  // In these messages lParam holds the MOD_ flags, not the repeat count and scan code of a native
  // WM_KEYDOWN.
  const auto mods = static_cast<unsigned>(m.lParam);
  if (vk == VK_SHIFT || vk == VK_CONTROL || vk == VK_MENU || vk == VK_TAB || vk == VK_ESCAPE ||
      vk == VK_F1 || (mods & MOD_ALT))
    return true;
  return (mods & MOD_CONTROL) && (vk == VK_PRIOR || vk == VK_NEXT);
}
}  // namespace

unsigned Window::CurrentModifiers() { return currentMods; }

bool Window::DeliverKey(Msg& m) {
  // A grid cell the key moved to (by the grid, the screen or an edit's
  // commit) is brought whole into view once the key is done.
  struct Cursor {
    int id;
    long row, col;
  };
  // Cells are noted before anything handles the key, and by control id: the processing may remove
  // a grid, so each one is looked up again afterwards.
  std::vector<Cursor> cursors;
  if (m.window)
    for (const ControlState& g : m.window->controls_)
      if (g.kind == ControlKind::Grid && g.grid)
        cursors.push_back({g.id, g.grid->GetRow(), g.grid->GetCol()});
  // The wheel may have left the cursor off view: a key on the grid, a plain
  // one or a command's chord (Ctrl+V), acts on it where the user sees it.
  if (m.message == WM_KEYDOWN && m.window && !LeavesTheGrid(m))
    if (ControlState* g = m.window->FindControl(m.ctrlId); g && g->grid)
      g->grid->EnsureVisible(g->grid->GetRow(), g->grid->GetCol());
  const bool used = DeliverKeyThroughChain(m);
  for (const Cursor& k : cursors)
    if (ControlState* g = m.window->FindControl(k.id); g && g->grid)
      g->grid->FollowCursorFrom(k.row, k.col);
  return used;
}

// The first to return true ends the trip, and then neither the default processing nor
// OnAfterMessage runs. OnAfterMessage does run when the default processing had no use for the key.
bool Window::DeliverKeyThroughChain(Msg& m) {
  ControlState* c = m.window ? m.window->FindControl(m.ctrlId) : nullptr;
  if (c && c->handler && c->handler->PreTranslateMessage(m)) return true;
  // The observer sees what the control's handler let through, before any window can swallow it,
  // and has no say in the result.
  if (m.window && m.window->observer_ && c) m.window->observer_->OnControlKey(m);
  for (Window* w = m.window ? m.window : this; w; w = w->parent_)
    if (w->PreTranslateMessage(m)) return true;
  // DefaultKey runs on the top window while m.window may be a page, so inside it "this" and the
  // owner can differ.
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
  // Without a focus owner the message goes to the top window itself with control id 0, so
  // DefaultKey can still handle Enter, Esc or a mnemonic.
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
    // Both calls look up the focus afresh, so a handler that moves it sends the rest of the text
    // to the new control. A space on a button clicks it as a key, and no character follows.
    if (!InputKey(vk, mods)) InputChar(ch, mods);
  }
}
bool Window::Mnemonic(Window* owner, unsigned vk) {
  if (!((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))) return false;
  // The page's controls first, then the sheet's own buttons.
  for (Window* w : {owner, this}) {
    auto& list = w->controls_;
    for (std::size_t i = 0; i < list.size(); ++i) {
      ControlState& c = list[i];
      // Hidden and disabled controls are passed over, so a later control marked with the same
      // letter can answer. A control without a mark gives 0, which no accepted vk equals.
      if (!c.visible || !c.enabled || MnemonicOf(c) != vk) continue;
      if (c.kind == ControlKind::Static || c.kind == ControlKind::Group) {
        // A label names the control after it.
        for (std::size_t j = i + 1; j < list.size(); ++j)
          if (IsFocusable(list[j])) {
            w->SetFocusInternal(w, list[j].id);
            return true;
          }
        // A label with nothing focusable after it still uses up the key.
        return true;
      }
      // A push button is clicked without taking the focus; a check or radio takes it first.
      if (c.kind != ControlKind::Button) w->SetFocusInternal(w, c.id);
      w->ClickButton(c);
      return true;
    }
    // When the focus is in this window itself, both entries of the loop are the same window and
    // one pass is enough.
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
  // Up to n steps cover the whole ring and end at the current control, so a sole tab stop keeps
  // the focus. With 5 controls, going back from index 0 gives -1, which wraps to 4. With no
  // current control, forward begins at index 0 and backward at the last.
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
      // The character counts as used even when the edit refuses it, for example because it is
      // read-only or full.
      owner->DefaultEditChar(*c, static_cast<unsigned char>(m.wParam));
      return true;
    }
    if (c->kind == ControlKind::Grid && c->grid)
      return c->grid->DefaultChar(static_cast<unsigned char>(m.wParam), mods);
    return false;
  }
  if (m.message != WM_KEYDOWN) return false;
  const unsigned vk = static_cast<unsigned>(m.wParam);
  // The grid has first call on a key, except for Tab, Esc and F1, which stay with the dialog. One
  // it declines goes on below, so Enter can still press the default button.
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
      // An open list takes the first Esc for itself; the next one cancels the dialog.
      if (c && c->dropped) {
        owner->Item(c->id).ShowDropDown(false);
        owner->NotifyParentCommand(c->id, CBN_CLOSEUP);
        return true;
      }
      // A disabled Cancel button blocks Esc, but a missing one does not: IDCANCEL is sent all the
      // same.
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
        // A default button that is disabled or hidden swallows Enter; there is no falling back to
        // another button or to IDOK.
        if (!def->enabled || !def->visible) return true;
      }
      target->NotifyParentCommand(id, BN_CLICKED);
      return true;
    }
    default:
      break;
  }
  // Ctrl+Alt is left out because AltGr arrives as that pair and types characters. This stands
  // before the null check, so mnemonics work with no control focused.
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
        // The id is copied first, so nothing reads the control again once its list opens or closes
        // and the owner is told.
        const int id = c->id;
        owner->Item(id).ShowDropDown(open);
        owner->NotifyParentCommand(id, open ? CBN_DROPDOWN : CBN_CLOSEUP);
        return true;
      }
      // From -1, both Down and Up land on item 0. Home and End move the selection in a ComboEdit
      // too, not the caret.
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
      // Keys that leave the selection where it was, or act on an empty list, are used up without a
      // notification.
      if (n > 0 && sel != c->curSel) {
        const int id = c->id;
        owner->Item(id).SetCurSel(sel);
        owner->NotifyParentCommand(id, isList ? LBN_SELCHANGE : CBN_SELCHANGE);
      }
      return true;
    }
    case ControlKind::Edit:
      owner->DefaultEditKey(*c, vk, mods);
      // False even when the caret moved or text was deleted: InputText sends the character only
      // after a key reported as unused.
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
  // selEnd is the caret and selStart the fixed end of the selection. With the caret at 2,
  // Shift+Right gives selStart 2 and selEnd 3, while a plain Right sets both to 3.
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
      // With nothing selected, Delete takes the character after the caret; at the end of the text
      // it leaves without notifying.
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
  // A caret move is reported through Changed alone, without EN_CHANGE or CBN_EDITCHANGE, since the
  // text is the same.
  Changed(c.id, Change::Text);
}

void Window::DefaultEditChar(ControlState& c, unsigned char ch) {
  const int id = c.id;
  const unsigned changeCode = c.kind == ControlKind::Edit ? EN_CHANGE : CBN_EDITCHANGE;
  const int len = static_cast<int>(c.text.size());
  int a = std::clamp(std::min(c.selStart, c.selEnd), 0, len);
  int b = std::clamp(std::max(c.selStart, c.selEnd), 0, len);
  // Works from the copied id and code, and each path returns right after it, so the control is not
  // touched once the parent's handler has run.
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
      // Cutting from a password edit removes the selection but leaves the clipboard as it was.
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
        // The selection is about to go, so its length counts as free. With a limit of 10, 8
        // characters and 3 of them selected, 5 may be pasted. A text already over its limit gives
        // a negative room, clamped to 0.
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
  // Other control characters, such as the one Enter produces, never enter the text.
  if (ch < 0x20 || c.readOnly) return;
  // With a limit of 5 and 5 characters, typing over one selected character fits (5 - 1 + 1 = 5),
  // but inserting without a selection would make 6 and is dropped.
  if (c.limitText > 0 && len - (b - a) + 1 > c.limitText) return;
  if (c.style & ES_UPPERCASE) ch = static_cast<unsigned char>(std::toupper(ch));
  c.text.replace(a, b - a, 1, static_cast<char>(ch));
  c.selStart = c.selEnd = a + 1;
  commit();
}
