#pragma once
// Ids of the SQC LED screen (516_sqc.inc).
enum : int {
  IDD_SQC = 207,
  IDC_SQC_LED_CHANNEL = 5686,
  IDC_SQC_AF_UPPER = 5687,
  IDC_SQC_AF_LOWER = 5688,
  IDC_SQC_ENABLE = 5689,
  IDS_SQC_LED_CHANNEL_NO_DISPLAY = 5690,
};
