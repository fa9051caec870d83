/*
 * Keeps a trackbar, an entry field and value in step while trying each number on the radio. Typed
 * text arrives through ApplyEntry, arrow keys through Step and trackbar moves through WM_HSCROLL.
 * Where a number is sent, it goes out first and becomes value only if SendLive returns 0;
 * otherwise the controls stay at or return to the old value. OnOK and OnCancel both end the test
 * state before the dialog closes.
 */
#include "align/CAlignSlider.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "align/AlignQuestions.h"
#include "align/AlignServicePort.h"
#include "align/CAlignEngine.h"
#include "dialogs/700_align.h"

namespace {
// The format must take exactly one int; with the width of 3 used here, even the longest int needs
// 11 characters and fits the buffer.
std::string Printf(const char* format, int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}
// The items whose test state also needs command 0x39 at the end.
bool NeedsCmd39(int item) { return item >= 4 && item <= 9; }
}  // namespace

CAlignSlider::CAlignSlider(Window* parent)
    : CAlignSlider(IDD_ALIGN_SLIDER,
                   {IDC_SLIDER_TRACK, IDC_SLIDER_VALUE, IDC_SLIDER_MIN, IDC_SLIDER_MAX}, parent) {}

CAlignSlider::CAlignSlider(int templateId, Ids ids, Window* parent)
    : Window(templateId, parent), ids_(ids) {}

bool CAlignSlider::OnInitDialog() {
  SetWindowText(caption);
  Control& track = Item(ids_.track);
  track.SetRange(minimum, maximum);
  track.SetTicFreq(tickFrequency);
  track.SetPageSize(pageSize);
  track.SetLineSize(lineSize);
  SetDlgItemText(ids_.max, Printf("%3d", maximum));
  SetDlgItemText(ids_.min, Printf("%-3d", minimum));
  entry_.Subclass(*this, ids_.entry);
  entry_.SetMaxLength(3);
  entry_.SetLimitText(3);
  entry_.SetCharClass(CharClass::UnsignedInt);
  // A start value outside the range is pulled in before it is shown: 300 with a maximum of 255
  // becomes 255. Nothing is sent to the radio at this point.
  value = std::clamp(value, minimum, maximum);
  ShowValue();
  return true;
}

void CAlignSlider::ShowValue() {
  Item(ids_.track).SetPos(value);
  SetDlgItemText(ids_.entry, Printf("%3d", value));
}

int CAlignSlider::Parse(const std::string& text) const {
  // strtol reads the leading number (blanks and a sign allowed); no
  // digits at all read 0.
  const long v = std::strtol(text.c_str(), nullptr, 10);
  // Clamping while still a long keeps a huge number from being cut by the cast. With a maximum of
  // 255, "300" gives 255 and "-5" gives 0.
  return static_cast<int>(std::clamp<long>(v, 0, maximum));
}

int CAlignSlider::SendLive(int v) { return AlignEngine->SendLiveValue(pageId, item, v); }

void CAlignSlider::EndTestState() {
  AlignServicePort& port = AlignEngine->Port();
  port.SetServiceWord(0);
  if (NeedsCmd39(item)) port.SendCmd39On();
}

bool CAlignSlider::Keep() { return AlignEngine->StoreItemText(pageId, item, EntryText()); }

// The changed mark is cleared first, so the same edit is not applied again when the field loses
// focus. Without force, a number the trackbar already shows is not sent again, but the field is
// still rewritten: "007" becomes 7 padded with two blanks.
void CAlignSlider::ApplyEntry(bool force) {
  entry_.ClearChanged();
  const int v = Parse(EntryText());
  const bool moved = v != Item(ids_.track).GetPos();
  if ((force || moved) && SendLive(v) != 0) {
    ShowValue();  // the radio refused: nothing changes
    return;
  }
  value = v;
  ShowValue();
  AfterLiveValue(false);
}

// Counts from value, not from text still being typed. A step past 0 or maximum is dropped without
// sending: at 255 of 255, a step of +1 does nothing.
void CAlignSlider::Step(int delta) {
  const int v = value + delta;
  if (v < 0 || v > maximum) return;
  if (SendLive(v) != 0) return;
  value = v;
  ShowValue();
  AfterLiveValue(false);
}

bool CAlignSlider::OnCommand(int id, unsigned code) {
  if (id == ids_.entry && code == EN_KILLFOCUS && entry_.IsChanged()) {
    ApplyEntry(false);
    return true;
  }
  return Window::OnCommand(id, code);
}

bool CAlignSlider::OnMessage(unsigned msg, WPARAM w, LPARAM l, LRESULT& result) {
  // Here l is compared with the trackbar's control id, not with a window handle.
  if (msg == WM_HSCROLL && static_cast<int>(l) == ids_.track) {
    const int p = Item(ids_.track).GetPos();
    // Several scroll messages can report the same position; only a real change is sent.
    if (p != value) {
      if (SendLive(p) == 0)
        value = p;
      else
        Item(ids_.track).SetPos(value);
      SetDlgItemText(ids_.entry, Printf("%3d", value));
      AfterLiveValue(true);
    }
    GotoDlgCtrl(ids_.entry);
    result = 0;
    return true;
  }
  return Window::OnMessage(msg, w, l, result);
}

bool CAlignSlider::PreTranslateMessage(Msg& msg) {
  if (msg.window == this && msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN) {
    // Enter acts on OK or the entry field only; never as the default button.
    if (msg.ctrlId == IDOK) {
      OnOK();
    } else if (msg.ctrlId == ids_.entry && entry_.IsChanged()) {
      ApplyEntry(true);
    }
    return true;
  }
  if (msg.window == this && msg.ctrlId == ids_.entry) {
    if (msg.message == WM_LBUTTONDBLCLK && entry_.IsChanged()) {
      ApplyEntry(true);
    } else if (msg.message == WM_KEYDOWN && (msg.wParam == VK_RIGHT || msg.wParam == VK_LEFT)) {
      Step(msg.wParam == VK_RIGHT ? 1 : -1);
    }
  }
  return Window::PreTranslateMessage(msg);
}

void CAlignSlider::OnOK() {
  // The test state ends before the question, so the radio leaves it whether the user keeps the
  // value or not, and Keep runs after it.
  EndTestState();
  if (!AskSaveAlignedData()) {
    EndDialog(IDCANCEL);
    return;
  }
  if (Keep()) {
    EndDialog(IDOK);
    return;
  }
  ShowAlignmentError();
  EndDialog(IDCANCEL);
}

void CAlignSlider::OnCancel() {
  EndTestState();
  EndDialog(IDCANCEL);
}
