#pragma once

// An event of a grid control, delivered to the owner's OnGridEvent.
enum class GridEventKind {
  KeyPress,
  KeyDown,
  Scroll,
  SelChange,
  RowColChange,
  MouseDown,
  MouseUp,
  Click,
  DblClick
};

struct GridEvent {
  GridEventKind kind = GridEventKind::Click;
  short keyAscii = 0;  // KeyPress: the character; the handler may change or zero it
  short keyCode = 0;   // KeyDown: the key code; the handler may change or zero it
  short shift = 0;     // 1 Shift, 2 Ctrl, 4 Alt
  short button = 0;    // mouse: 1 left, 2 right
  float x = 0, y = 0;  // mouse position in twips
};
