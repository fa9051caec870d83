// The export's emergency, miscellaneous, password, DSUB-15, SQC LED, direct
// channel and OTAR sections: their labels and value formats, which are the
// export's own.
#include <memory>

#include "model/ChannelSwitchTable.h"
#include "model/ChannelTable.h"
#include "model/DirectChData.h"
#include "model/DsubPorts.h"
#include "model/EmergencyData.h"
#include "model/ModelGlobals.h"
#include "model/OptionData.h"
#include "model/OtarData.h"
#include "model/PowerOnPassword.h"
#include "model/ProgPassword.h"
#include "model/RadioImage.h"
#include "model/SqcData.h"
#include "report/CCsvExport.h"
#include "report/CsvSection.h"
#include "report/CsvValues.h"
#include "report/OtarLabels.h"

namespace {
using report::kDisableEnable;
using report::LabelRow;
using report::Pick;
using report::Printf;
using Summary = CCsvExport::Summary;

// The dash widths go by section: six for DSUB-15, eight for passwords, ten for the emergency,
// miscellaneous and SQC values that do not apply.
constexpr const char* kDashes6 = "------";
constexpr const char* kDashes8 = "--------";
constexpr const char* kDashes10 = "----------";
// The same eight stars whatever the password is, so neither its text nor its length reaches the
// export.
constexpr const char* kMasked = "********";

// Source is deduced from both the table and the object, so a table paired with the wrong source
// does not compile.
template <class Source, std::size_t N>
bool WriteSection(CCsvExport& csv, CExportWriter& writer, const LabelRow<Source> (&rows)[N],
                  const Source& source) {
  return report::WriteCsvSection<Source>(csv, writer, rows, source);
}

// --- Emergency ------------------------------------------------------------------

struct EmergencySource {
  // The summary travels with the data because cell functions are plain pointers and can see
  // nothing but their source.
  Summary s;
  EmergencyData emg;
};

// These lists are looked up with the stored field value and no offset, so the order of their
// entries is part of the format.
constexpr auto kEmgChannelMobile = VocabSpan(VocabEmgChannelMobile);
constexpr auto kEmgChannelHandheld = VocabSpan(VocabEmgChannelHandheld);
constexpr auto kEnabled = VocabSpan(VocabDisableEnablePlain);
constexpr auto kLedBlinks = VocabSpan(VocabEmgLedBlink);
// By the colour bits: blue 1, green 2, red 4.
constexpr auto kLedColors = VocabSpan(VocabLedColorsByBits);
constexpr auto kLedBrightness = VocabSpan(VocabEmgLedBright);
constexpr auto kEmgKeyHoldTimes = VocabSpan(VocabEmgKeyHoldTime);
constexpr auto kLoneWorkerTimers = VocabSpan(VocabEmgLoneWorkerTimer);
constexpr auto kSilentModes = VocabSpan(VocabEmgSilentMode);

// Given as the last member of the rows that concern handhelds only. Rows without it handle the
// radio kind inside their cell, if it matters.
bool HandheldEmg(const EmergencySource& e) { return e.s.Handheld(); }

// A handheld's LED detail while the emergency LED is on; dashes while off.
std::string LedPick(const EmergencySource& e, std::span<const char* const> list, int value) {
  // The list is consulted only while the LED is on, so a leftover blink, colour or brightness
  // setting does not show.
  return e.emg.emgLed ? Pick(list, value) : std::string(kDashes10);
}

constexpr LabelRow<EmergencySource> kEmergencyRows[] = {
    {"***Emergency***"},
    {
        "Emergency Channel",
        [](const EmergencySource& e) {
          // A mobile goes by the selection alone. On a handheld the "Current" flag comes first and
          // hides whatever selection is stored.
          if (!e.s.Handheld()) return Pick(kEmgChannelMobile, e.emg.emgChannelSel);
          return e.emg.emgCurrent == 1 ? std::string("Current")
                                       : Pick(kEmgChannelHandheld, e.emg.emgChannelSel);
        },
    },
    {"Emergency Group",
     [](const EmergencySource& e) {
       // Selection 0 has no channel of its own to name. Otherwise both numbers are printed as
       // stored, without adding one: channel 5 in group 2 gives "5   (GRP  2)".
       if (e.emg.emgChannelSel == 0) return std::string(kDashes10);
       return Printf("%-3d (GRP %2d)", e.emg.emgChannel, e.emg.emgGroup);
     },
     HandheldEmg},
    {"Emergency AF Mute", [](const EmergencySource& e) { return Pick(kEnabled, e.emg.audioMute); }},
    {"Emergency LCD",
     [](const EmergencySource& e) {
       // Only LCD type 1 shows the setting; every other type gets dashes.
       return e.s.lcdType == 1 ? Pick(kEnabled, e.emg.emgLcd) : std::string(kDashes10);
     }},
    {"Emergency LED", [](const EmergencySource& e) { return Pick(kEnabled, e.emg.emgLed); }},
    {"LED Blink",
     [](const EmergencySource& e) { return LedPick(e, kLedBlinks, e.emg.ledBlinkMode); },
     HandheldEmg},
    {"LED Color",
     [](const EmergencySource& e) {
       // Builds the index of the colour list from three separate flags. Blue and red together give
       // 1 + 4 = 5, and no flag gives entry 0.
       const int bits = (e.emg.ledColorBlue ? 1 : 0) | (e.emg.ledColorGreen ? 2 : 0) |
                        (e.emg.ledColorRed ? 4 : 0);
       return LedPick(e, kLedColors, bits);
     },
     HandheldEmg},
    {"LED Brightness",
     [](const EmergencySource& e) { return LedPick(e, kLedBrightness, e.emg.ledBright); },
     HandheldEmg},
    {"Emergency Time",
     [](const EmergencySource& e) {
       // Stored in steps of ten minutes, so 3 prints as "30  min"; zero stands for no limit.
       return e.emg.emgTime == 0 ? std::string("Infinity") : Printf("%-3d min", e.emg.emgTime * 10);
     }},
    // The model and the Emergency screen count these two in seconds.
    {"Emergency RX Time",
     [](const EmergencySource& e) { return Printf("%-3d sec", e.emg.emgRxTime * 10 + 10); }},
    {"Emergency TX Time",
     [](const EmergencySource& e) {
       // Steps of five seconds with no offset, so 3 gives "15 sec". The receive time above counts
       // in tens and starts at ten, so there 0 means 10 seconds.
       return e.emg.emgTxTime == 0 ? std::string("0 sec") : Printf("%-2d sec", e.emg.emgTxTime * 5);
     }},
    {"Emergency Key Hold Time",
     [](const EmergencySource& e) { return Pick(kEmgKeyHoldTimes, e.emg.emgKeyHoldTime); }},
    {"Emergency MIC", [](const EmergencySource& e) { return Pick(kEnabled, e.emg.emgMic); }},
    {"Emergency Key INH",
     [](const EmergencySource& e) { return Pick(kEnabled, e.emg.emgKeyInhibit); }},
    {"Emergency DSP",
     [](const EmergencySource& e) {
       // Dashes need both conditions: a handheld without an LCD. A mobile of LCD type 0 still
       // prints its setting.
       if (e.s.Handheld() && e.s.lcdType == 0) return std::string(kDashes10);
       return Pick(kEnabled, e.emg.emgDsp);
     }},
    {"DTMF Emergency Code", [](const EmergencySource& e) { return e.emg.dtmfCode; }},
    // A mobile has neither: its image holds no such fields.
    {"Lone Worker Timer",
     [](const EmergencySource& e) { return Pick(kLoneWorkerTimers, e.emg.loneWorkerTimer); },
     HandheldEmg},
    {"Emergency Silent Mode",
     [](const EmergencySource& e) { return Pick(kSilentModes, e.emg.emgSilent); }, HandheldEmg},
};

// --- Miscellaneous -----------------------------------------------------------------

struct MiscSource {
  // The summary is here only to tell handheld from mobile; the values come from the option data.
  Summary s;
  OptionData option;
};

constexpr auto kPowerOnConditions = VocabSpan(VocabPowerOnConditions);
constexpr auto kPttDelays = VocabSpan(VocabPttDelays);
constexpr auto kLchkModes = VocabSpan(VocabLchkModes);
constexpr auto kLchkTxTimes = VocabSpan(VocabLchkTxTimes);
constexpr auto kHornAlertTimes = VocabSpan(VocabHornAlertTimes);

// This and the next function are opposites: each prints the setting on its own kind of radio and
// ten dashes on the other, so the row stays in the export either way.
std::string HandheldOnly(const MiscSource& m, int value) {
  return m.s.Handheld() ? Pick(kDisableEnable, value) : std::string(kDashes10);
}
std::string MobileOnly(const MiscSource& m, int value) {
  return m.s.Handheld() ? std::string(kDashes10) : Pick(kDisableEnable, value);
}
// The stored value counts tens of milliseconds: 25 prints as "250 msec". A mobile gets dashes.
std::string UserLedTime(const MiscSource& m, int value) {
  return m.s.Handheld() ? Printf("%-d msec", value * 10) : std::string(kDashes10);
}

constexpr LabelRow<MiscSource> kMiscRows[] = {
    {"***Miscellaneous***"},
    {"Default Split",
     [](const MiscSource&) {
       // Read from a global, not from the image, so it must be set before the export runs. The
       // format adds a plus for a positive offset, while a negative one brings its own sign: 5
       // gives "+5.0   MHz" and -5 gives "-5.0  MHz".
       return AutoTxOffset > 0 ? Printf("+%-5.1f MHz", AutoTxOffset)
                               : Printf("%-5.1f MHz", AutoTxOffset);
     }},
    {"DCS Complement",
     [](const MiscSource& m) { return Pick(kDisableEnable, m.option.dcsComplement); }},
    {"Power On Condition",
     [](const MiscSource& m) { return Pick(kPowerOnConditions, m.option.powerOnCondition); }},
    {"PTT Delay", [](const MiscSource& m) { return Pick(kPttDelays, m.option.pttDelay); }},
    {"Bell", [](const MiscSource& m) { return Pick(kDisableEnable, m.option.bell); }},
    {"Monitor Mode",
     [](const MiscSource& m) { return Pick(kDisableEnable, m.option.monitorMode); }},
    {"Noise Cancel MIC",
     [](const MiscSource& m) { return HandheldOnly(m, m.option.noiseCancelMic); }},
    {"CTCSS Tail Elim",
     [](const MiscSource& m) {
       // The angle counts only while the elimination is on, so the switch is tested first.
       if (!m.option.tailElimOn) return std::string("Disable");
       return std::string(m.option.tailElim180 ? "180deg    " : "120deg    ");
     }},
    {"Radio to Radio Clone",
     [](const MiscSource& m) { return Pick(kDisableEnable, m.option.cloning); }},
    {"Power ON Key Lock",
     [](const MiscSource& m) { return Pick(kDisableEnable, m.option.powerOnKeyLock); }},
    {"User LED ON Time", [](const MiscSource& m) { return UserLedTime(m, m.option.userLedOn); }},
    {"User LED OFF Time", [](const MiscSource& m) { return UserLedTime(m, m.option.userLedOff); }},
    {"LCHK Mode", [](const MiscSource& m) { return Pick(kLchkModes, m.option.lchkMode); }},
    {"LCHK Beep", [](const MiscSource& m) { return Pick(kDisableEnable, m.option.lchkBeep); }},
    {"LCHK TX Time",
     [](const MiscSource& m) {
       // In mode 1 the transmit time is not shown, whatever value is stored.
       return m.option.lchkMode == 1 ? std::string(kDashes10)
                                     : Pick(kLchkTxTimes, m.option.lchkTxTime);
     }},
    {"Horn Alert Time",
     [](const MiscSource& m) {
       return m.s.Handheld() ? std::string(kDashes10)
                             : Pick(kHornAlertTimes, m.option.hornAlertTime);
     }},
    {"External PTT", [](const MiscSource& m) { return MobileOnly(m, m.option.externalPtt); }},
    {"Off Hook Scan", [](const MiscSource& m) { return MobileOnly(m, m.option.offHookScan); }},
    {"Off Hook Signalling",
     [](const MiscSource& m) { return MobileOnly(m, m.option.offHookSignalling); }},
};

// --- Passwords ----------------------------------------------------------------------

struct PasswordSource {
  // Two independent passwords share this source, and each has its own table below. Their flags run
  // opposite ways: one says disabled, the other enabled.
  PowerOnPassword powerOn;
  ProgPassword programming;
};

// One flag covers all six passwords, so the six rows always agree: all stars or all dashes.
std::string PowerOnKey(const PasswordSource& p) { return p.powerOn.disabled ? kDashes8 : kMasked; }

// The state row uses the list that starts from enabled, because the stored flag is 0 while the
// password is in use.
constexpr LabelRow<PasswordSource> kPowerOnRows[] = {
    {"***Password***"},
    {"Power ON Password",
     [](const PasswordSource& p) { return Pick(report::kEnableDisable, p.powerOn.disabled); }},
    {"Password 1", PowerOnKey},
    {"Password 2", PowerOnKey},
    {"Password 3", PowerOnKey},
    {"Password 4", PowerOnKey},
    {"Password 5", PowerOnKey},
    {"Password 6", PowerOnKey},
};

constexpr LabelRow<PasswordSource> kProgrammingRows[] = {
    {"***Programming Password***"},
    {"Programming",
     [](const PasswordSource& p) { return Pick(kDisableEnable, p.programming.enabled); }},
    {"Password",
     [](const PasswordSource& p) {
       // Here a set flag means in use, so stars go with true, the reverse of the power-on rows.
       return std::string(p.programming.enabled ? kMasked : kDashes8);
     }},
};

// --- DSUB-15 --------------------------------------------------------------------------

struct DsubSource {
  Summary s;
  DsubPorts ports;
  ChannelSwitchTable switches;
  // Held by pointer because a ChannelTable is hundreds of kilobytes and this source lives on the
  // stack.
  std::unique_ptr<ChannelTable> table;
};

std::string InputName(int code) { return report::Vocab(VocabDsubInput, code); }
std::string OutputName(int code) { return report::Vocab(VocabDsubOutput, code); }

// The pin is a template argument so that each port becomes a function without state that fits the
// row table. It counts from 0: "Port 1" is Port<0>.
template <int Pin>
std::string Port(const DsubSource& d) {
  // Has to come before any read of the ports, which are not loaded for a handheld.
  if (d.s.Handheld()) return kDashes6;
  const int in = d.ports.inputs[Pin];
  const int out = d.ports.outputs[Pin];
  // Pins 4 and 5 have a fixed direction, so they show it even with code 0 and never print "None".
  if (Pin == 4) return "Output/" + OutputName(out);
  if (Pin == 5) return "Input/" + InputName(in);
  if (in == 0 && out == 0) return "None";
  // For the other pins the nonzero code decides the direction. If both are set, the input is the
  // one shown.
  return in != 0 ? "Input/" + InputName(in) : "Output/" + OutputName(out);
}

std::string GroupTag(const DsubSource& d) {
  if (d.s.Handheld()) return kDashes6;
  // Counts from 1, with 0 kept for the current group. So 3 reads groupTags[2], and a number above
  // kGroups gives an empty text.
  const int group = d.switches.accGroup;
  if (group == 0) return "Current Group";
  return group <= kGroups ? d.table->groupTags[group - 1] : std::string();
}

template <int Position>
std::string ChannelTag(const DsubSource& d) {
  if (d.s.Handheld()) return kDashes6;
  // The position holds a channel number within the group, counted from 1, with 0 for an unused
  // position.
  const int channel = d.switches.positions[Position];
  if (channel == 0) return "Not Used";
  // Turns that number into a record index: with firstChannel 20, channel 3 is record 22. The check
  // below leaves the text empty when the sum falls outside the record array.
  const int record = d.switches.firstChannel + channel - 1;
  return record >= 0 && record < kChannelRecords ? d.table->records[record].tag : std::string();
}

constexpr LabelRow<DsubSource> kDsubRows[] = {
    {"***DSUB-15***"},
    {"Port 1", Port<0>},
    {"Port 2", Port<1>},
    {"Port 3", Port<2>},
    {"Port 4", Port<3>},
    {"Port 5", Port<4>},
    {"Port 6", Port<5>},
    {"Group Tag", GroupTag},
    {"Channel Tag 0", ChannelTag<0>},
    {"Channel Tag 1", ChannelTag<1>},
    {"Channel Tag 2", ChannelTag<2>},
    {"Channel Tag 3", ChannelTag<3>},
    {"Channel Tag 4", ChannelTag<4>},
    {"Channel Tag 5", ChannelTag<5>},
    {"Channel Tag 6", ChannelTag<6>},
    {"Channel Tag 7", ChannelTag<7>},
    {"Channel Tag 8", ChannelTag<8>},
    {"Channel Tag 9", ChannelTag<9>},
    {"Channel Tag 10", ChannelTag<10>},
    {"Channel Tag 11", ChannelTag<11>},
    {"Channel Tag 12", ChannelTag<12>},
    {"Channel Tag 13", ChannelTag<13>},
    {"Channel Tag 14", ChannelTag<14>},
    {"Channel Tag 15", ChannelTag<15>},
};

// --- SQC LED and direct channels -------------------------------------------------------

struct SqcSource {
  Summary s;
  SqcData sqc;
};

// A mobile's value while the quick check is on; dashes otherwise.
std::string SqcValue(const SqcSource& q, const std::string& value) {
  // Callers format their value first and this function then decides whether it is printed, so
  // formatting must work with the quick check off too.
  return !q.s.Handheld() && q.sqc.sqcEnable ? value : std::string(kDashes10);
}

constexpr LabelRow<SqcSource> kSqcRows[] = {
    {"***SQC(Status Quick Check) LED***"},
    {"Status Quick Check",
     [](const SqcSource& q) {
       // The switch itself shows on any mobile, even when off; only the rows below it depend on
       // its being on.
       return q.s.Handheld() ? std::string(kDashes10) : Pick(kDisableEnable, q.sqc.sqcEnable);
     }},
    {"Position LED Channel",
     [](const SqcSource& q) {
       // Channel and group are stored from 0 and printed from 1: 4 and 1 give "5   (Group 2 )".
       return SqcValue(q, Printf("%-3d (Group %-2d)", q.sqc.ledChannel + 1, q.sqc.ledGroup + 1));
     }},
    {"AF Level Upper", [](const SqcSource& q) { return SqcValue(q, Printf("%d", q.sqc.afUpper)); }},
    {"AF Level Lower", [](const SqcSource& q) { return SqcValue(q, Printf("%d", q.sqc.afLower)); }},
};

template <int Entry>
std::string DirectChannel(const DirectChData& d) {
  // Both numbers are stored from 0, so an entry of zeros reads as channel 1 of group 1.
  return Printf("%-3d (Group %-2d)", d.channel[Entry] + 1, d.group[Entry] + 1);
}

constexpr LabelRow<DirectChData> kDirectRows[] = {
    {"***Direct CH Parameters***"},    {"Direct CH#1", DirectChannel<0>},
    {"Direct CH#2", DirectChannel<1>}, {"Direct CH#3", DirectChannel<2>},
    {"Direct CH#4", DirectChannel<3>},
};

// --- OTAR ------------------------------------------------------------------------------

constexpr auto kTekDisplays = VocabSpan(VocabOtarTekDisplayExport);
using report::kOtarLabels;

// Labels are taken by position, so the order of kOtarLabels has to match the cells here. The last
// row adds one to the stored duration: 0 prints as "1 sec".
constexpr LabelRow<OtarData> kOtarRows[] = {
    {kOtarLabels[0]},
    {kOtarLabels[1],
     [](const OtarData& o) { return std::string(o.GetEnable() ? "Enable" : "Disable"); }},
    {kOtarLabels[2], [](const OtarData& o) { return Printf("%d", o.GetRsi()); }},
    // What the OTAR screen shows: the key's display bit, not the response kind.
    {kOtarLabels[3], [](const OtarData& o) { return Pick(kTekDisplays, o.GetTekDisplay()); }},
    {kOtarLabels[4],
     [](const OtarData& o) {
       // Zero retries read as "Disable", and the plural follows the count: "1 time", "3 times".
       if (o.GetRetryCount() == 0) return std::string("Disable");
       return Printf("%d time%s", o.GetRetryCount(), o.GetRetryCount() == 1 ? "" : "s");
     }},
    {kOtarLabels[5], [](const OtarData& o) { return Printf("%d sec", o.GetRetryDuration() + 1); }},
};
}  // namespace

