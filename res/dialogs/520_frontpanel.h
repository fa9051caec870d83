#pragma once
// Ids of the Front Panel screen (520_frontpanel.inc).
enum : int {
  IDD_FRONT_PANEL = 160,
  IDC_FP_SET_MODE = 2200,
  IDC_FP_ROTARY = 2201,
  IDC_FP_PTT_LOCK = 2202,
  IDC_FP_DIAL_LOCK = 2203,
  IDC_FP_KEY_LOCK = 2204,
  IDC_FP_KEY_HOLD = 2205,
  IDC_FP_LED_P2 = 2206,  // the first panel LED
  IDC_FP_LED_P1 = 2207,  // the second panel LED
  IDC_FP_LABEL_FIRST = 2210,
  IDC_FP_SET_MODE_LABEL = 2210,
  IDC_FP_ROTARY_LABEL = 2211,
  IDC_FP_PTT_LOCK_LABEL = 2212,
  IDC_FP_DIAL_LOCK_LABEL = 2213,
  IDC_FP_KEY_LOCK_LABEL = 2214,
  IDC_FP_KEY_HOLD_LABEL = 2215,
  IDC_FP_LED_P1_LABEL = 2216,
  IDC_FP_LED_P2_LABEL = 2217,
};

// The reminder that a Dual Watch key needs a priority group; the string
// table has no text for it.
enum : unsigned { IDS_DUAL_WATCH_NEEDS_PRIORITY = 54 };
