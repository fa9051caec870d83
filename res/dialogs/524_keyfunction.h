#pragma once
// Ids of the four Key Function screens (524_keyfunction.inc). A row is a
// combo box and its label, whose id is the combo's plus 1000.
enum : int {
  IDD_KEY_FUNCTION1 = 161,  // handhelds
  IDD_KEY_FUNCTION2 = 163,  // mobile sets with a display
  IDD_KEY_FUNCTION3 = 252,  // mobile sets without a display, with a keypad microphone
  IDD_KEY_FUNCTION4 = 234,  // mobile sets without a display or keypad microphone
  IDC_KF1_FIRST = 2250,     // 2250-2261 keys (slots 0-11), 2262-2264 toggle positions
  IDC_KF2_FIRST = 2290,     // 2290-2297 panel keys, 2298-2303 keypad keys (slots 0-13)
  IDC_KF3_FIRST = 6458,     // 6458-6465 panel keys, 6466-6471 keypad keys (slots 0-13)
  IDC_KF4_FIRST = 7004,     // 7004-7006: slots 0, 2 and 6
  IDC_KF1_LABEL_FIRST = 3250,
  IDC_KF2_LABEL_FIRST = 3290,
  IDC_KF3_LABEL_FIRST = 7458,
  IDC_KF4_LABEL_FIRST = 8004,
};
