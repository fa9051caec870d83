/*
 * Filters typed characters by class and starts an edit on the first accepted one, without needing
 * Enter. savedText_ is taken when an edit starts, here or in BeforeStartEdit, and Esc puts it
 * back. Enter and double clicks go on to CLimitEdit, which shares idle_ and changed_.
 */
#include "Inc/CTypedEdit.h"

#include <cctype>
#include <cstring>

#if __has_include("model/RadioTypeCode.h")
#include "model/RadioTypeCode.h"
#define KM_HAVE_TYPE_CODE_FILTER 1
#endif

namespace {
// strchr also finds the terminating null, so a zero character is ruled out first.
bool In(unsigned char ch, const char* set) { return ch && std::strchr(set, ch) != nullptr; }

bool TypeCodeChar(unsigned char ch, int position) {
#ifdef KM_HAVE_TYPE_CODE_FILTER
  return FilterTypeCodeChar(static_cast<char>(ch), position) != 0;
#else
  const int up = std::toupper(ch);
  // Position counts from 0, so the second character must be a letter: 'C' or 'q' passes there, 'O'
  // does not. Other positions take digits.
  if (position == 1) return (up >= 'B' && up <= 'N') || (up >= 'Q' && up <= 'S');
  return std::isdigit(ch) != 0;
#endif
}
}  // namespace

// The test ignores the top bit: 0x85 counts as 5 and gives 0, while 0xA0 counts as 32 and is
// returned unchanged.
int CTypedEdit::FilterAscii(int ch) { return (ch & 0x7F) >= 32 ? ch : 0; }

bool CTypedEdit::Accepts(::CharClass charClass, unsigned char ch, int position) {
  // Used only for comparing; a lower-case letter is accepted but not converted.
  const unsigned char up = static_cast<unsigned char>(std::toupper(ch));
  const bool digit = std::isdigit(ch) != 0;
  switch (charClass) {
    case CharClass::Any:
      return true;
    case CharClass::Decimal:
      return digit || In(ch, "., ");
    case CharClass::SignedInt:
      return digit || In(ch, " -+");
    case CharClass::Dtmf:
      return digit || In(up, "ABCD#*");
    case CharClass::Printable:
      return FilterAscii(ch) != 0;
    case CharClass::SignedDecimal:
      return digit || In(ch, "., -+");
    case CharClass::UnsignedInt:
      return digit || ch == ' ';
    case CharClass::DigitsAbcd:
      return digit || In(up, "ABCD");
    case CharClass::Octal:
      return up >= '0' && up <= '7';
    case CharClass::None:
      return false;
    case CharClass::Hex:
      return digit || In(up, "ABCDEF");
    case CharClass::Digits:
      return digit;
    case CharClass::TypeCode:
      return TypeCodeChar(ch, position);
    case CharClass::ToneDigits:
      // 'E' is refused as the first character and accepted after it.
      return digit || In(up, position == 0 ? "ABCD" : "ABCDE");
    default:
      return true;
  }
}

void CTypedEdit::BeforeStartEdit() { savedText_ = GetWindowText(); }

bool CTypedEdit::PreTranslateMessage(Msg& msg) {
  if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) {
    if (idle_) {
      escConsumed_ = 0;
    } else {
      SetWindowText(savedText_);
      SetSel(0, -1);
      // Idle without raising changed_, so a later focus loss has nothing to apply.
      idle_ = 1;
      SetStateReadOnly();
      escConsumed_ = 1;
    }
    return false;
  }
  if (msg.message == WM_CHAR) {
    const unsigned char ch = static_cast<unsigned char>(msg.wParam);
    const bool ctrl =
        (static_cast<unsigned>(msg.lParam) & MOD_CONTROL) || GetKeyState(VK_CONTROL) < 0;
    // Editing keys and Ctrl combinations skip the filter and do not start an edit.
    if (ch == '\b' || ch == '\t' || ctrl) return false;
    int start, end;
    GetSel(start, end);
    // The start of the selection is where the character will land, which position-dependent
    // classes need.
    if (!Accepts(charClass_, ch, start)) return true;  // dropped without a sound
    if (idle_) {
      SetLimitText(maxLength_);
      // Saved before the cut, so Esc brings back the full text.
      savedText_ = GetWindowText();
      const std::size_t max = static_cast<std::size_t>(maxLength_ > 0 ? maxLength_ : 0);
      if (savedText_.size() > max) SetWindowText(savedText_.substr(0, max));
      // With everything selected the typed character replaces the old text; otherwise the
      // selection from before the cut is restored.
      if (selectAll_)
        SetSel(0, -1);
      else
        SetSel(start, end);
      idle_ = 0;
      SetStateEnabled();
    }
    return false;  // the character goes to the field as typed
  }
  return CLimitEdit::PreTranslateMessage(msg);
}
