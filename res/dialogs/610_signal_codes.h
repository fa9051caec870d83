/*
 * Names the numbers shared by the dialog templates, the screens and the prompts, which are strings
 * stored under their control's id. A name ending in _FIRST opens a consecutive run whose members
 * are reached by adding a zero-based index. Several runs touch, so lengthening one means
 * renumbering its neighbour.
 */
#pragma once
// Ids of the signalling-type, non-standard tone, MDC1200, ANI, DTMF and
// paging-code screens (610_signal_codes.inc): templates, controls and the
// strings they use.

enum : int {
  // --- Signalling Type ---------------------------------------------------------------------
  IDD_SIGNALLING_TYPE = 218,
  IDC_SIGNALLING_TYPE_LIST = 5901,
  IDC_SIGNALLING_TYPE_LABEL = 5903,

  // --- MDC1200 ---------------------------------------------------------------------------------
  IDD_MDC1200 = 274,
  IDC_MDC_ANI_DELAY = 6831,
  // Pair 10 is 6842, right before the message values; a twelfth pair would collide with them.
  IDC_MDC_PTT_ID_FIRST = 6832,         // 6832-6842: pairs 0-10
  // Each value lies 11 above its pair's PTT ID: pair 3 uses 6835 and 6846.
  IDC_MDC_MESSAGE_VALUE_FIRST = 6843,  // 6843-6853: pairs 0-10
  IDS_MDC_PTT_ID_EXTENDED = 6854,
  IDC_MDC_ANI_LOCKOUT = 6861,
  IDC_MDC_ANI_PRESS = 6862,
  IDC_MDC_ANI_RELEASE = 6863,
  IDC_MDC_WAIT_TONE = 6864,
  IDC_MDC_COURTESY_TONE = 6865,
  IDC_MDC_ANI_SUB_AUDIO = 6866,

  // --- Non Standard CTCSS ----------------------------------------------------------------------
  IDD_NONSTD_CTCSS = 265,
  IDC_NONSTD_CTCSS_LABEL_FIRST = 6673,  // 6673-6676
  IDC_NONSTD_CTCSS_FIRST = 6677,        // 6677-6680: tones 1-4

  // --- Non Standard DCS ------------------------------------------------------------------------
  IDD_NONSTD_DCS = 209,
  IDC_NONSTD_DCS_LABEL_FIRST = 5731,  // 5731-5734
  IDC_NONSTD_DCS_MODE_HEAD = 6685,
  IDC_NONSTD_DCS_CODE_HEAD = 6686,
  IDC_NONSTD_DCS_SUB_CODE_HEAD = 6687,
  // The run ends at 6684, directly below the three column heads.
  IDC_NONSTD_DCS_MODE_FIRST = 6681,      // 6681-6684
  IDC_NONSTD_DCS_CODE_FIRST = 5741,      // 5741-5744
  // Index 2 is code 5743 and sub code 5747, always 4 apart.
  IDC_NONSTD_DCS_SUB_CODE_FIRST = 5745,  // 5745-5748

  // --- ANI Setting -----------------------------------------------------------------------------
  IDD_ANI = 149,
  IDC_ANI_TYPE = 3001,
  IDC_ANI_TRANSMIT = 3002,
  IDC_ANI_DELAY = 3003,
  IDC_ANI_SPEED = 3004,
  IDC_ANI_CODE = 3005,

  // --- DTMF Setting ----------------------------------------------------------------------------
  IDD_DTMF_SETTING = 130,
  IDC_DTMF_PAUSE_CODE = 3101,
  IDC_DTMF_PAUSE_TIME = 3102,
  IDC_DTMF_SPEED = 3103,
  IDC_DTMF_MONITOR = 3104,
  IDC_DTMF_ANSWER_BACK = 3105,
  IDC_DTMF_CALL_TIMES = 3106,
  IDC_DTMF_MANUAL_DIAL = 3107,

  // --- DTMF Code -------------------------------------------------------------------------------
  IDD_DTMF_CODE = 132,
  // Codes count from 1, so code 10 is 3201 + 9 = 3210.
  IDC_DTMF_CODE_FIRST = 3201,  // 3201-3210: codes 1-10

  // --- Paging Code -----------------------------------------------------------------------------
  IDD_PAGING_CODE = 133,
  IDC_PAGE_CODE_FIRST = 3301,  // 3301-3310: codes 1-10
  // A mode is its code's id plus 10: code 3 has 3303 and 3313.
  IDC_PAGE_MODE_FIRST = 3311,  // 3311-3320: their modes
};