bool CCsvExport::WriteEmergency(CExportWriter& writer) {
  // The braces fill the members in declaration order; the emergency data starts empty and is
  // loaded from the image next.
  EmergencySource source{summary_, {}};
  source.emg.LoadFromImage(RadioImage);
  return WriteSection(*this, writer, kEmergencyRows, source);
}

bool CCsvExport::WriteMiscellaneous(CExportWriter& writer) {
  MiscSource source{summary_, {}};
  source.option.LoadFromImage(RadioImage);
  return WriteSection(*this, writer, kMiscRows, source);
}

bool CCsvExport::WritePasswords(CExportWriter& writer) {
  PasswordSource source;
  source.powerOn.LoadFromImage(RadioImage);
  source.programming.LoadFromImage(RadioImage);
  // The power-on table goes out first, and if it fails the programming table is not attempted.
  return WriteSection(*this, writer, kPowerOnRows, source) &&
         WriteSection(*this, writer, kProgrammingRows, source);
}

bool CCsvExport::WriteDsub(CExportWriter& writer) {
  DsubSource source{summary_, {}, {}, std::make_unique<ChannelTable>()};
  // A handheld has no values to show here, so loading is skipped. The rows are still written, and
  // this works because every cell function of the table returns dashes for a handheld before it
  // touches the data.
  if (!summary_.Handheld()) {
    source.table->LoadFromImage(RadioImage);
    source.ports.LoadFromImage(RadioImage);
    // Needs the groups of the channel table, so the table has to be loaded before this call.
    source.switches.LoadFromImage(RadioImage, GroupsOfChannelTable(*source.table));
  }
  return WriteSection(*this, writer, kDsubRows, source);
}

bool CCsvExport::WriteSqcLed(CExportWriter& writer) {
  SqcSource source{summary_, {}};
  // Loaded for a handheld as well, though its cells all print dashes.
  source.sqc.LoadFromImage(RadioImage);
  return WriteSection(*this, writer, kSqcRows, source);
}

bool CCsvExport::WriteDirectCh(CExportWriter& writer) {
  // The cells of this section do not depend on the radio kind, so the data is its own source and
  // no summary goes with it.
  DirectChData source;
  source.LoadFromImage(RadioImage);
  return WriteSection(*this, writer, kDirectRows, source);
}

bool CCsvExport::WriteOtar(CExportWriter& writer) {
  OtarData otar;
  otar.LoadFromImage(RadioImage);
  return WriteSection(*this, writer, kOtarRows, otar);
}
