#pragma once
// Ids of the Channel Allocation/Group Tag sheet and of the P25 System
// sheet (405_p25.inc): templates, controls and the strings they use.

// --- P25 system ID page ---------------------------------------------------------
constexpr int kP25SidTemplate = 264;
constexpr int kP25SourceIdEdit = 6911;
constexpr int kP25RssiMidList = 6901;
constexpr int kP25RssiLowList = 6902;
constexpr int kP25PagingBellList = 6903;
constexpr int kP25CallerIdList = 6904;
constexpr int kP25StunSidEdit = 6912;  // 6912-6914 encoding SIDs, 6915-6917 decoding IDs
constexpr int kP25KillIdEdit = 6917;
constexpr int kP25KillLabelFirst = 6921;  // 6921-6926 beside 6912-6917
constexpr int kP25EncodingGroup = 6927;
constexpr int kP25DecodingGroup = 6928;
constexpr unsigned kP25SidHelp = 0x20108;
constexpr unsigned kP25GlobalCaption = 1247;

// --- SLN alias page ---------------------------------------------------------------
constexpr int kSlnAliasTemplate = 320;
constexpr int kSlnEditFirst = 8001;    // 8001-8016
constexpr int kAliasEditFirst = 8101;  // 8101-8116
constexpr int kSlnLabelFirst = 8201;   // 8201-8216
constexpr int kSlnRows = 16;
constexpr unsigned kSlnRangeMessage = 61447;
constexpr unsigned kSlnAliasPrompt = 61448;
constexpr unsigned kSlnAliasCaption = 61449;

// --- RX emergency page ----------------------------------------------------------
constexpr int kP25EmergencyTemplate = 272;
constexpr int kEmergencyLabelFirst = 6723;  // 6723-6727
constexpr int kEmergencyListFirst = 6731;   // 6731-6735
constexpr int kEmergencyItems = 5;
constexpr unsigned kP25EmergencyHelp = 0x20110;

// --- Talk-group pages ---------------------------------------------------------------
constexpr int kTalkGroupTemplate = 261;
constexpr int kTalkGroupGrid = 6552;
constexpr int kTalkGroupEdit = 6554;
constexpr unsigned kTalkGroupHelp = 0x20105;
constexpr unsigned kTalkGroupPromptBase = 6659;     // + column 1-3
constexpr unsigned kPagingListCaptionFirst = 1243;  // 1243-1246

// --- Channel allocation and group tags ---------------------------------------------
constexpr int kGroupSetTemplate = 129;
constexpr int kGroupLabelFirst = 5752;  // + row 0-15
constexpr int kGroupCountFirst = 2601;
constexpr int kGroupTagFirst = 2631;
constexpr int kGroupScanFirst = 2651;
constexpr int kGroupRows = 16;
constexpr unsigned kGroupPageCaptionFirst = 1248;  // 1248-1249
constexpr unsigned kTooManyChannels = 6;
