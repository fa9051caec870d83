#pragma once
// Taking the radio into alignment and out of it (UI thread). The engine's
// mode change lives above the link: the caller passes it.
#include <functional>

using ChangeModeFunction = std::function<void(int mode)>;

inline constexpr int kModeAlignmentTest = 0x30;
inline constexpr int kModeAlignmentEnd = 0x40;

// Runs the alignment start behind the progress dialog; true when it
// completed (AlignmentStarted) and the radio is in its test mode.
bool EnterAlignment(const ChangeModeFunction& changeMode);
// Ends the test mode and writes the alignment data back.
void LeaveAlignment(const ChangeModeFunction& changeMode);
