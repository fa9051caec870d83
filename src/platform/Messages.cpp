/*
 * Answers colour queries from a fixed palette and key-state queries from the modifiers that Window
 * holds at the moment.
 */
#include "platform/Messages.h"

#include "platform/Window.h"

COLORREF GetSysColor(int index) {
  switch (index) {
    case COLOR_WINDOW:
      return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT:
      return RGB(0, 0, 0);
    case COLOR_BTNFACE:
      return RGB(240, 240, 240);
    case COLOR_GRAYTEXT:
      return RGB(109, 109, 109);
    case COLOR_DESKTOP:
      return RGB(0, 0, 0);
    case COLOR_INFOBK:
      return RGB(255, 255, 225);
    case COLOR_HIGHLIGHT:
      return RGB(0, 120, 215);
    default:
      return RGB(192, 192, 192);
  }
}

short GetKeyState(unsigned vk) {
  unsigned mods = Window::CurrentModifiers();
  bool down = (vk == VK_SHIFT && (mods & MOD_SHIFT)) ||
              (vk == VK_CONTROL && (mods & MOD_CONTROL)) || (vk == VK_MENU && (mods & MOD_ALT));
  // As a short, -128 has bit 0x8000 set, so sign tests and bit tests both read it as down.
  return down ? static_cast<short>(-128) : 0;
}
