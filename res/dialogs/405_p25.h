#pragma once
// Ids of the Channel Allocation/Group Tag sheet and of the P25 System
// sheet (405_p25.inc): templates, controls and the strings they use.
enum : int {
  // P25 system ID page ("Global").
  IDD_P25_GLOBAL = 264,
  IDC_P25_SOURCE_ID = 6911,
  IDC_P25_RSSI_MID = 6901,
  IDC_P25_RSSI_LOW = 6902,
  IDC_P25_PAGING_BELL = 6903,
  IDC_P25_CALLER_ID = 6904,
  IDC_P25_STUN_SID = 6912,  // 6912-6914 encoding SIDs
  IDC_P25_STUN_ID = 6915,   // 6915-6917 decoding IDs
  IDC_P25_KILL_ID = 6917,
  IDC_P25_STUN_SID_LABEL = 6921,  // 6921-6926 beside 6912-6917
  IDC_P25_ENCODING_GROUP = 6927,
  IDC_P25_DECODING_GROUP = 6928,

  // SLN alias page.
  IDD_SLN_ALIAS = 320,
  IDC_SLN_FIRST = 8001,        // 8001-8016
  IDC_ALIAS_FIRST = 8101,      // 8101-8116
  IDC_SLN_LABEL_FIRST = 8201,  // 8201-8216

  // RX emergency page.
  IDD_P25_EMERGENCY = 272,
  IDC_EMERGENCY_LABEL_FIRST = 6723,  // 6723-6727
  IDC_EMERGENCY_LIST_FIRST = 6731,   // 6731-6735

  // Talk-group pages ("Paging list").
  IDD_TALK_GROUP = 261,
  IDC_TALK_GROUP_GRID = 6552,
  IDC_TALK_GROUP_EDIT = 6554,

  // Channel allocation and group tags.
  IDD_GROUP_SET = 129,
  IDC_GROUP_LABEL_FIRST = 5752,  // + row 0-15
  IDC_GROUP_COUNT_FIRST = 2601,
  IDC_GROUP_TAG_FIRST = 2631,
  IDC_GROUP_SCAN_FIRST = 2651,
};

enum : unsigned {
  IDS_TOO_MANY_CHANNELS = 6,
  IDS_PAGING_LIST_FIRST = 1243,  // 1243-1246
  IDS_P25_GLOBAL = 1247,
  IDS_GROUP_PAGE_FIRST = 1248,        // 1248-1249
  IDS_TALK_GROUP_PROMPT_BASE = 6659,  // + column 1-3
  IDS_SLN_RANGE = 61447,
  IDS_SLN_ALIAS_PROMPT = 61448,
  IDS_SLN_ALIAS = 61449,
};
