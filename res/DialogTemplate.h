#pragma once
// Dialog templates compiled into the program. Each screen family writes its
// templates in a fragment res/dialogs/<NNN_area>.inc:
//
//   KM_DIALOG(166, "About", "Courier New", 8, 0, 220, 120,
//     KM_CTL(1,    Button, "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 85, 100, 50, 14, 0)
//     KM_CTL(1022, Static, "KM31 Ver.", WS_VISIBLE | SS_CENTER, 10, 8, 200, 16, 0)
//     KM_CTL(2010, Combo,  "", WS_VISIBLE | WS_TABSTOP, 80, 30, 60, 80, KM_HELP))
//
// Arguments: id, caption, font face, point size, dialog style bits,
// width, height (dialog units), then the controls in tab order. A control:
// id, kind, text, style bits, x, y, width, height (dialog units), help id.
// KM_HELP gives the rule's help id 0x80000000 + (dialog << 16) + control;
// 0 means no help id; any other value is stored as written.
//
// Ids are numbers written once: beside each fragment, res/dialogs/<NNN_area>.h
// names them (IDD_ for a dialog, IDC_ for a control), and both the fragment
// and the screens use the names:
//
//   enum : int { IDD_ABOUT = 166, IDC_ABOUT_TITLE = 1022 };
//   KM_DIALOG(IDD_ABOUT, "About", ..., KM_CTL(IDC_ABOUT_TITLE, Static, ...))
#include <cstdint>

// Buttons of dialogs and message boxes, and the id of unnamed statics.
enum : int { IDC_STATIC = -1, IDOK = 1, IDCANCEL = 2, IDHELP = 9, IDYES = 6, IDNO = 7 };

enum class ControlKind : std::uint8_t {
  Static,  // text, icon or bitmap; SS_NOTIFY makes it clickable (a link)
  Edit,
  Combo,      // drop list (no typing)
  ComboEdit,  // drop down with an edit field
  ListBox,
  Check,
  Radio,
  Button,
  Group,
  Slider,
  Spin,
  Grid,
  Progress,
  Tabs,  // a property sheet's page tabs: items are the titles, the selection the page
  End,   // terminates a control list
};

// Style bits. The WS_ bits apply to all kinds; the others only to their kind
// (so the same bit value may mean different things for different kinds).
enum : unsigned {
  WS_VISIBLE = 1u << 0,
  WS_DISABLED = 1u << 1,
  WS_TABSTOP = 1u << 2,
  WS_GROUP = 1u << 3,
  WS_BORDER = 1u << 4,
  WS_VSCROLL = 1u << 5,
  WS_HSCROLL = 1u << 6,
  // Static
  SS_CENTER = 1u << 8,
  SS_RIGHT = 1u << 9,
  SS_NOTIFY = 1u << 10,
  SS_ICON = 1u << 11,  // text holds the icon/bitmap resource id as a number
  SS_SUNKEN = 1u << 12,
  // Edit
  ES_PASSWORD = 1u << 8,
  ES_READONLY = 1u << 9,
  ES_MULTILINE = 1u << 10,
  ES_AUTOHSCROLL = 1u << 11,
  ES_UPPERCASE = 1u << 12,
  ES_RIGHT = 1u << 13,
  ES_CENTER = 1u << 14,
  // Button, Check, Radio
  BS_DEFPUSHBUTTON = 1u << 8,
  BS_LEFTTEXT = 1u << 9,  // check box with its text on the left
  BS_AUTO = 0,            // check/radio toggle themselves when clicked (default)
  BS_MANUAL = 1u << 10,   // check/radio left to the owner when clicked
  BS_NOTIFY = 1u << 11,
  // Combo, ListBox
  CBS_SORT = 1u << 8,
  LBS_SORT = 1u << 8,
  LBS_NOTIFY = 1u << 9,
  LBS_MULTICOLUMN = 1u << 10,
  LBS_USETABSTOPS = 1u << 11,
  // Slider
  TBS_HORZ = 0,
  TBS_VERT = 1u << 8,
  TBS_AUTOTICKS = 1u << 9,
  // Dialog style bits (the dialog's own style argument)
  DS_VISIBLE = 1u << 0,  // shown at creation (modeless Create)
  DS_NOSYSMENU = 1u << 1,
  DS_CHILD = 1u << 2,  // property page
};

inline constexpr unsigned KM_HELP = 1;  // help id by the rule (see above)

struct ControlTemplate {
  int id;
  ControlKind kind;
  const char* text;
  unsigned style;
  short x, y, cx, cy;  // dialog units
  unsigned helpId;     // as written: 0, KM_HELP or a stored id
};

struct DialogTemplate {
  int id;
  const char* caption;
  const char* font;
  int pointSize;
  unsigned style;
  short cx, cy;  // dialog units
  const ControlTemplate* controls;
  int controlCount;
};

// The template of dialog id, or nullptr.
const DialogTemplate* FindDialogTemplate(int id);
// Help id of a control: the stored one, the rule's one for KM_HELP, else 0.
unsigned ControlHelpId(const DialogTemplate& dlg, const ControlTemplate& ctl);
// All templates (for the renderer's self-test).
const DialogTemplate* AllDialogTemplates(int& count);
