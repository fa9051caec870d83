#pragma once
// Ids of the Direct CH Parameters screen (522_directch.inc).
enum : int {
  IDD_DIRECT_CH = 214,
  IDC_DCH_FIRST = 5891,  // fields 5891-5894: direct channels 1-4
  IDC_DCH_1 = 5891,
  IDC_DCH_2 = 5892,
  IDC_DCH_3 = 5893,
  IDC_DCH_4 = 5894,
  IDS_DCH_NO_DISPLAY_FIRST = 5895,  // prompts 5895-5898 without a display
  IDS_DCH_HANDHELD_FIRST = 5904,    // prompts 5904-5907 of the handhelds (5901 is the
                                    // Signalling Type list's prompt)
};
