#pragma once
// Ids of the Modem setting screen (517_modem.inc).
enum : int {
  IDD_MODEM = 260,
  IDC_MODEM_FUNC0 = 6544,
  IDC_MODEM_FUNC1 = 6545,
  IDC_MODEM_FUNC2 = 6546,
  IDC_MODEM_MISC = 6547,
  IDC_MODEM_FADE_TIMER = 6550,
  IDC_MODEM_PTT_FAIL_TIMER = 6551,
};
