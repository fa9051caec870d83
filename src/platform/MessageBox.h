#pragma once
#include <string>

#include "DialogTemplate.h"  // IDOK, IDCANCEL, IDYES, IDNO

// Button sets and icons of a message box, with the values callers pass.
enum : unsigned {
  MB_OK = 0x0,
  MB_OKCANCEL = 0x1,
  MB_YESNOCANCEL = 0x3,
  MB_YESNO = 0x4,
  MB_ICONSTOP = 0x10,
  MB_ICONHAND = 0x10,
  MB_ICONQUESTION = 0x20,
  MB_ICONEXCLAMATION = 0x30,
  MB_ICONWARNING = 0x30,
  MB_ICONINFORMATION = 0x40,
  MB_ICONASTERISK = 0x40,
  MB_TYPEMASK = 0x0F,
  MB_ICONMASK = 0xF0,
};

// Shows a message box through the running host; returns the button pressed.
// stringId names the string-table entry text was made from (0: none).
int ShowMessageBox(const std::string& text, unsigned flags, unsigned helpContext = 0,
                   unsigned stringId = 0);
// The same under the caption a screen gives its box (the boxes above carry
// the program's name).
int ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags);
