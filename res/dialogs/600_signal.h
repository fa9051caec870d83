#pragma once
// Ids of the signalling screens (600_signal.inc): templates, controls and
// the strings they use.

// --- 2-Tone System ---------------------------------------------------------------
constexpr int IDD_TWO_TONE_SYSTEM = 224;
constexpr int IDC_TWO_TONE_SYSTEM_EDIT = 6150;
constexpr int IDC_TWO_TONE_SYSTEM_GRID = 6151;  // prompts 6151 + column

// --- 2-Tone Table ---------------------------------------------------------------------
constexpr int IDD_TWO_TONE_TABLE = 148;
constexpr int IDC_TONE_EDIT_FIRST = 3501;  // 3501-3515: tones 0-E
constexpr int IDC_FREQUENCY_LABEL = 3552;
constexpr int IDC_GROUP_TONE_FIRST = 6408;  // 6408-6418: the chosen group's tones
constexpr int IDC_BAND_WIDTH_LABEL = 6420;
constexpr int IDC_COPY_BUTTON = 6421;
constexpr int IDC_TONE_GROUP_LIST = 6424;
constexpr int IDC_BAND_WIDTH_LIST = 6425;
constexpr int IDC_COPY_ICON = 6426;  // hidden; holds the Copy button's picture

// --- 2-Tone Decode sheet ---------------------------------------------------------------
constexpr int IDD_DECODE_GRID = 221;
constexpr int IDC_DECODE_EDIT = 5981;
constexpr int IDC_DECODE_GRID = 6101;  // prompts 6101 + column
constexpr int IDD_DECODE_OPTION = 222;
constexpr int IDC_AUTO_RESET_BEEP_LIST = 6001;
constexpr int IDC_REPEAT_COUNT_LIST = 6002;
constexpr int IDC_DECODE_OPTION_LIST = 6003;
constexpr int IDC_TAG_DISPLAY_LIST = 6007;
constexpr int IDC_AUTO_RESET_TIME_EDIT = 6021;
constexpr int IDC_BEEP_INTERVAL_EDIT = 6022;

// --- 2-Tone Encode sheet ---------------------------------------------------------------
constexpr int IDD_ENCODE_GRID = 223;
constexpr int IDC_ENCODE_EDIT = 5956;
constexpr int IDC_ENCODE_GRID = 5965;  // prompts 5965 + column
constexpr int IDD_ENCODE_OPTION = 225;
constexpr int IDC_FIRST_TONE_PERIOD_EDIT = 6221;
constexpr int IDC_SECOND_TONE_PERIOD_EDIT = 6222;
constexpr int IDC_GROUP_TONE_PERIOD_EDIT = 6223;
constexpr int IDC_LEAD_IN_DELAY_EDIT = 6224;
constexpr int IDC_LEAD_OUT_DELAY_EDIT = 6225;
constexpr int IDC_CALL_LIST_FIRST = 6241;  // 6241-6245: calls 1-5

// --- Selectable Tone sheet ---------------------------------------------------------------
constexpr int IDD_SEL_TONE = 203;
constexpr int IDC_SEL_TONE_EDIT = 4729;
constexpr int IDC_SEL_TONE_GRID = 4730;                // prompts 4730 + column
constexpr unsigned IDS_SEL_TONE_CAPTION_FIRST = 1241;  // "ST Table 1", "ST Table 2"

// --- 5-Tone System -----------------------------------------------------------------------
constexpr int IDD_FIVE_TONE_SYSTEM = 192;
constexpr int IDC_FIVE_TONE_SYSTEM_EDIT = 4201;
constexpr int IDC_FIVE_TONE_SYSTEM_GRID = 4202;  // prompts 4202 + column

// --- 5-Tone Decode -----------------------------------------------------------------------
constexpr int IDD_FIVE_TONE_DECODE = 196;
constexpr int IDC_FIVE_TONE_DECODE_EDIT = 4341;
constexpr int IDC_FIVE_TONE_DECODE_GRID = 4342;  // prompts 4342-4361 by column

// --- 5-Tone Encode -----------------------------------------------------------------------
constexpr int IDD_FIVE_TONE_ENCODE = 197;
constexpr int IDC_FIVE_TONE_ENCODE_EDIT = 4422;
constexpr int IDC_FIVE_TONE_ENCODE_GRID = 4441;  // prompts 4441-4457 by column

// --- 5-Tone Common 2 page ----------------------------------------------------------------
constexpr int IDD_FIVE_TONE_COMMON2 = 213;
// Entry fields, in the order the report reads them (GetEditText 0-10).
constexpr int IDC_EXTENDED_FIRST_EDIT = 5773;
constexpr int IDC_SECOND_LAST_GAP_EDIT = 5774;
constexpr int IDC_LAST_GAP_EDIT = 5775;
constexpr int IDC_FIVE_TONE_LEAD_IN_EDIT = 5776;
constexpr int IDC_FIVE_TONE_LEAD_OUT_EDIT = 5777;
constexpr int IDC_TRANSPOND_DELAY_EDIT = 5778;
constexpr int IDC_FIVE_TONE_RESET_TIME_EDIT = 5779;
constexpr int IDC_BEEP_REPEAT_INTERVAL_EDIT = 5780;
constexpr int IDC_ID_DECODE_TIME_EDIT = 5781;  // hidden in the template
constexpr int IDC_ACK_DECODE_TIME_EDIT = 5782;
constexpr int IDC_AUTO_TX_TIME_EDIT = 5783;
// Lists, in the order the report reads them (GetComboText 0-7).
constexpr int IDC_PERIODIC_ANI_LIST = 5788;
constexpr int IDC_ANI_LOCKOUT_LIST = 5789;
constexpr int IDC_TRANSPOND_TIME_LIST = 5790;
constexpr int IDC_BEEP_REPEAT_LIST = 5791;
constexpr int IDC_ACK_RETRIES_LIST = 5792;
constexpr int IDC_MIN_DECODE_DIGIT_LIST = 5793;
constexpr int IDC_SIGNALLING_MONITOR_LIST = 5794;
constexpr int IDC_FIRST_DECODE_TONE_LIST = 5795;
constexpr int IDC_CLEAR_TO_TRANSPOND_CHECK = 5796;
constexpr int IDC_PTT_CALL_CHECK = 5797;
constexpr int IDC_RESET_BEEP_CHECK = 5798;
constexpr int IDC_ACC_BACKUP_CHECK = 5799;
constexpr int IDC_ACC_PORT_CHECK_FIRST = 5800;  // 5800-5803: ports 1-4
constexpr int IDC_FIRST_DECODE_TONE_LABEL = 4027;
constexpr int IDC_ACC_DEFAULT_GROUP = 6433;
constexpr int IDC_FIRST_DECODE_TONE_COVER = 6532;  // blank, over the label and list

// --- 5-Tone Table ------------------------------------------------------------------------
constexpr int IDD_FIVE_TONE_TABLE = 211;
constexpr int IDC_FIVE_TONE_TABLE_EDIT = 5810;
constexpr int IDC_FIVE_TONE_TABLE_GRID = 5811;  // prompts 5810 + row
constexpr int IDC_FIVE_TONE_TABLE_UPDATE = 5939;

// --- 5-Tone Status Table sheet -------------------------------------------------------------
constexpr int IDD_STATUS_TABLE = 226;
constexpr int IDC_STATUS_LABEL_FIRST = 6301;      // 6301-6320
constexpr int IDC_STATUS_NAME_FIRST = 6331;       // 6331-6350
constexpr unsigned IDS_STATUS_PAGE_FIRST = 6226;  // "#0 - 19" .. "#80 - 99"
