#pragma once
// The state of one control of a window. The platform keeps it; screens
// change it through Control / Window operations; a renderer (Qt) draws it.
#include <memory>
#include <string>
#include <vector>

#include "DialogTemplate.h"
#include "platform/Messages.h"

class Control;
class CMSFlexGrid;

struct FontSpec {
  std::string face;  // empty = the dialog font
  int points = 0;    // point size, or
  int height = 0;    // logical height in pixels when points is 0
  bool underline = false;
  bool bold = false;
};

struct ListItem {
  std::string text;
  LPARAM data = 0;
};

struct ControlState {
  int id = 0;
  ControlKind kind = ControlKind::Static;
  unsigned style = 0;
  short x = 0, y = 0, cx = 0, cy = 0;  // dialog units
  unsigned helpId = 0;                 // resolved help id, 0 = none

  std::string text;  // window text (caption of buttons, edit contents, combo edit)
  bool enabled = true;
  bool visible = true;

  // Edit
  bool readOnly = false;
  int limitText = 0;  // 0 = no limit
  int selStart = 0;   // selection [selStart, selEnd), caret at selEnd
  int selEnd = 0;

  // Combo / list
  std::vector<ListItem> items;
  // Bumped by every change of items; with the index of that change when it
  // was one insertion (-1 otherwise), so a renderer follows a list filled
  // item by item without rebuilding it each time.
  unsigned itemsVersion = 0;
  int lastInsert = -1;
  int curSel = -1;
  bool dropped = false;  // combo list open

  // Check / radio
  int check = 0;

  // Slider / spin / progress
  int rangeMin = 0, rangeMax = 100, pos = 0;
  int pageSize = 10, lineSize = 1, ticFreq = 1;

  // Look
  bool customColors = false;
  COLORREF textColor = 0;
  COLORREF backColor = 0;
  bool hasFont = false;
  FontSpec font;
  int cursorId = 0;  // cursor resource over the control, 0 = default
  // Icon or bitmap resource drawn instead of the text (an SS_ICON static,
  // a button given one), 0 = none; a button keeps its text for mnemonics.
  int icon = 0;

  // Pixel placement set at run time (in-cell editors); else x/y/cx/cy rule.
  bool pixelGeometry = false;
  int anchorId = 0;
  int px = 0, py = 0, pcx = 0, pcy = 0;

  // Behaviour attached by the screen (subclass), or the plain handle.
  Control* handler = nullptr;
  std::unique_ptr<Control> plain;
  // Grid kind: the grid object (the screen's, or one the window made).
  CMSFlexGrid* grid = nullptr;
  std::unique_ptr<CMSFlexGrid> ownGrid;

  ControlState();
  ~ControlState();
  ControlState(ControlState&&) noexcept;
  ControlState& operator=(ControlState&&) noexcept;
};

// What changed, as told to the host so that a renderer can follow.
enum class Change : unsigned {
  Created,  // window created (controls exist)
  Destroyed,
  Shown,  // window visibility
  Caption,
  Text,       // control text or selection in an edit
  Items,      // list contents
  Selection,  // curSel / dropped
  Check,
  Enabled,
  Visible,
  Range,  // slider/progress range and position
  Look,   // colours, font, read-only
  Focus,
  StatusBar,
  Grid,
  ActivePage,    // property sheet
  Ended,         // EndDialog was called: leave the modal loop
  ControlAdded,  // a control was created at run time
  Geometry,      // pixel placement of a control
};
