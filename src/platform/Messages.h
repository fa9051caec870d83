#pragma once
// Message numbers, notification codes, key codes and small records that the
// screens exchange with the platform. Values follow the Windows ones so that
// numbers quoted for the system (WM_USER + 0x2050, 0x0362) keep their sense.
#include <cstdint>
#include <string>

#include "platform/MessageBox.h"  // IDOK, IDCANCEL, MB_ flags

class Window;

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using COLORREF = std::uint32_t;      // 0x00BBGGRR
using WindowHandle = std::uint32_t;  // 0 = none; stable for the window's life

constexpr COLORREF RGB(int r, int g, int b) {
  return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

enum : unsigned {
  WM_NULL = 0x0000,
  WM_DESTROY = 0x0002,
  WM_SIZE = 0x0005,  // lParam: MAKELPARAM(width, height)
  WM_SETFOCUS = 0x0007,
  WM_KILLFOCUS = 0x0008,
  WM_CLOSE = 0x0010,
  WM_QUIT = 0x0012,
  WM_HELP = 0x0053,         // lParam: const HelpInfo*
  WM_CONTEXTMENU = 0x007B,  // wParam: control id under the mouse; lParam: MAKELPARAM(x, y)
  WM_KEYDOWN = 0x0100,      // wParam: VK_ code; lParam: MOD_ bits
  WM_KEYUP = 0x0101,
  WM_CHAR = 0x0102,  // wParam: the character (0-255)
  WM_SYSKEYDOWN = 0x0104,
  WM_INITDIALOG = 0x0110,
  WM_COMMAND = 0x0111,  // wParam: MAKEWPARAM(id, code)
  WM_TIMER = 0x0113,    // wParam: timer id
  WM_HSCROLL = 0x0114,  // wParam: MAKEWPARAM(SB_ code, pos); lParam: control id
  WM_VSCROLL = 0x0115,
  WM_LBUTTONDOWN = 0x0201,
  WM_LBUTTONUP = 0x0202,
  WM_LBUTTONDBLCLK = 0x0203,
  WM_RBUTTONDOWN = 0x0204,
  WM_RBUTTONUP = 0x0205,
  WM_SETMESSAGESTRING = 0x0362,  // wParam: string id
  WM_USER = 0x0400,
  WM_APP = 0x8000,
};

// Notification codes (high word of a WM_COMMAND wParam).
enum : unsigned {
  BN_CLICKED = 0,
  BN_DOUBLECLICKED = 5,
  BN_SETFOCUS = 6,
  BN_KILLFOCUS = 7,
  STN_CLICKED = 0,
  EN_SETFOCUS = 0x0100,
  EN_KILLFOCUS = 0x0200,
  EN_CHANGE = 0x0300,
  CBN_SELCHANGE = 1,
  CBN_DBLCLK = 2,
  CBN_SETFOCUS = 3,
  CBN_KILLFOCUS = 4,
  CBN_EDITCHANGE = 5,
  CBN_DROPDOWN = 7,
  CBN_CLOSEUP = 8,
  LBN_SELCHANGE = 1,
  LBN_DBLCLK = 2,
  LBN_SETFOCUS = 4,
  LBN_KILLFOCUS = 5,
  NM_SETFOCUS = 0xFFF9,  // a grid took the focus (the common controls' -7, in 16 bits)
};

// Scroll codes of WM_HSCROLL (slider).
enum : unsigned {
  SB_LINELEFT = 0,
  SB_LINERIGHT = 1,
  SB_PAGELEFT = 2,
  SB_PAGERIGHT = 3,
  SB_THUMBPOSITION = 4,
  SB_THUMBTRACK = 5,
  SB_LEFT = 6,
  SB_RIGHT = 7,
  SB_ENDSCROLL = 8,
};

// Virtual key codes.
enum : unsigned {
  VK_BACK = 0x08,
  VK_TAB = 0x09,
  VK_RETURN = 0x0D,
  VK_SHIFT = 0x10,
  VK_CONTROL = 0x11,
  VK_MENU = 0x12,
  VK_ESCAPE = 0x1B,
  VK_SPACE = 0x20,
  VK_PRIOR = 0x21,
  VK_NEXT = 0x22,
  VK_END = 0x23,
  VK_HOME = 0x24,
  VK_LEFT = 0x25,
  VK_UP = 0x26,
  VK_RIGHT = 0x27,
  VK_DOWN = 0x28,
  VK_INSERT = 0x2D,
  VK_DELETE = 0x2E,
  VK_F1 = 0x70,
  VK_F2 = 0x71,
  VK_F3 = 0x72,
  VK_F4 = 0x73,
  VK_F5 = 0x74,
  VK_F9 = 0x78,
  VK_F10 = 0x79,
};

// Modifier bits that travel with a key (lParam of WM_KEYDOWN / WM_CHAR).
enum : unsigned { MOD_SHIFT = 1, MOD_CONTROL = 2, MOD_ALT = 4 };

// Dialog results and standard control ids.
enum : int { ID_APPLY_NOW = 0x3021 };

// Message-beep kinds.
enum : unsigned { MB_BEEP_DEFAULT = 0, MB_BEEP_ERROR = 0x10, MB_BEEP_WARNING = 0x30 };

constexpr WPARAM MAKEWPARAM(unsigned lo, unsigned hi) {
  return static_cast<WPARAM>((lo & 0xFFFF) | ((hi & 0xFFFF) << 16));
}
constexpr LPARAM MAKELPARAM(int lo, int hi) {
  return static_cast<LPARAM>(MAKEWPARAM(static_cast<unsigned>(lo), static_cast<unsigned>(hi)));
}
// The signed coordinate in the low / high word of a position parameter.
constexpr int GET_X_LPARAM(LPARAM l) { return static_cast<short>(l & 0xFFFF); }
constexpr int GET_Y_LPARAM(LPARAM l) { return static_cast<short>((l >> 16) & 0xFFFF); }
constexpr unsigned LOWORD(std::uintptr_t v) { return static_cast<unsigned>(v & 0xFFFF); }
constexpr unsigned HIWORD(std::uintptr_t v) { return static_cast<unsigned>((v >> 16) & 0xFFFF); }

// A message on its way to a window: what the pre-translation chain sees and
// may rewrite (wParam of a key) or swallow.
struct Msg {
  Window* window = nullptr;  // window that owns the target control
  int ctrlId = 0;            // target control, 0 = the window itself
  unsigned message = WM_NULL;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

// A rectangle in pixels of a window's client area.
struct PixelRect {
  int x = 0, y = 0, cx = 0, cy = 0;
  int Right() const { return x + cx; }
  int Bottom() const { return y + cy; }
  bool operator==(const PixelRect&) const = default;
};

// What F1 / WM_HELP carries.
struct HelpInfo {
  int ctrlId = 0;          // control under the request, 0 = the window
  unsigned contextId = 0;  // the control's help id, 0 when it has none
};

// Command enabling at menu open and idle time (main frame).
struct CmdUI {
  int id = 0;
  bool enabled = true;
  int check = 0;  // 0 unchecked, 1 checked
  bool textSet = false;
  std::string text;
  void Enable(bool on = true) { enabled = on; }
  void SetCheck(int c = 1) { check = c; }
  void SetText(const std::string& t) {
    text = t;
    textSet = true;
  }
};

// System colours of the platform's fixed palette.
enum : int {
  COLOR_WINDOW = 5,
  COLOR_WINDOWTEXT = 8,
  COLOR_BTNFACE = 15,
  COLOR_GRAYTEXT = 17,
  COLOR_DESKTOP = 1,
  COLOR_INFOBK = 24,
  COLOR_HIGHLIGHT = 13,
};
COLORREF GetSysColor(int index);

// Modifier state of the key being processed (GetKeyState stand-in):
// negative when the key (VK_SHIFT, VK_CONTROL, VK_MENU) is held down.
short GetKeyState(unsigned vk);
