/*
 * Edits the 2-tone decode options on working copies of two settings blocks. OnInitDialog fills the
 * copies from the radio image and then shows them through the binding table, whose rows pair each
 * control with a field of common2_. OnOK writes the copies back, so this page leaves the image
 * alone until then.
 */
#include "Signal/C2ToneDecPage2.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Inc/HelpRoute.h"
#include "Inc/PasteGuard.h"
#include "Signal/TimeText.h"
#include "dialogs/600_signal.h"
#include "model/DisplayTexts.h"
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"
#include "platform/Host.h"

namespace {
constexpr unsigned kDecodeOptionHelp = HelpContextOf(IDD_DECODE_OPTION);
constexpr const char* const* kEnableDisable = VocabRun(VocabEnableDisablePlain);
constexpr const char* const* kRepeats = VocabRun(VocabSigBeepRepeats);
constexpr const char* const* kDecodeOptions = VocabRun(VocabSigDecodeOption2Tone);

// Auto reset time: 0.5 s units, 0.5-127.5 s.
int AutoResetUnits(double seconds) {
  // The clamp keeps the result within 1 to 255, and the cast drops a part unit: 3.7 s gives 7
  // units, which is 3.5 s.
  return static_cast<int>(std::clamp(seconds, 0.5, 127.5) / 0.5);
}
std::string HalfSeconds(int v) { return Seconds(v, 0.5, 1); }
std::string IntervalSeconds(int v) { return Seconds(v, 2.5, 1); }
// Beep repeat interval: 2.5 s units, 0-37.5 s.
int IntervalUnits(double seconds) {
  // The cast to whole milliseconds comes first, so the division by 2500 is an integer one and
  // rounds down: 7.4 s gives 2 units, or 5 s. The range is 0 to 15.
  return static_cast<int>(std::trunc(std::clamp(seconds, 0.0, 37.5) * 1000.0)) / 2500;
}

// A time row takes two functions, one from units to text and one from seconds back to units, and
// both must use the same unit size. Tag display goes through its getter and setter instead of a
// member pointer.
std::vector<FieldBinding<ToneCommon2>> Rows() {
  return {
      bind::Choice(IDC_AUTO_RESET_BEEP_LIST, &ToneCommon2::autoResetBeep, kEnableDisable),
      TimeRow<ToneCommon2>(IDC_AUTO_RESET_TIME_EDIT, Field(&ToneCommon2::autoResetTime),
                           HalfSeconds, AutoResetUnits),
      bind::Choice(IDC_REPEAT_COUNT_LIST, &ToneCommon2::beepRepeatCount, kRepeats),
      TimeRow<ToneCommon2>(IDC_BEEP_INTERVAL_EDIT, Field(&ToneCommon2::beepRepeatInterval),
                           IntervalSeconds, IntervalUnits),
      bind::Choice(IDC_DECODE_OPTION_LIST, &ToneCommon2::decodeOption, kDecodeOptions),
      bind::Choice(
          IDC_TAG_DISPLAY_LIST,
          FieldRef<ToneCommon2, int>{[](const ToneCommon2& c) { return c.GetTagDisplay(); },
                                     [](ToneCommon2& c, int v) { c.SetTagDisplay(v); }},
          kEnableDisable),
  };
}

bool IsTimeEdit(int id) { return id == IDC_AUTO_RESET_TIME_EDIT || id == IDC_BEEP_INTERVAL_EDIT; }
}  // namespace

C2ToneDecPage2::C2ToneDecPage2() : HSettingsPage(IDD_DECODE_OPTION), fields_(common2_, Rows()) {}

bool C2ToneDecPage2::OnInitDialog() {
  HSettingsPage::OnInitDialog();
  OptionUnitChanged = 0;
  // The copies must be loaded before ShowAll, or the controls would show values that did not come
  // from the image.
  common1_.LoadFromImage(RadioImage);
  common2_.LoadFromImage(RadioImage);
  Bind(fields_);
  fields_.ShowAll();
  return true;
}

// No paste and no context menu in a time field.
bool C2ToneDecPage2::PreTranslateMessage(Msg& msg) {
  if (IsTimeEdit(msg.ctrlId) && IsRightClickOrPaste(msg)) return true;
  return HSettingsPage::PreTranslateMessage(msg);
}

void C2ToneDecPage2::OnOK() {
  // Stored before the base class handles OK, so the image is already up to date when that runs.
  common1_.StoreToImage(RadioImage);
  common2_.StoreToImage(RadioImage);
  HSettingsPage::OnOK();
}

bool C2ToneDecPage2::OnHelpInfo(const HelpInfo& info) {
  // A context id of 0 falls back to the help of the whole page.
  HtmlHelp(info.contextId ? info.contextId : kDecodeOptionHelp);
  return true;
}
