#pragma once
// Ids of the application shell's dialogs (000_framework.inc).
enum : int {
  IDD_NOTICE = 100,
  IDC_NOTICE_ICON = 274,
  IDC_NOTICE_TEXT = 6723,
  IDC_NOTICE_TITLE = 6724,

  IDD_PASSWORD = 146,
  IDC_PASSWORD_ENTRY = 1073,

  IDD_ABOUT = 166,
  IDC_ABOUT_TITLE = 1022,
  IDC_ABOUT_PRODUCT = 1023,
  IDC_ABOUT_NOTE = 1024,
  IDC_ABOUT_COUNTRY = 1191,
  IDC_ABOUT_MAKER = 6781,
  IDC_ABOUT_LINK = 6798,

  IDD_BUSY_NOTICE = 187,
  IDC_BUSY_TEXT = 1194,
};

// The version text, the idle prompt and the key-operation pane's sizing text.
enum : unsigned {
  IDS_VERSION = 120,
  IDS_IDLE_PROMPT = 57345,
  IDS_KEY_OPERATION = 59143,
};
