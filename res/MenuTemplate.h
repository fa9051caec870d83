#pragma once
// Menus compiled into the program, written as fragments res/menus/*.inc:
//
//   KM_MENU(128,
//     KM_POPUP("&File")
//       KM_ITEM(57600, "&New\tCtrl+N")
//       KM_SEPARATOR
//     KM_END
//   )
//
// A popup opens a level that KM_END closes. Item ids are command ids.

enum class MenuEntryKind : unsigned char { Item, Popup, End, Separator };

struct MenuEntry {
  MenuEntryKind kind;
  int id;  // command id of an item; 0 otherwise
  const char* text;
};

struct MenuTemplate {
  int id;
  const MenuEntry* entries;
  int entryCount;
};

// The main window's menu bar (menus/128_mainframe.inc).
constexpr int kMainFrameMenu = 128;

// The menu of resource id, or nullptr.
const MenuTemplate* FindMenuTemplate(int id);
