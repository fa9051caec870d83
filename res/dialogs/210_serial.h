#pragma once
// Ids of the serial link's dialogs (210_serial.inc).
enum : int {
  IDD_ACCESS_GAUGE = 173,
  IDC_GAUGE_PROGRESS = 100,
  IDC_GAUGE_CANCEL = 1178,
  IDC_GAUGE_STATUS = 1190,

  IDD_CONFIG = 174,
  IDC_CONFIG_BAUD = 6777,
  IDC_CONFIG_PORT = 6779,
};
