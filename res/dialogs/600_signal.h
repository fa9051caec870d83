#pragma once
// Ids of the signalling screens (600_signal.inc): templates, controls and
// the strings they use.

enum : int {
  // --- 2-Tone System ---------------------------------------------------------------
  IDD_TWO_TONE_SYSTEM = 224,
  IDC_TWO_TONE_SYSTEM_EDIT = 6150,
  IDC_TWO_TONE_SYSTEM_GRID = 6151,  // prompts 6151 + column

  // --- 2-Tone Table ---------------------------------------------------------------------
  IDD_TWO_TONE_TABLE = 148,
  IDC_TONE_EDIT_FIRST = 3501,  // 3501-3515: tones 0-E
  IDC_FREQUENCY_LABEL = 3552,
  IDC_GROUP_TONE_FIRST = 6408,  // 6408-6418: the chosen group's tones
  IDC_BAND_WIDTH_LABEL = 6420,
  IDC_COPY_BUTTON = 6421,
  IDC_TONE_GROUP_LIST = 6424,
  IDC_BAND_WIDTH_LIST = 6425,
  IDC_COPY_ICON = 6426,  // hidden; holds the Copy button's picture

  // --- 2-Tone Decode sheet ---------------------------------------------------------------
  IDD_DECODE_GRID = 221,
  IDC_DECODE_EDIT = 5981,
  IDC_DECODE_GRID = 6101,  // prompts 6101 + column
  IDD_DECODE_OPTION = 222,
  IDC_AUTO_RESET_BEEP_LIST = 6001,
  IDC_REPEAT_COUNT_LIST = 6002,
  IDC_DECODE_OPTION_LIST = 6003,
  IDC_TAG_DISPLAY_LIST = 6007,
  IDC_AUTO_RESET_TIME_EDIT = 6021,
  IDC_BEEP_INTERVAL_EDIT = 6022,

  // --- 2-Tone Encode sheet ---------------------------------------------------------------
  IDD_ENCODE_GRID = 223,
  IDC_ENCODE_EDIT = 5956,
  IDC_ENCODE_GRID = 5965,  // prompts 5965 + column
  IDD_ENCODE_OPTION = 225,
  IDC_FIRST_TONE_PERIOD_EDIT = 6221,
  IDC_SECOND_TONE_PERIOD_EDIT = 6222,
  IDC_GROUP_TONE_PERIOD_EDIT = 6223,
  IDC_LEAD_IN_DELAY_EDIT = 6224,
  IDC_LEAD_OUT_DELAY_EDIT = 6225,
  IDC_CALL_LIST_FIRST = 6241,  // 6241-6245: calls 1-5

  // --- Selectable Tone sheet ---------------------------------------------------------------
  IDD_SEL_TONE = 203,
  IDC_SEL_TONE_EDIT = 4729,
  IDC_SEL_TONE_GRID = 4730,           // prompts 4730 + column
  IDS_SEL_TONE_CAPTION_FIRST = 1241,  // "ST Table 1", "ST Table 2"

  // --- 5-Tone System -----------------------------------------------------------------------
  IDD_FIVE_TONE_SYSTEM = 192,
  IDC_FIVE_TONE_SYSTEM_EDIT = 4201,
  IDC_FIVE_TONE_SYSTEM_GRID = 4202,  // prompts 4202 + column

  // --- 5-Tone Decode -----------------------------------------------------------------------
  IDD_FIVE_TONE_DECODE = 196,
  IDC_FIVE_TONE_DECODE_EDIT = 4341,
  IDC_FIVE_TONE_DECODE_GRID = 4342,  // prompts 4342-4361 by column

  // --- 5-Tone Encode -----------------------------------------------------------------------
  IDD_FIVE_TONE_ENCODE = 197,
  IDC_FIVE_TONE_ENCODE_EDIT = 4422,
  IDC_FIVE_TONE_ENCODE_GRID = 4441,  // prompts 4441-4457 by column

  // --- 5-Tone Common 2 page ----------------------------------------------------------------
  IDD_FIVE_TONE_COMMON2 = 213,
  // Entry fields, in the order the report reads them (GetEditText 0-10).
  IDC_EXTENDED_FIRST_EDIT = 5773,
  IDC_SECOND_LAST_GAP_EDIT = 5774,
  IDC_LAST_GAP_EDIT = 5775,
  IDC_FIVE_TONE_LEAD_IN_EDIT = 5776,
  IDC_FIVE_TONE_LEAD_OUT_EDIT = 5777,
  IDC_TRANSPOND_DELAY_EDIT = 5778,
  IDC_FIVE_TONE_RESET_TIME_EDIT = 5779,
  IDC_BEEP_REPEAT_INTERVAL_EDIT = 5780,
  IDC_ID_DECODE_TIME_EDIT = 5781,  // hidden in the template
  IDC_ACK_DECODE_TIME_EDIT = 5782,
  IDC_AUTO_TX_TIME_EDIT = 5783,
  // Lists, in the order the report reads them (GetComboText 0-7).
  IDC_PERIODIC_ANI_LIST = 5788,
  IDC_ANI_LOCKOUT_LIST = 5789,
  IDC_TRANSPOND_TIME_LIST = 5790,
  IDC_BEEP_REPEAT_LIST = 5791,
  IDC_ACK_RETRIES_LIST = 5792,
  IDC_MIN_DECODE_DIGIT_LIST = 5793,
  IDC_SIGNALLING_MONITOR_LIST = 5794,
  IDC_FIRST_DECODE_TONE_LIST = 5795,
  IDC_CLEAR_TO_TRANSPOND_CHECK = 5796,
  IDC_PTT_CALL_CHECK = 5797,
  IDC_RESET_BEEP_CHECK = 5798,
  IDC_ACC_BACKUP_CHECK = 5799,
  IDC_ACC_PORT_CHECK_FIRST = 5800,  // 5800-5803: ports 1-4
  IDC_FIRST_DECODE_TONE_LABEL = 4027,
  IDC_ACC_DEFAULT_GROUP = 6433,
  IDC_FIRST_DECODE_TONE_COVER = 6532,  // blank, over the label and list

  // --- 5-Tone Table ------------------------------------------------------------------------
  IDD_FIVE_TONE_TABLE = 211,
  IDC_FIVE_TONE_TABLE_EDIT = 5810,
  IDC_FIVE_TONE_TABLE_GRID = 5811,  // prompts 5810 + row
  IDC_FIVE_TONE_TABLE_UPDATE = 5939,

  // --- 5-Tone Status Table sheet -------------------------------------------------------------
  IDD_STATUS_TABLE = 226,
  IDC_STATUS_LABEL_FIRST = 6301,  // 6301-6320
  IDC_STATUS_NAME_FIRST = 6331,   // 6331-6350
  IDS_STATUS_PAGE_FIRST = 6226,   // "#0 - 19" .. "#80 - 99"
};
