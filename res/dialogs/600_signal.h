#pragma once
// Ids of the signalling screens (600_signal.inc): templates, controls and
// the strings they use.

// --- 2-Tone System ---------------------------------------------------------------
constexpr int kTwoToneSystemTemplate = 224;
constexpr int kTwoToneSystemEdit = 6150;
constexpr int kTwoToneSystemGrid = 6151;  // prompts 6151 + column

// --- 2-Tone Table ---------------------------------------------------------------------
constexpr int kTwoToneTableTemplate = 148;
constexpr int kToneEditFirst = 3501;  // 3501-3515: tones 0-E
constexpr int kToneEdits = 15;
constexpr int kFrequencyLabel = 3552;
constexpr int kGroupToneFirst = 6408;  // 6408-6418: the chosen group's tones
constexpr int kGroupTones = 11;
constexpr int kBandWidthLabel = 6420;
constexpr int kCopyButton = 6421;
constexpr int kToneGroupList = 6424;
constexpr int kBandWidthList = 6425;

// --- 2-Tone Decode sheet ---------------------------------------------------------------
constexpr int kDecodeGridTemplate = 221;
constexpr int kDecodeEdit = 5981;
constexpr int kDecodeGrid = 6101;  // prompts 6101 + column
constexpr int kDecodeOptionTemplate = 222;
constexpr int kAutoResetBeepList = 6001;
constexpr int kRepeatCountList = 6002;
constexpr int kDecodeOptionList = 6003;
constexpr int kTagDisplayList = 6007;
constexpr int kAutoResetTimeEdit = 6021;
constexpr int kBeepIntervalEdit = 6022;
constexpr unsigned kDecodeOptionHelp = 0x200DE;

// --- 2-Tone Encode sheet ---------------------------------------------------------------
constexpr int kEncodeGridTemplate = 223;
constexpr int kEncodeEdit = 5956;
constexpr int kEncodeGrid = 5965;  // prompts 5965 + column
constexpr int kEncodeOptionTemplate = 225;
constexpr int kFirstTonePeriodEdit = 6221;
constexpr int kSecondTonePeriodEdit = 6222;
constexpr int kGroupTonePeriodEdit = 6223;
constexpr int kLeadInDelayEdit = 6224;
constexpr int kLeadOutDelayEdit = 6225;
constexpr int kCallListFirst = 6241;  // 6241-6245: calls 1-5
constexpr int kCallLists = 5;
constexpr unsigned kEncodeOptionHelp = 0x200E1;

// --- Selectable Tone sheet ---------------------------------------------------------------
constexpr int kSelToneTemplate = 203;
constexpr int kSelToneEdit = 4729;
constexpr int kSelToneGrid = 4730;               // prompts 4730 + column
constexpr unsigned kSelToneCaptionFirst = 1241;  // "ST Table 1", "ST Table 2"
