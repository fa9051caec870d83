/*
 * Edits the two-tone options in the page's own copy of three blocks of the radio image.
 * OnInitDialog loads the copy, the binding table and OnCommand change it, and OnOK writes the
 * blocks back before the base class runs its own OK. The call lists are built from the active
 * encode list instead, so they are filled again each time the page becomes active.
 */
#include "Signal/C2ToneEncPage2.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Inc/HelpRoute.h"
#include "Inc/PasteGuard.h"
#include "Signal/TimeText.h"
#include "dialogs/600_signal.h"
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"
#include "model/ToneEncodes.h"
#include "model/ToneGlobals.h"
#include "platform/Host.h"

namespace {
constexpr unsigned kEncodeOptionHelp = HelpContextOf(IDD_ENCODE_OPTION);
using Options = C2ToneEncPage2::Options;
constexpr int kTwoToneTable = 12;  // the second tone period's table
constexpr const char* kEncPrefix = "ENC NO.";

// Periods: 0.05 s units, 0.05-12.75 s.
int PeriodUnits(double seconds) {
  // 1.24 s becomes 1240 ms and then 24 units, shown as 1.20 s. The clamp keeps the result within
  // 1-255.
  return static_cast<int>(std::trunc(std::clamp(seconds, 0.05, 12.75) * 1000.0)) / 50;
}
std::string PeriodText(int v) { return Seconds(v, 0.05, 2); }
// Delays: 10 ms units, whole milliseconds 10-2550.
int DelayUnits(double ms) { return std::clamp(static_cast<int>(std::min(ms, 1e6)), 10, 2550) / 10; }
// A typed 125 is kept as 12 units and so comes back as 120 msecs.
std::string DelayText(int v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%4d msecs", v * 10);
  return buf;
}

FieldRef<Options, int> Member(int ToneCommon2::*m) {
  return {[m](const Options& o) { return o.common2.*m; },
          [m](Options& o, int v) { o.common2.*m = v; }};
}

std::vector<FieldBinding<Options>> Rows() {
  return {
      TimeRow<Options>(IDC_FIRST_TONE_PERIOD_EDIT, Member(&ToneCommon2::extendedFirstTone),
                       PeriodText, PeriodUnits),
      TimeRow<Options>(IDC_SECOND_TONE_PERIOD_EDIT,
                       {[](const Options& o) { return o.timing.tonePeriod[kTwoToneTable]; },
                        [](Options& o, int v) { o.timing.tonePeriod[kTwoToneTable] = v; }},
                       PeriodText, PeriodUnits),
      TimeRow<Options>(IDC_GROUP_TONE_PERIOD_EDIT,
                       {[](const Options& o) { return o.timing.groupTonePeriod; },
                        [](Options& o, int v) { o.timing.groupTonePeriod = v; }},
                       PeriodText, PeriodUnits),
      TimeRow<Options>(IDC_LEAD_IN_DELAY_EDIT, Member(&ToneCommon2::leadInDelay), DelayText,
                       DelayUnits, CharClass::UnsignedInt, 4),
      TimeRow<Options>(IDC_LEAD_OUT_DELAY_EDIT, Member(&ToneCommon2::leadOutDelay), DelayText,
                       DelayUnits, CharClass::UnsignedInt, 4),
  };
}

// Holds as long as the time edits keep one unbroken run of ids, from the first tone period to the
// lead-out delay.
bool IsTimeEdit(int id) {
  return id >= IDC_FIRST_TONE_PERIOD_EDIT && id <= IDC_LEAD_OUT_DELAY_EDIT;
}
bool IsCallList(int id) {
  return id >= IDC_CALL_LIST_FIRST && id < IDC_CALL_LIST_FIRST + C2ToneEncPage2::kCallLists;
}

// Entries count from 0 but their labels from 1: entry 11 reads ENC NO.12.
std::string EncLabel(int entry) { return kEncPrefix + std::to_string(entry + 1); }

// One tone of the pair is enough; a blank and a NUL both mean none.
bool HasTone(const ToneEncode& e) {
  auto set = [](char c) { return c != ' ' && c != '\0'; };
  return set(e.code[0]) || set(e.code[1]);
}
}  // namespace

C2ToneEncPage2::C2ToneEncPage2() : HSettingsPage(IDD_ENCODE_OPTION), fields_(data_, Rows()) {}

bool C2ToneEncPage2::OnInitDialog() {
  HSettingsPage::OnInitDialog();
  OptionUnitChanged = 0;
  // The data must be in place before FillCallLists and ShowAll read it.
  data_.common1.LoadFromImage(RadioImage);
  data_.common2.LoadFromImage(RadioImage);
  data_.timing.LoadFromImage(RadioImage);
  Bind(fields_);
  for (int k = 0; k < kCallLists; ++k) calls_[k].Subclass(*this, IDC_CALL_LIST_FIRST + k);
  FillCallLists();
  fields_.ShowAll();
  return true;
}

// Tones given or taken on the grid page show up here.
bool C2ToneEncPage2::OnSetActive() {
  if (IsCreated()) {
    FillCallLists();
    fields_.ShowAll();
  }
  return HSettingsPage::OnSetActive();
}

void C2ToneEncPage2::FillCallLists() {
  for (int k = 0; k < kCallLists; ++k) {
    const int id = IDC_CALL_LIST_FIRST + k;
    Control& list = Item(id);
    list.ResetContent();
    if (ActiveToneEncodes)
      for (int e = 0; e < ToneEncodes::kCount; ++e)
        if (HasTone(ActiveToneEncodes->entries[e])) list.AddString(EncLabel(e));
    // With no entry to offer, the list is switched off and the call's stored entry stays as it
    // was.
    if (list.GetCount() == 0) {
      EnableItem(id, false);
      continue;
    }
    EnableItem(id, true);
    // The whole label has to match, since ENC NO.1 is also the start of ENC NO.10.
    const int at = list.FindStringExact(-1, EncLabel(data_.common1.callEncode[k]));
    list.SetCurSel(at >= 0 ? at : 0);
  }
}

bool C2ToneEncPage2::OnCommand(int id, unsigned code) {
  if (IsCallList(id) && code == CBN_SELCHANGE) {
    Control& list = Item(id);
    const int at = list.GetCurSel();
    if (at >= 0) {
      const std::string text = list.GetLBText(at);
      // The list leaves out entries without a tone, so an item's place does not tell its entry;
      // the number is read after the seven characters of the prefix. ENC NO.12 gives 12, stored as
      // 11. A text without a number gives 0, which the range test turns away.
      const int number = std::atoi(text.c_str() + std::min(text.size(), std::size_t{7}));
      if (number >= 1 && number <= ToneEncodes::kCount) {
        data_.common1.callEncode[id - IDC_CALL_LIST_FIRST] = number - 1;
        DataModified = 1;
      }
    }
    return true;
  }
  return HSettingsPage::OnCommand(id, code);
}

bool C2ToneEncPage2::PreTranslateMessage(Msg& msg) {
  // Returning true ends the message here, so it does not reach the edit.
  if (IsTimeEdit(msg.ctrlId) && IsRightClickOrPaste(msg)) return true;
  return HSettingsPage::PreTranslateMessage(msg);
}

void C2ToneEncPage2::OnOK() {
  data_.common1.StoreToImage(RadioImage);
  data_.common2.StoreToImage(RadioImage);
  data_.timing.StoreToImage(RadioImage);
  HSettingsPage::OnOK();
}

bool C2ToneEncPage2::OnHelpInfo(const HelpInfo& info) {
  HtmlHelp(info.contextId ? info.contextId : kEncodeOptionHelp);
  return true;
}
