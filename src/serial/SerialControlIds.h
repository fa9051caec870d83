#pragma once
// Template and control ids of the Configuration and progress dialogs,
// shared by the templates in res/ and the dialog classes.
enum SerialControlId : int {
  kConfigTemplateId = 174,
  kConfigLineSpeedList = 6777,
  kConfigPortList = 6779,
  kGaugeTemplateId = 173,
  kGaugeCancelButton = 1178,
  kGaugeStatusText = 1190,
  kGaugeProgressBar = 100,
};
// Help context of the Configuration dialog's controls without their own.
inline constexpr unsigned kConfigHelpContext = 0x200AE;
