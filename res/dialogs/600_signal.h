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
