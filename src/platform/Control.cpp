/*
 * Carries out control operations by looking up the control's state in the owner window by id on
 * each call, changing it, and telling the owner what changed. Operations on a handle with no owner
 * or no matching control do nothing and return a neutral value such as an empty string, 0, false
 * or -1. Some text edits also send a notification code, after the state already holds the new
 * text. Subclass makes a handle the control's handler, and Detach, which the destructor also runs,
 * gives that role back to the plain handle.
 */
#include "platform/Control.h"

#include <strings.h>

#include <algorithm>

#include "platform/CMSFlexGrid.h"
#include "platform/Window.h"

namespace {
bool IsList(const ControlState& s) {
  return s.kind == ControlKind::Combo || s.kind == ControlKind::ComboEdit ||
         s.kind == ControlKind::ListBox || s.kind == ControlKind::Tabs;
}
bool IsEdit(const ControlState& s) {
  return s.kind == ControlKind::Edit || s.kind == ControlKind::ComboEdit;
}
}  // namespace

Control::~Control() { Detach(); }

bool Control::Subclass(Window& owner, int id) {
  // A handle serves one control at a time, so an earlier binding is undone first. If the lookup
  // then fails, the handle stays detached.
  Detach();
  ControlState* s = owner.FindControl(id);
  if (!s) {
    owner.ReportNoControl(id, "Subclass");
    return false;
  }
  owner_ = &owner;
  id_ = id;
  // The control's own plain handle skips this block, so attaching it leaves a subclass in place as
  // handler.
  if (s->plain.get() != this) {
    // The displaced handler loses its owner, so its later calls find no state instead of acting on
    // a control it no longer handles.
    if (s->handler && s->handler != s->plain.get()) s->handler->owner_ = nullptr;
    s->handler = this;
    if (auto* grid = dynamic_cast<CMSFlexGrid*>(this)) {
      // The pointer is redirected before the window's own grid is freed, so it never refers to the
      // destroyed one.
      s->grid = grid;
      s->ownGrid.reset();
    }
  }
  // Runs last, so the hook can already use State() and the setters.
  PreSubclassWindow();
  return true;
}

void Control::Detach() {
  if (!owner_) return;
  if (ControlState* s = owner_->FindControl(id_)) {
    // Gives back only a role this object still holds; another handler or grid stays as it is.
    if (s->handler == this) s->handler = s->plain.get();
    if (s->grid == this) s->grid = nullptr;
  }
  owner_ = nullptr;
}

ControlState* Control::State() const { return owner_ ? owner_->FindControl(id_) : nullptr; }

void Control::Changed(Change what) {
  if (owner_) owner_->Changed(id_, what);
}

void Control::Notify(unsigned code) {
  if (owner_) owner_->NotifyParentCommand(id_, code);
}

void Control::PreSubclassWindow() {}
bool Control::PreTranslateMessage(Msg&) { return false; }
void Control::OnAfterMessage(const Msg&) {}
void Control::OnSetFocus() {}
void Control::OnKillFocus() {}
bool Control::OnReflectedNotify(unsigned) { return false; }

std::string Control::GetWindowText() const {
  ControlState* s = State();
  return s ? s->text : std::string();
}

void Control::SetWindowText(const std::string& text) {
  ControlState* s = State();
  if (!s) return;
  s->text = text;
  // Offsets into the old text could lie beyond the end of the new one.
  s->selStart = s->selEnd = 0;
  if (s->kind == ControlKind::Combo) {
    // A drop list shows the item of that text.
    s->curSel = FindStringExact(-1, text);
  }
  Changed(Change::Text);
  // Text set before the window is created sends no notification, and neither does a combo's text
  // set here.
  if (s->kind == ControlKind::Edit && owner_->IsCreated()) Notify(EN_CHANGE);
}

void Control::EnableWindow(bool enable) {
  ControlState* s = State();
  // Setting the value it already has reports no change.
  if (!s || s->enabled == enable) return;
  s->enabled = enable;
  Changed(Change::Enabled);
}

bool Control::IsWindowEnabled() const {
  ControlState* s = State();
  return s && s->enabled;
}

void Control::ShowWindow(bool show) {
  ControlState* s = State();
  if (!s || s->visible == show) return;
  s->visible = show;
  Changed(Change::Visible);
}

bool Control::IsWindowVisible() const {
  ControlState* s = State();
  return s && s->visible;
}

void Control::SetFocus() {
  if (owner_ && State()) owner_->GotoDlgCtrl(id_);
}

bool Control::HasFocus() const { return owner_ && State() && owner_->GetFocus() == id_; }

void Control::SetFont(const FontSpec& font) {
  ControlState* s = State();
  if (!s) return;
  s->font = font;
  s->hasFont = true;
  Changed(Change::Look);
}

