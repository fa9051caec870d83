/*
 * Edits five-tone common settings through a table of rows, each tying a control to its part of
 * common2_ and, where needed, to the condition for its use. The constructor builds the rows before
 * anything is loaded, so their lists and conditions keep references to the page's members and read
 * them when asked. OnInitDialog then loads the image, works out the two flags and shows the table,
 * and OnOK stores the block. GetComboText and GetEditText read back what the controls show.
 */
#include "Signal/C5ToneGenPage2.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "Inc/ComboLists.h"
#include "Inc/HelpRoute.h"
#include "Signal/FiveToneText.h"
#include "Signal/TimeText.h"
#include "dialogs/600_signal.h"
#include "model/RadioImage.h"
#include "model/RadioTypeCodeAccessors.h"
#include "model/ToneEncodes.h"
#include "model/ToneGlobals.h"
#include "platform/Host.h"

namespace {
using Row = FieldBinding<ToneCommon2>;
using Condition = Row::Condition;
constexpr unsigned kPageHelp = HelpContextOf(IDD_FIVE_TONE_COMMON2);
constexpr int kSteps = 15;  // the counted lists: none, then 15 steps
constexpr int kNoFirstTone = 255;
constexpr int kFirstToneDisable = 16;  // the item after " Tone F "

// An entry field over a time: typed in milliseconds or seconds (perTyped ms
// each), clamped to lo-hi ms, kept in units of step ms less offset, shown
// in format (of seconds when decimal).
struct TimeField {
  int id;
  int ToneCommon2::*member;
  int length;
  CharClass charClass;
  long lo, hi, step;
  // The ACK decode time has an offset of 1, so its lowest time, 1 second, is kept as 0.
  int offset;
  long perTyped;
  const char* format;
  bool decimal;
};

constexpr long kMs = 1;
constexpr long kSec = 1000;
// Rows pairs these with timeAvailable by place, so a field added or moved here needs the same
// change there.
const TimeField kTimeFields[] = {
    {IDC_EXTENDED_FIRST_EDIT, &ToneCommon2::extendedFirstTone, 4, CharClass::UnsignedInt, 10, 2500,
     10, 0, kMs, "%4d msecs", false},
    {IDC_SECOND_LAST_GAP_EDIT, &ToneCommon2::secondLastGap, 4, CharClass::UnsignedInt, 10, 2500, 10,
     0, kMs, "%4d msecs", false},
    {IDC_LAST_GAP_EDIT, &ToneCommon2::lastGap, 4, CharClass::UnsignedInt, 10, 2500, 10, 0, kMs,
     "%4d msecs", false},
    {IDC_FIVE_TONE_LEAD_IN_EDIT, &ToneCommon2::leadInDelay, 4, CharClass::UnsignedInt, 10, 2500, 10,
     0, kMs, "%4d msecs", false},
    {IDC_FIVE_TONE_LEAD_OUT_EDIT, &ToneCommon2::leadOutDelay, 4, CharClass::UnsignedInt, 10, 2500,
     10, 0, kMs, "%4d msecs", false},
    {IDC_TRANSPOND_DELAY_EDIT, &ToneCommon2::transpondDelay, 5, CharClass::UnsignedInt, 100, 1500,
     100, 0, kMs, "%5d msecs", false},
    {IDC_FIVE_TONE_RESET_TIME_EDIT, &ToneCommon2::autoResetTime, 5, CharClass::Decimal, 500, 127500,
     500, 0, kSec, "%4.1f secs", true},
    {IDC_BEEP_REPEAT_INTERVAL_EDIT, &ToneCommon2::beepRepeatInterval, 5, CharClass::Decimal, 0,
     37500, 2500, 0, kSec, "%4.1f secs", true},
    {IDC_ID_DECODE_TIME_EDIT, &ToneCommon2::idDecodeTime, 5, CharClass::UnsignedInt, 0, 25500, 100,
     0, kMs, "%5d msecs", false},
    {IDC_ACK_DECODE_TIME_EDIT, &ToneCommon2::ackDecodeTime, 3, CharClass::UnsignedInt, 1000, 15000,
     1000, 1, kSec, "%3d secs", false},
    {IDC_AUTO_TX_TIME_EDIT, &ToneCommon2::autoTxTime, 3, CharClass::UnsignedInt, 1000, 255000, 1000,
     0, kSec, "%3d secs", false},
};

std::string ShowTime(const TimeField& f, int units) {
  // For the ACK decode time, 0 units give (0 + 1) x 1000 ms, shown as 1 second. For the beep
  // repeat interval, 3 units give 7500 ms, shown as 7.5.
  const long ms = (static_cast<long>(units) + f.offset) * f.step;
  char buf[32];
  if (f.decimal)
    std::snprintf(buf, sizeof buf, f.format, static_cast<double>(ms) / 1000.0);
  else
    std::snprintf(buf, sizeof buf, f.format, static_cast<int>(ms / f.perTyped));
  return buf;
}

// Out of range is clamped, never refused; the binary noise of a decimal
// text is not allowed to cost a whole step.
int TimeUnits(const TimeField& f, double typed) {
  // 7.6 typed for the beep repeat interval is 7600 ms, which falls to 3 steps of 2500. Clamping
  // comes before the cast, so a huge number cannot overflow it.
  const double ms = std::clamp(typed * static_cast<double>(f.perTyped), static_cast<double>(f.lo),
                               static_cast<double>(f.hi));
  // The small addition lifts a value such as 2499.9999999 to 2500 before the division; without it
  // the beep repeat interval would lose a step. The offset comes off last, undoing what ShowTime
  // adds.
  return static_cast<int>(static_cast<long>(std::floor(ms + 1e-6)) / f.step) - f.offset;
}

Row TimeRowOf(const TimeField& f) {
  return TimeRow<ToneCommon2>(
      f.id, Field(f.member), [f](int units) { return ShowTime(f, units); },
      [f](double typed) { return TimeUnits(f, typed); }, f.charClass, f.length);
}

// An item's value is its place in the list, counted from 0. The order of the texts therefore
// carries meaning: one put in the middle would change the value of those after it.
std::vector<ChoiceItem> Texts(const std::vector<std::string>& texts) {
  std::vector<ChoiceItem> items;
  for (const std::string& t : texts) items.push_back({t, static_cast<int>(items.size())});
  return items;
}

// none, then "<k x step><unit>" for k = 1-15 ("1 sec", "2 secs").
ListSource Counted(std::string none, int step, std::string one, std::string many) {
  // With "Off", step 1 and the words for times, the list reads Off, 1 time, 2 times and so on to
  // 15 times, 16 items in all.
  return [=] {
    std::vector<std::string> texts{none};
    for (int k = 1; k <= kSteps; ++k)
      texts.push_back(std::to_string(k * step) + (k * step == 1 ? one : many));
    return Texts(texts);
  };
}

ListSource Fixed(std::vector<std::string> texts) {
  return [texts = std::move(texts)] { return Texts(texts); };
}

// The periodic ANI times start one step above the lockout period.
ListSource PeriodicAni(const ToneCommon2& c) {
  // c is held by reference and must outlive the source, which reads the lockout anew on each call.
  // A lockout of 2, shown as 10, gives Off and then 15 to 85 in steps of 5.
  return [&c] {
    std::vector<std::string> texts{"Off"};
    for (int k = 1; k <= kSteps; ++k) texts.push_back(std::to_string(5 * c.aniLockout + 5 * k));
    return Texts(texts);
  };
}

std::vector<std::string> FirstToneTexts() {
  std::vector<std::string> texts;
  char buf[16];
  for (int tone = 0; tone < 16; ++tone) {
    std::snprintf(buf, sizeof buf, " Tone%2X ", tone);
    texts.push_back(buf);
  }
  // Lands at item 16, right after the 16 tones, where kFirstToneDisable expects it.
  texts.push_back(" Disable ");
  return texts;
}

// A first decode tone needs no minimum of decoded digits.
FieldRef<ToneCommon2, int> FirstDecodeTone() {
  return {[](const ToneCommon2& c) {
            // A value outside 0-15, the stored 255 included, shows as Disable.
            return c.firstDecodeTone >= 0 && c.firstDecodeTone < kFirstToneDisable
                       ? c.firstDecodeTone
                       : kFirstToneDisable;
          },
          [](ToneCommon2& c, int item) {
            // Disable stores 255 and leaves the minimum digit count alone, while picking item 5
            // stores 5 and sets that count to 0.
            if (item >= kFirstToneDisable) {
              c.firstDecodeTone = kNoFirstTone;
              return;
            }
            c.firstDecodeTone = item;
            c.minDecodeDigit = 0;
          }};
}

// Checked when the flag is 0 ("Enable").
FieldRef<ToneCommon2, int> CheckedWhenZero(int ToneCommon2::*m) {
  // Ticking stores 0 and clearing stores 1; a nonzero field reads as clear.
  return {[m](const ToneCommon2& c) { return c.*m == 0 ? 1 : 0; },
          [m](ToneCommon2& c, int checked) { c.*m = checked ? 0 : 1; }};
}

FieldRef<ToneCommon2, int> PortBackup(int port) {
  return {[port](const ToneCommon2& c) { return c.accPortBackup[port]; },
          [port](ToneCommon2& c, int checked) { c.accPortBackup[port] = checked ? 1 : 0; }};
}

std::vector<Row> Rows(const ToneCommon2& common, const bool& anySelected,
                      const bool& firstToneModel) {
  const Condition always = [](const ToneCommon2&) { return true; };
  const Condition fiveTone = [](const ToneCommon2&) { return !IsTwoToneFamily(); };
  // Serves the ID decode time, whose edit stays disabled in both families.
  const Condition never = [](const ToneCommon2&) { return false; };
  // The flag is caught by reference because OnInitDialog works it out after this row is made; a
  // copy would keep the value from construction.
  const Condition firstTone = [&firstToneModel](const ToneCommon2&) {
    return !IsTwoToneFamily() && firstToneModel;
  };
  // In the 2-tone family PTT Call stays; in the 5-tone family it needs an
  // encode entry marked SEL.
  const Condition pttCall = [&anySelected](const ToneCommon2&) {
    return IsTwoToneFamily() || anySelected;
  };
  // The 2-tone family keeps the first tone period, the lead delays, auto
  // reset time and the beep repeat interval.
  const Condition timeAvailable[] = {always, fiveTone, fiveTone, always,   always,  fiveTone,
                                     always, always,   never,    fiveTone, fiveTone};
  std::vector<Row> rows;
  rows.push_back(bind::List(IDC_PERIODIC_ANI_LIST, &ToneCommon2::periodicAni, PeriodicAni(common))
                     .EnabledWhen(fiveTone));
  rows.push_back(bind::List(IDC_ANI_LOCKOUT_LIST, &ToneCommon2::aniLockout, Counted("0", 5, "", ""))
                     .EnabledWhen(fiveTone));
  rows.push_back(bind::List(IDC_TRANSPOND_TIME_LIST, &ToneCommon2::clearToTranspondTime,
                            Counted("No Limited", 1, " sec", " secs"))
                     .EnabledWhen(fiveTone));
  rows.push_back(bind::List(IDC_BEEP_REPEAT_LIST, &ToneCommon2::beepRepeatCount,
                            Counted("No Limited", 5, " times", " times")));
  rows.push_back(bind::List(IDC_ACK_RETRIES_LIST, &ToneCommon2::ackRetries,
                            Counted("Off", 1, " time", " times"))
                     .EnabledWhen(fiveTone));
  rows.push_back(bind::List(IDC_MIN_DECODE_DIGIT_LIST, &ToneCommon2::minDecodeDigit,
                            VocabList(VocabSigMinDecodeDigits))
                     .EnabledWhen(fiveTone));
  rows.push_back(bind::List(IDC_SIGNALLING_MONITOR_LIST, &ToneCommon2::decodeOption,
                            VocabList(VocabSigDecodeOption5Tone)));
  rows.push_back(bind::List(IDC_FIRST_DECODE_TONE_LIST, FirstDecodeTone(), Fixed(FirstToneTexts()))
                     .EnabledWhen(firstTone));
  // The blank static covers the first decode tone where the model has none.
  rows.push_back(bind::Label<ToneCommon2>(IDC_FIRST_DECODE_TONE_LABEL)
                     .EnabledWhen([&firstToneModel](const ToneCommon2&) {
                       return IsTwoToneFamily() || firstToneModel;
                     }));
  // This condition is the exact opposite of the label's above, so the cover shows just when the
  // label is disabled.
  rows.push_back(bind::Label<ToneCommon2>(IDC_FIRST_DECODE_TONE_COVER)
                     .ShownWhen([&firstToneModel](const ToneCommon2&) {
                       return !IsTwoToneFamily() && !firstToneModel;
                     }));
  for (std::size_t i = 0; i < std::size(kTimeFields); ++i)
    rows.push_back(TimeRowOf(kTimeFields[i]).EnabledWhen(timeAvailable[i]));
  rows.push_back(
      bind::Check(IDC_CLEAR_TO_TRANSPOND_CHECK, CheckedWhenZero(&ToneCommon2::clearToTranspond))
          .EnabledWhen(fiveTone));
  rows.push_back(
      bind::Check(IDC_PTT_CALL_CHECK, CheckedWhenZero(&ToneCommon2::pttCall)).EnabledWhen(pttCall));
  rows.push_back(bind::Check(IDC_RESET_BEEP_CHECK, CheckedWhenZero(&ToneCommon2::autoResetBeep)));
  // This flag is bound directly, without CheckedWhenZero, unlike the check boxes around it that
  // are ticked at 0.
  rows.push_back(bind::Check(IDC_ACC_BACKUP_CHECK, &ToneCommon2::accBackup).EnabledWhen(fiveTone));
  for (int port = 0; port < 4; ++port)
    rows.push_back(
        bind::Check(IDC_ACC_PORT_CHECK_FIRST + port, PortBackup(port)).EnabledWhen(fiveTone));
  return rows;
}

bool AnySelected(const ToneEncodes& encodes) {
  // A mark other than 1 does not count, which is the test the encode grids use for SEL too.
  return std::any_of(std::begin(encodes.entries), std::end(encodes.entries),
                     [](const ToneEncode& e) { return e.selected == 1; });
}
}  // namespace

