#pragma once
// Messages the tuning dialogs post to themselves.
#include "platform/Messages.h"

// A timed sample is due (posted by the measuring timer; wParam: the run).
constexpr unsigned WM_ALIGN_SAMPLE = WM_USER + 0x2050;
constexpr unsigned WM_SQL_DONE = WM_USER + 0x200;
constexpr unsigned WM_BATT_DONE = WM_USER + 0x201;
// The VCO steps: the first message measures point 0; the fourth ends.
constexpr unsigned WM_VCO_STEP = WM_USER + 0x100;
constexpr unsigned WM_SUBVCO_STEP = WM_USER + 0x300;
// A step that ran off the user-interface thread ended (wParam: its result).
constexpr unsigned WM_ALIGN_STEP_DONE = WM_USER + 0x2051;
