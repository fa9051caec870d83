/*
 * Binds the general options to a private OptionData that reaches the image only in StoreModels.
 * The offset row is the exception: it writes the global AutoTxOffset at once, so LoadModels
 * remembers the old value and OnCancel puts it back. Setting the LCHK mode also raises a flag,
 * which makes StoreModels clear unusable LCHK flags in the shared channel table before it writes
 * the options.
 */
#include "common/CCmMisc.h"

#include <algorithm>
#include <cstdlib>

#include "Inc/ComboLists.h"
#include "common/CommonLists.h"
#include "common/RadioKind.h"
#include "model/ChannelTable.h"

namespace {
using O = OptionData;
constexpr int kDcs = 2;  // sub-audio type of a DCS code
constexpr double kMaxSplitMHz = 99.9;

// These conditions ignore the record they are given; they ask for the current radio kind instead.
bool Mobile(const O&) { return IsMobileRadio(); }
bool Handheld(const O&) { return !IsMobileRadio(); }
bool ProductType2(const O&) { return GetProductType() == 2; }

FieldBinding<O> DisableEnable(int id, std::uint8_t O::*field, int labelId) {
  return bind::Choice(id, field, VocabItems(VocabDisableEnable)).WithLabel(labelId);
}

// The automatic TX offset, a program setting: "," reads as ".", the value
// is clamped to +-99.9 MHz and kept unrounded.
FieldBinding<O> DefaultSplitRow() {
  // Neither function of this row uses the OptionData argument, as the value lives in a global and
  // not in the record.
  return bind::Entry<O>(
             IDC_MISC_DEFAULT_SPLIT, CharClass::SignedDecimal, 5,
             [](const O&) { return FormatOne("%-5.1f MHz", AutoTxOffset); },
             [](O&, std::string text) {
               std::replace(text.begin(), text.end(), ',', '.');
               // Reading stops at the first character that is not part of a number, and text
               // without a number gives 0. "1,5" has become "1.5" by now and gives 1.5; "120.5"
               // gives 120.5, which the clamp cuts to 99.9.
               const double mhz = std::strtod(text.c_str(), nullptr);
               AutoTxOffset = std::clamp(mhz, -kMaxSplitMHz, kMaxSplitMHz);
               return ParseResult::Accepted;
             })
      .WithLabel(IDC_MISC_DEFAULT_SPLIT_LABEL);
}

// A user LED time typed in milliseconds, kept in 10 ms units (1-255),
// rounded half up.
FieldBinding<O> LedTimeRow(int id, std::uint8_t O::*field, int labelId) {
  // Text and record differ by a factor of ten: a stored 25 shows as 250 msec. The row is enabled
  // on handhelds only.
  return bind::Entry<O>(
             id, CharClass::UnsignedInt, 4,
             [field](const O& o) { return FormatOne("%-4ld msec", (o.*field) * 10L); },
             [field](O& o, const std::string& text) {
               // A negative number becomes 0 here, and the clamp below then lifts it to 1 unit.
               const long ms = std::max(0L, bind::LeadingInteger(text));
               // Adding 5 before the division rounds to the nearest unit: 14 gives 19 / 10 = 1, or
               // 10 ms, and 15 gives 20 / 10 = 2, or 20 ms. 0 is stored as 1, and 9999 gives 1000,
               // cut to 255, or 2550 ms. The clamp has to come before the cast, since 1000 does
               // not fit a byte.
               o.*field = static_cast<std::uint8_t>(std::clamp((ms + 5) / 10, 1L, 255L));
               return ParseResult::Accepted;
             })
      .WithLabel(labelId)
      .EnabledWhen(Handheld);
}
}  // namespace

// fields_ refers to option_ and is declared after it, so the record exists before the table is
// built. One row also captures this, which ties the table to this screen object.
CCmMisc::CCmMisc(Window* parent) : CCmScreen(kTemplateId, parent), fields_{option_, Rows()} {}

void CCmMisc::LoadModels() {
  // Both values describe one opening of the screen, so they are set afresh before the user can
  // edit anything.
  lchkModeChanged_ = 0;
  autoTxOffsetOnOpening_ = AutoTxOffset;
  option_.LoadFromImage(RadioImage);
  keys_.LoadFromImage(RadioImage);
}