void Control::SetColors(COLORREF text, COLORREF back) {
  ControlState* s = State();
  if (!s) return;
  s->customColors = true;
  s->textColor = text;
  s->backColor = back;
  Changed(Change::Look);
}

void Control::SetCursorId(int cursorId) {
  if (ControlState* s = State()) s->cursorId = cursorId;
}

void Control::SetIcon(int resourceId) {
  ControlState* s = State();
  if (!s) return;
  s->icon = resourceId;
  Changed(Change::Look);
}

int Control::GetIcon() const {
  const ControlState* s = State();
  return s ? s->icon : 0;
}

void Control::Invalidate() { Changed(Change::Look); }

void Control::MoveWindowPixels(int anchorId, int x, int y, int cx, int cy) {
  ControlState* s = State();
  if (!s) return;
  s->pixelGeometry = true;
  s->anchorId = anchorId;
  s->px = x;
  s->py = y;
  s->pcx = cx;
  s->pcy = cy;
  Changed(Change::Geometry);
}

void Control::SetLimitText(int max) {
  // A negative max is stored as 0, which means no limit. Text already present is not cut here.
  if (ControlState* s = State()) s->limitText = std::max(0, max);
}

int Control::GetLimitText() const {
  ControlState* s = State();
  return s ? s->limitText : 0;
}

void Control::SetSel(int start, int end) {
  ControlState* s = State();
  if (!s) return;
  const int len = static_cast<int>(s->text.size());
  if (start < 0) {
    start = end = std::clamp(s->selEnd, 0, len);  // remove the selection, keep the caret
  } else {
    // With "hello" (length 5), SetSel(0, -1) selects 0 to 5. SetSel(9, 2) stores start 5 and end
    // 2, so the caret sits at the left end; GetSel puts the two in order.
    if (end < 0 || end > len) end = len;
    start = std::min(start, len);
  }
  s->selStart = start;
  s->selEnd = end;
  Changed(Change::Text);
}

void Control::GetSel(int& start, int& end) const {
  ControlState* s = State();
  start = end = 0;
  if (!s) return;
  start = std::min(s->selStart, s->selEnd);
  end = std::max(s->selStart, s->selEnd);
}

void Control::ReplaceSel(const std::string& text) {
  ControlState* s = State();
  if (!s) return;
  int a, b;
  GetSel(a, b);
  const int len = static_cast<int>(s->text.size());
  // The stored selection may reach past a text that has since become shorter, and
  // std::string::replace throws when its start lies beyond the end.
  a = std::clamp(a, 0, len);
  b = std::clamp(b, 0, len);
  s->text.replace(a, b - a, text);
  // The caret goes behind the inserted text: replacing 1 to 3 of "abcd" with "XYZ" gives "aXYZd"
  // and caret 4.
  s->selStart = s->selEnd = a + static_cast<int>(text.size());
  Changed(Change::Text);
  // Edit and combo edit have different codes for a changed text; other kinds send none.
  if (IsEdit(*s)) Notify(s->kind == ControlKind::Edit ? EN_CHANGE : CBN_EDITCHANGE);
}

void Control::SetReadOnly(bool readOnly) {
  ControlState* s = State();
  if (!s || s->readOnly == readOnly) return;
  s->readOnly = readOnly;
  Changed(Change::Look);
}

bool Control::IsReadOnly() const {
  ControlState* s = State();
  return s && s->readOnly;
}

void Control::ResetContent() {
  ControlState* s = State();
  if (!s) return;
  s->items.clear();
  ++s->itemsVersion;
  // -1 says that no single insertion describes this change.
  s->lastInsert = -1;
  s->curSel = -1;
  // A drop list's text mirrors its selected item, so it goes with the items; other kinds keep
  // theirs.
  if (s->kind == ControlKind::Combo) s->text.clear();
  Changed(Change::Items);
}

int Control::AddString(const std::string& text) {
  ControlState* s = State();
  if (!s || !IsList(*s)) return -1;
  int index = static_cast<int>(s->items.size());
  if (s->style & CBS_SORT) {
    // Finds the place after all items that compare equal without regard to case: adding "apple" to
    // "Apple", "pear" gives index 1. The binary search needs items already in this order, which
    // InsertString does not check when called directly.
    auto it = std::upper_bound(s->items.begin(), s->items.end(), text,
                               [](const std::string& t, const ListItem& i) {
                                 return strcasecmp(t.c_str(), i.text.c_str()) < 0;
                               });
    index = static_cast<int>(it - s->items.begin());
  }
  return InsertString(index, text);
}

int Control::InsertString(int index, const std::string& text) {
  ControlState* s = State();
  if (!s || !IsList(*s)) return -1;
  const int n = static_cast<int>(s->items.size());
  // An index out of range appends instead of failing.
  if (index < 0 || index > n) index = n;
  s->items.insert(s->items.begin() + index, ListItem{text, 0});
  ++s->itemsVersion;
  s->lastInsert = index;
  // The selection stays on the same item: with curSel 2, inserting at 2 makes it 3. No selection
  // (-1) is unaffected, since index is at least 0 here.
  if (s->curSel >= index) ++s->curSel;
  Changed(Change::Items);
  return index;
}

