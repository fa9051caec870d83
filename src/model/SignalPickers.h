#pragma once
#include <functional>

// The pickers that the signalling cell actions open belong to the screens;
// the screen layer installs them here. Without one the action beeps and
// changes nothing.

// The list-selection dialog: mode 0 system, 1 decode, 2 encode grid.
struct ListSelectRequest {
  int mode = 0;
  int column = 0;
  int selection = 0;    // in: current value; out: the chosen one
  int entryNumber = 0;  // 0-based, shown in the caption
};
// Returns true when the user ended with OK.
using ListSelectHandler = std::function<bool(ListSelectRequest&)>;
void SetListSelectHandler(ListSelectHandler handler);
bool RunListSelect(ListSelectRequest& request);

// The tone picker: kind 1 CTCSS, 2 DCS.
struct TonePickRequest {
  int kind = 1;
  int value = 0;  // in: current code; out: the chosen one (-1: none chosen)
  int column = 0;
};
using TonePickHandler = std::function<bool(TonePickRequest&)>;
void SetTonePickHandler(TonePickHandler handler);
bool RunTonePick(TonePickRequest& request);

// The "File Data" raw image dialog, modal over parent; true when it ended
// with OK. Without a handler nothing opens.
class Window;
using FileDataHandler = std::function<bool(Window* parent)>;
void SetFileDataHandler(FileDataHandler handler);
bool RunFileData(Window* parent);

// The platform's default message beep.
void SignalBeep();