std::vector<FieldBinding<OptionData>> CCmMisc::Rows() {
  // "Disable" is off with phase 1; 120 and 180 degrees are on with phase 0 and 1.
  const FieldRef<O, int> tail{[](const O& o) { return o.tailElimOn ? o.tailElim180 + 1 : 0; },
                              [](O& o, int item) {
                                // Item 0 turns the option off and still writes phase 1. Reading
                                // goes the other way: on with phase 1 gives 1 + 1 = item 2, and
                                // off gives item 0 whatever the phase.
                                o.tailElimOn = item != 0 ? 1 : 0;
                                o.tailElim180 = item == 1 ? 0 : 1;
                              }};
  // "RX " has only the short transmit time.
  const FieldRef<O, int> lchkMode{[](const O& o) { return int{o.lchkMode}; },
                                  [this](O& o, int mode) {
                                    // Each call raises the flag, without comparing the new mode
                                    // with the old one.
                                    o.lchkMode = static_cast<std::uint8_t>(mode);
                                    if (mode == 1) o.lchkTxTime = 0;
                                    lchkModeChanged_ = 1;
                                  }};
  using L = std::uint8_t O::*;
  // Shared form of the rows that are enabled on mobile sets only.
  const auto mobileList = [](int id, L field, int labelId, const char* const* items) {
    return bind::Choice(id, field, items).EnabledWhen(Mobile).WithLabel(labelId);
  };
  const char* const* disableEnable = VocabItems(VocabDisableEnable);
  return {
      DisableEnable(IDC_MISC_DCS_COMPLEMENT, &O::dcsComplement, IDC_MISC_DCS_COMPLEMENT_LABEL),
      bind::Choice(IDC_MISC_POWER_ON, &O::powerOnCondition, VocabItems(VocabPowerOnConditions))
          .WithLabel(IDC_MISC_POWER_ON_LABEL),
      bind::Choice(IDC_MISC_PTT_DELAY, &O::pttDelay, VocabItems(VocabPttDelays))
          .WithLabel(IDC_MISC_PTT_DELAY_LABEL),
      DisableEnable(IDC_MISC_BELL, &O::bell, IDC_MISC_BELL_LABEL),
      DisableEnable(IDC_MISC_MONITOR, &O::monitorMode, IDC_MISC_MONITOR_LABEL),
      DisableEnable(IDC_MISC_NOISE_CANCEL, &O::noiseCancelMic, IDC_MISC_NOISE_CANCEL_LABEL)
          .EnabledWhen(ProductType2),
      bind::Choice(IDC_MISC_TAIL_ELIM, tail, VocabItems(VocabTailEliminations))
          .WithLabel(IDC_MISC_TAIL_ELIM_LABEL),
      DisableEnable(IDC_MISC_CLONE, &O::cloning, IDC_MISC_CLONE_LABEL),
      bind::Choice(IDC_MISC_LCHK_MODE, lchkMode, VocabItems(VocabLchkModes))
          .WithLabel(IDC_MISC_LCHK_MODE_LABEL),
      DisableEnable(IDC_MISC_LCHK_BEEP, &O::lchkBeep, IDC_MISC_LCHK_BEEP_LABEL),
      bind::Choice(IDC_MISC_LCHK_TX_TIME, &O::lchkTxTime, VocabItems(VocabLchkTxTimes))
          .WithLabel(IDC_MISC_LCHK_TX_TIME_LABEL),
      mobileList(IDC_MISC_HORN_ALERT, &O::hornAlertTime, IDC_MISC_HORN_ALERT_LABEL,
                 VocabItems(VocabHornAlertTimes)),
      mobileList(IDC_MISC_EXTERNAL_PTT, &O::externalPtt, IDC_MISC_EXTERNAL_PTT_LABEL,
                 disableEnable),
      mobileList(IDC_MISC_OFF_HOOK_SCAN, &O::offHookScan, IDC_MISC_OFF_HOOK_SCAN_LABEL,
                 disableEnable),
      mobileList(IDC_MISC_OFF_HOOK_SIGNAL, &O::offHookSignalling, IDC_MISC_OFF_HOOK_SIGNAL_LABEL,
                 disableEnable),
      DisableEnable(IDC_MISC_POWER_ON_KEY_LOCK, &O::powerOnKeyLock,
                    IDC_MISC_POWER_ON_KEY_LOCK_LABEL),
      DefaultSplitRow(),
      LedTimeRow(IDC_MISC_LED_ON, &O::userLedOn, IDC_MISC_LED_ON_LABEL),
      LedTimeRow(IDC_MISC_LED_OFF, &O::userLedOff, IDC_MISC_LED_OFF_LABEL),
  };
}

void CCmMisc::InitControls() {
  Bind(fields_);
  fields_.ShowAll();
}

// Works on the shared channel table as it stands in memory, goes through all records of the layout
// and then writes the whole table to the image. It is const because only shared data changes, not
// the screen's own members.
void CCmMisc::ClearUnusableLchkFlags() const {
  ChannelTable& table = *TheChannelTable;
  const int mode = option_.lchkMode;
  for (int j = 0; j < ChannelTable::LayoutRecords(); ++j) {
    ChannelData& ch = table.records[j];
    const bool rxDcs = ch.rxToneKind == kDcs;
    const bool txDcs = ch.txToneKind == kDcs;
    // Mode 1 needs a DCS code on receive, mode 2 one on transmit, and any other mode needs both. A
    // channel with DCS on receive only keeps its flag in mode 1 and loses it in the others.
    const bool usable = mode == 1 ? rxDcs : mode == 2 ? txDcs : rxDcs && txDcs;
    // Flags are only cleared here, so going back to an earlier mode later does not bring them
    // back.
    if (!usable) ch.lchk = 0;
  }
  table.StoreToImage(RadioImage);
}

void CCmMisc::StoreModels() {
  // Tests the new mode in option_, which the rows have already updated.
  if (lchkModeChanged_) ClearUnusableLchkFlags();
  option_.StoreToImage(RadioImage);
  keys_.StoreToImage(RadioImage);
}

void CCmMisc::OnCancel() {
  // The private records need no undoing, but the offset row has already changed the global.
  AutoTxOffset = autoTxOffsetOnOpening_;
  CCmScreen::OnCancel();
}