C5ToneGenPage2::C5ToneGenPage2()
    : HSettingsPage(IDD_FIVE_TONE_COMMON2),
      fields_(common2_, Rows(common2_, anySelected_, firstToneModel_)) {}

bool C5ToneGenPage2::OnInitDialog() {
  HSettingsPage::OnInitDialog();
  common2_.LoadFromImage(RadioImage);
  // The marks are read from the radio image through a local list, of which just the yes or no is
  // kept.
  ToneEncodes encodes;
  encodes.LoadFromImage(RadioImage);
  anySelected_ = AnySelected(encodes);
  // Both must hold: a model code of 0 and the lowest option bit set. The two flags have to be
  // ready before ShowAll, since the row conditions read them.
  firstToneModel_ = fgetModelCode(RadioImage) == 0 && (fgetModelOptions(RadioImage) & 1) != 0;
  Bind(fields_);
  fields_.ShowAll();
  return true;
}

void C5ToneGenPage2::OnOK() {
  common2_.StoreToImage(RadioImage);
  HSettingsPage::OnOK();
}

// The check boxes show their prompts too.
bool C5ToneGenPage2::PromptsOnFocus(ControlKind kind) const {
  return kind == ControlKind::Check || HSettingsPage::PromptsOnFocus(kind);
}

bool C5ToneGenPage2::OnHelpInfo(const HelpInfo& info) {
  HtmlHelp(info.contextId ? info.contextId : kPageHelp);
  return true;
}

std::string C5ToneGenPage2::GetComboText(int index) {
  // The lists are reached by counting up from the first id, so their ids must follow one another
  // in the order callers count in. The text is what the control shows at that moment, trimmed.
  if (index < 0 || index >= kLists) return {};
  return five_tone::Trimmed(GetDlgItemText(IDC_PERIODIC_ANI_LIST + index));
}

std::string C5ToneGenPage2::GetEditText(int index) {
  // Counts up from the first time edit in the same way. The text is the displayed one, so it can
  // carry its unit, as in "100 msecs".
  if (index < 0 || index >= kEntries) return {};
  return five_tone::Trimmed(GetDlgItemText(IDC_EXTENDED_FIRST_EDIT + index));
}