int Control::DeleteString(int index) {
  ControlState* s = State();
  if (!s || index < 0 || index >= static_cast<int>(s->items.size())) return -1;
  s->items.erase(s->items.begin() + index);
  ++s->itemsVersion;
  s->lastInsert = -1;
  // Removing the selected item clears the selection; removing an earlier one moves it down, so
  // curSel 4 becomes 3 when item 2 goes. The return value is the number of items left.
  if (s->curSel == index)
    s->curSel = -1;
  else if (s->curSel > index)
    --s->curSel;
  Changed(Change::Items);
  return static_cast<int>(s->items.size());
}

int Control::GetCount() const {
  ControlState* s = State();
  return s ? static_cast<int>(s->items.size()) : 0;
}

int Control::GetCurSel() const {
  ControlState* s = State();
  return s ? s->curSel : -1;
}

int Control::SetCurSel(int index) {
  ControlState* s = State();
  if (!s) return -1;
  if (index < 0 || index >= static_cast<int>(s->items.size())) index = -1;
  s->curSel = index;
  // A list box keeps its window text; for other kinds the text follows the selection and is
  // emptied when it is cleared. No notification code is sent for a selection made here.
  if (s->kind != ControlKind::ListBox) s->text = index >= 0 ? s->items[index].text : std::string();
  Changed(Change::Selection);
  return index;
}

LPARAM Control::GetItemData(int index) const {
  ControlState* s = State();
  // A caller cannot tell this -1 from an item whose stored data is -1.
  if (!s || index < 0 || index >= static_cast<int>(s->items.size())) return -1;
  return s->items[index].data;
}

int Control::SetItemData(int index, LPARAM data) {
  ControlState* s = State();
  if (!s || index < 0 || index >= static_cast<int>(s->items.size())) return -1;
  s->items[index].data = data;
  return 0;
}

std::string Control::GetLBText(int index) const {
  ControlState* s = State();
  if (!s || index < 0 || index >= static_cast<int>(s->items.size())) return {};
  return s->items[index].text;
}

int Control::FindStringExact(int startAfter, const std::string& text) const {
  ControlState* s = State();
  if (!s) return -1;
  const int n = static_cast<int>(s->items.size());
  for (int k = 0; k < n; ++k) {
    // Visits each item once, wrapping at the end: with 4 items and startAfter 2 the order is 3, 0,
    // 1, 2. An empty list never enters the loop, so there is no division by zero.
    int i = (startAfter + 1 + k) % n;
    // The remainder keeps the sign of a negative start: startAfter -3 with 5 items gives -2, which
    // becomes 3.
    if (i < 0) i += n;
    if (strcasecmp(s->items[i].text.c_str(), text.c_str()) == 0) return i;
  }
  return -1;
}

void Control::ShowDropDown(bool show) {
  ControlState* s = State();
  if (!s || s->dropped == show) return;
  s->dropped = show;
  Changed(Change::Selection);
}

bool Control::GetDroppedState() const {
  ControlState* s = State();
  return s && s->dropped;
}

int Control::GetCheck() const {
  ControlState* s = State();
  return s ? s->check : 0;
}

void Control::SetCheck(int check) {
  ControlState* s = State();
  if (!s || s->check == check) return;
  s->check = check;
  Changed(Change::Check);
}

void Control::SetRange(int min, int max) {
  ControlState* s = State();
  if (!s) return;
  s->rangeMin = min;
  s->rangeMax = max;
  // std::clamp needs its lower bound first, but a range may be given reversed. With min 100 and
  // max 0, a position of 120 becomes 100.
  s->pos = std::clamp(s->pos, std::min(min, max), std::max(min, max));
  Changed(Change::Range);
}

void Control::SetPos(int pos) {
  ControlState* s = State();
  if (!s) return;
  s->pos = std::clamp(pos, std::min(s->rangeMin, s->rangeMax), std::max(s->rangeMin, s->rangeMax));
  Changed(Change::Range);
}

int Control::GetPos() const {
  ControlState* s = State();
  return s ? s->pos : 0;
}

// Only stores the value and tells the owner nothing, as does SetLineSize; SetTicFreq does report a
// change.
void Control::SetPageSize(int size) {
  if (ControlState* s = State()) s->pageSize = size;
}

void Control::SetLineSize(int size) {
  if (ControlState* s = State()) s->lineSize = size;
}

void Control::SetTicFreq(int freq) {
  if (ControlState* s = State()) {
    s->ticFreq = freq;
    Changed(Change::Range);
  }
}
