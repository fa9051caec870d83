// The export's hardware, option, scan, power-saving, front-panel and
// key-function sections: their labels and value formats, which are the
// export's own.
#include <memory>

#include "model/KeyFunctions.h"
#include "model/ModelGlobals.h"
#include "model/OptionData.h"
#include "model/OptionState.h"
#include "model/OptionUnitData.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "model/ScanData.h"
#include "report/CCsvExport.h"
#include "report/CsvSection.h"
#include "report/CsvValues.h"
#include "report/OptionStateKept.h"

namespace {
using report::kDisableEnable;
using report::kEnableDisable;
using report::kOffOn;
using report::LabelRow;
using report::Pick;
using report::Printf;
using Summary = CCsvExport::Summary;

// Placeholders for settings that do not apply. Their widths differ by section and row, so they are
// not interchangeable in the output.
constexpr const char* kDashes3 = "---";
constexpr const char* kDashes7 = "-------";
constexpr const char* kDashes8 = "--------";
constexpr const char* kDashes12 = "------------";

// --- Hardware -----------------------------------------------------------------

struct HardwareSource {
  // A copy of the export's summary, which the row functions ask for the radio kind.
  Summary s;
  // Empty at first; it has to be loaded from RadioImage before the rows are written.
  RadioSetup setup;
};

// The stored setting is the index into each of these lists, so their order carries meaning.
constexpr auto kTxPowers = VocabSpan(VocabTxPowerClasses);
constexpr auto kBands = VocabSpan(VocabBandNames);
constexpr auto kProductTypes = VocabSpan(VocabProductTypes);
constexpr auto kDisplayTypes = VocabSpan(VocabDisplayTypes);
constexpr auto kOffsetSides = VocabSpan(VocabLocalOffsetSides);
constexpr auto kChannelSteps = VocabSpan(VocabChannelStepFamiliesPadded);
constexpr auto kPolarities = VocabSpan(VocabNormalInverted);

// Takes units of 10 Hz, 100000 to the megahertz: 15000000 prints as "150.00000 MHz".
std::string Limit(int tenHertz) { return Printf("%-9.5f MHz", tenHertz / 100000.0); }

// Rows without a value function print an empty value, which serves both the title and the
// "Freqency Range" subheading. The two squelch times are stored in 5 msec steps starting at 5, so
// 0 gives 5 and 3 gives 20 msec. One byte, dcsPolarity, holds both DCS directions: receive in the
// high four bits, transmit in the low four, so 0x10 means entry 1 for RX and entry 0 for TX. The
// range limits come from the model's globals rather than from the loaded setup.
constexpr LabelRow<HardwareSource> kHardwareRows[] = {
    {"***Hardware Parameters***"},
    {"Mobile TX Power",
     [](const HardwareSource& h) {
       // The row stays in a handheld's section, with dashes in place of the power class.
       return h.s.Handheld() ? std::string(kDashes12) : Pick(kTxPowers, h.setup.txPowerMid);
     }},
    {"Freq.Band", [](const HardwareSource& h) { return Pick(kBands, h.setup.band); }},
    {"Product Type",
     [](const HardwareSource& h) { return Pick(kProductTypes, h.setup.productType); }},
    {"Display Type", [](const HardwareSource& h) { return Pick(kDisplayTypes, h.setup.lcdType); }},
    {"Ref Xtal", [](const HardwareSource& h) { return Printf("%5.2fMHz", h.setup.masterOscMHz); }},
    {"First IF", [](const HardwareSource& h) { return Printf("%5.2fMHz", h.setup.firstIfMHz); }},
    {"Local Offset",
     [](const HardwareSource& h) { return Pick(kOffsetSides, h.setup.localOffsetSide); }},
    {"Local Offset(Sub)",
     [](const HardwareSource& h) { return Pick(kOffsetSides, h.setup.subLocalOffsetSide); }},
    {"Chan Step", [](const HardwareSource& h) { return Pick(kChannelSteps, h.setup.spacing); }},
    {"SQ Delay", [](const HardwareSource& h) { return Printf("%-2d msec", h.setup.squelchDelay); }},
    {"SQ Release Time",
     [](const HardwareSource& h) { return Printf("%-3d msec", h.setup.squelchRelease * 5 + 5); }},
    {"Noise SQ Attack Time",
     [](const HardwareSource& h) { return Printf("%-2d msec", h.setup.noiseAttack * 5 + 5); }},
    {"Noise Hysteresis",
     [](const HardwareSource& h) { return Printf("%-2d", h.setup.noiseHysteresis); }},
    {"DCS RX Data",
     [](const HardwareSource& h) { return Pick(kPolarities, h.setup.dcsPolarity >> 4); }},
    {"DCS TX Data",
     [](const HardwareSource& h) { return Pick(kPolarities, h.setup.dcsPolarity & 0x0F); }},
    {"Sub Band DCS RX Data",
     [](const HardwareSource& h) { return Pick(kPolarities, h.setup.subDcsRxPolarity); }},
    {"Scan PLL B Registar",
     [](const HardwareSource& h) { return Printf("%-3d", h.setup.scanPllB); }},
    {"Sub Band SQL Offset",
     [](const HardwareSource& h) { return Printf("%-3d", h.setup.subSqlOffset); }},
    {"Sub Band SQL Delay",
     [](const HardwareSource& h) { return Printf("%-3d msec", h.setup.subSqlDelay); }},
    {"Freqency Range"},
    {"   From", [](const HardwareSource&) { return Limit(BandLowLimit); }},
    {"   To", [](const HardwareSource&) { return Limit(BandHighLimit); }},
};

// --- Option -------------------------------------------------------------------

struct OptionSource {
  Summary s;
  // Filled from RadioImage in WriteOption before a row reads it.
  OptionUnitData unit;
};

constexpr auto kDimmerLevels = VocabSpan(VocabDimmerLevels);
constexpr auto kAudioPitches = VocabSpan(VocabAudioPitchModes);
// Two lists for the same stored value; the band decides which one names it.
constexpr auto kSubBandUhf = VocabSpan(VocabSubBandUnitsUhf);
constexpr auto kSubBandVhf = VocabSpan(VocabSubBandUnitsVhf);

// Used as the third member of a row, where a false result leaves the whole row out instead of
// showing dashes.
bool HandheldOf(const OptionSource& o) { return o.s.Handheld(); }
bool MobileOf(const OptionSource& o) { return !o.s.Handheld(); }

// Two ways of handling settings that do not apply are mixed here: the dimmer row remains with
// dashes, while the audio pitch and keypad microphone rows appear only for their own radio kind.
// The number of lines therefore stays equal for both kinds, as one of those two rows is kept each
// time.
constexpr LabelRow<OptionSource> kOptionRows[] = {
    {"***Option Parameters***"},
    {"LCD Contrast", [](const OptionSource& o) { return Printf("%d", o.unit.lcdContrast); }},
    {"Lighting", [](const OptionSource& o) { return Pick(kEnableDisable, o.unit.lighting); }},
    {"Beep", [](const OptionSource& o) { return Pick(kEnableDisable, o.unit.beep); }},
    {"SQL Level Offset", [](const OptionSource& o) { return Printf("%d", o.unit.sqlLevelOffset); }},
    {"Dimmer Level",
     [](const OptionSource& o) {
       // The level is looked up only for a mobile; a handheld gets three dashes.
       return o.s.Handheld() ? std::string(kDashes3) : Pick(kDimmerLevels, o.unit.dimmerLevel);
     }},
    {"Audio Pitch Control",
     [](const OptionSource& o) { return Pick(kAudioPitches, o.unit.audioPitch); }, HandheldOf},
    {"Mobile Keypad Mic",
     [](const OptionSource& o) { return Pick(kEnableDisable, o.unit.keypadMic); }, MobileOf},
    {"Sub Band RX Unit",
     [](const OptionSource& o) {
       // Only product type 2 names the unit; the other types just show it as disabled or enabled.
       if (o.s.productType != 2) return Pick(kDisableEnable, o.unit.subBandUnit);
       // For type 2, band 0 reads the value from the UHF list and any other band from the VHF
       // list.
       return o.s.band == 0 ? Pick(kSubBandUhf, o.unit.subBandUnit)
                            : Pick(kSubBandVhf, o.unit.subBandUnit);
     }},
};

// --- Scan ---------------------------------------------------------------------

struct ScanSource {
  Summary s;
  // Loaded from RadioImage by WriteScan before the rows are formatted.
  ScanData scan;
};

constexpr auto kRevertChannels = VocabSpan(VocabScanRevertChannel);
constexpr auto kScanLists = VocabSpan(VocabScanList);

constexpr LabelRow<ScanSource> kScanRows[] = {
    {"***Scan Parameters***"},
    {"Dual Watch Timer",
     [](const ScanSource& c) {
       // The temporary string lives until the end of the full expression, so its c_str() is still
       // valid while Printf runs. Splitting this into a stored pointer would leave it dangling.
       return Printf("%-4s msec",
                     report::Vocab(VocabScanPriCheckInterval, c.scan.priCheckInterval).c_str());
     }},
    {"Scan Resume Time 1(RX)",
     [](const ScanSource& c) {
       // The precision cuts the list text to four characters as well as padding it to four, so
       // longer entries lose their tail before " sec" is added.
       return Printf("%-4.4s sec",
                     report::Vocab(VocabScanResumeTimeRx, c.scan.resumeTimeRx).c_str());
     }},
    {"Scan Resume Time 2(TX)",
     [](const ScanSource& c) {
       // Same four-character cut as the receive time, but with the transmit list, which has its
       // own entries.
       return Printf("%-4.4s sec",
                     report::Vocab(VocabScanResumeTimeTx, c.scan.resumeTimeTx).c_str());
     }},
    {"Home Channel Scan",
     [](const ScanSource& c) { return Pick(kDisableEnable, c.scan.homeChannelScan); }},
    {"Home Channel",
     [](const ScanSource& c) {
       // Both numbers are printed as stored and left aligned: channel 5 in group 2 gives "5
       // (Group 2 )".
       return Printf("%-3d (Group %-2d)", c.scan.homeChannel, c.scan.homeGroup);
     }},
    {"Talk Back", [](const ScanSource& c) { return Pick(kDisableEnable, c.scan.talkBack); }},
    {"Revert Channel",
     [](const ScanSource& c) { return Pick(kRevertChannels, c.scan.revertChannel); }},
    {"Scan Edit",
     [](const ScanSource& c) { return Pick(kDisableEnable, c.scan.manualScanSelect); }},
    {"Scan Beep", [](const ScanSource& c) { return Pick(kDisableEnable, c.scan.scanBeep); }},
    {"Pri Beep", [](const ScanSource& c) { return Pick(kDisableEnable, c.scan.priBeep); }},
    {"Scan List", [](const ScanSource& c) { return Pick(kScanLists, c.scan.scanList); }},
};

// --- Power saving -------------------------------------------------------------

struct PowerSource {
  Summary s;
  // Loaded from RadioImage by WritePowerSaving before the rows are formatted.
  OptionData option;
};

constexpr auto kPenaltyTimers = VocabSpan(VocabPenaltyTimers);
constexpr auto kReleaseTimers = VocabSpan(VocabReleaseTimers);
constexpr auto kAutoPowerOff = VocabSpan(VocabAutoPowerOffModes);
constexpr auto kRxSaveRatios = VocabSpan(VocabRxSaveRatios);
constexpr auto kMicGains = VocabSpan(VocabMicGains);
constexpr auto kLampModes = VocabSpan(VocabLampModes);

// A handheld's entry of the list; a mobile's seven dashes.
std::string HandheldPick(const PowerSource& p, std::span<const char* const> list, int value) {
  return p.s.Handheld() ? Pick(list, value) : std::string(kDashes7);
}

// Most handheld settings keep their row and show dashes on a mobile through HandheldPick. "System
// Save" differs: its predicate removes the row for a mobile, so the mobile section is one line
// shorter.
constexpr LabelRow<PowerSource> kPowerRows[] = {
    {"***Power Saving Parameters***"},
    {"Power On Tag",
     [](const PowerSource& p) {
       // The tag needs a display of lcdType 1; other types show twelve dashes.
       return p.s.lcdType == 1 ? p.option.powerOnTag : std::string(kDashes12);
     }},
    {"Transmit Timer",
     [](const PowerSource& p) {
       // Zero stands for half a minute; other values are whole minutes, so 3 gives "3 min".
       return p.option.txTimer == 0 ? std::string("0.5 min") : Printf("%d min", p.option.txTimer);
     }},
    {"Penalty Timer",
     [](const PowerSource& p) { return Pick(kPenaltyTimers, p.option.penaltyTimer); }},
    {"Release Timer",
     [](const PowerSource& p) { return Pick(kReleaseTimers, p.option.releaseTimer); }},
    {"APO Time Mode",
     [](const PowerSource& p) { return HandheldPick(p, kAutoPowerOff, p.option.autoPowerOff); }},
    {"Receive Save Mode",
     [](const PowerSource& p) { return HandheldPick(p, kRxSaveRatios, p.option.rxSaveRatio); }},
    {"Beep Level", [](const PowerSource& p) { return Printf("%d", p.option.beepLevel); }},
    {"MIC Gain", [](const PowerSource& p) { return Pick(kMicGains, p.option.micGain); }},
    {"Ext MicGain",
     [](const PowerSource& p) { return HandheldPick(p, kMicGains, p.option.extMicGain); }},
    {"Lamp Mode",
     [](const PowerSource& p) { return HandheldPick(p, kLampModes, p.option.lampMode); }},
    {"RX Lamp", [](const PowerSource& p) { return HandheldPick(p, kOffOn, p.option.rxLamp); }},
    {"AF Vr MIN Level", [](const PowerSource& p) { return Printf("%d", p.option.afVrMin); }},
    {"System Save", [](const PowerSource& p) { return Pick(kDisableEnable, p.option.systemSave); },
     [](const PowerSource& p) { return p.s.Handheld(); }},
};

// --- Front panel and key functions ---------------------------------------------

struct KeySource {
  Summary s;
  // Must be loaded through LoadKeys, which needs the summary above to be set first.
  KeyFunctions keys;
};

constexpr auto kKeyHoldTimes = VocabSpan(VocabKeyHoldTimes);
constexpr auto kRotaryModes = VocabSpan(VocabRotarySwitchModes);

// Chosen over the power-saving function of the same name by the source type; the placeholder here
// is eight dashes, not seven.
std::string HandheldPick(const KeySource& k, std::span<const char* const> list, int value) {
  return k.s.Handheld() ? Pick(list, value) : std::string(kDashes8);
}

// The LEDs apply only to a mobile whose lcdType is not 1. The led index is not checked; the rows
// pass 0 and 1.
std::string PanelLed(const KeySource& k, int led) {
  if (k.s.Handheld() || k.s.lcdType == 1) return kDashes8;
  return report::Vocab(VocabPanelLedFunctions, k.keys.panelLed[led]);
}

// Shared by handheld and mobile radios, so rows that do not apply show dashes and the section
// keeps the same lines for each kind.
constexpr LabelRow<KeySource> kFrontPanelRows[] = {
    {"***Front Panel***"},
    {"Set Mode",
     [](const KeySource& k) {
       // The opposite test to PanelLed: this setting needs lcdType 1.
       if (k.s.lcdType != 1) return std::string(kDashes8);
       // A lock of 0 means the mode is enabled. The trailing blank makes "Enable " as wide as
       // "Disable".
       return std::string(k.keys.setModeLock == 0 ? "Enable " : "Disable");
     }},
    {"Rotary Switch Mode",
     [](const KeySource& k) { return HandheldPick(k, kRotaryModes, k.keys.rotarySwitchMode); }},
    {"PTT Lock", [](const KeySource& k) { return Pick(kOffOn, k.keys.pttLock); }},
    {"Dial Lock ", [](const KeySource& k) { return HandheldPick(k, kOffOn, k.keys.dialLock); }},
    {"Key Lock", [](const KeySource& k) { return Pick(kOffOn, k.keys.keyLock); }},
    {"Key Holding Time",
     [](const KeySource& k) { return HandheldPick(k, kKeyHoldTimes, k.keys.keyHoldTime); }},
    {"Panel LED P1", [](const KeySource& k) { return PanelLed(k, 0); }},
    {"Panel LED P2", [](const KeySource& k) { return PanelLed(k, 1); }},
};

// The key number is fixed at compile time, so each row has its own plain function and the table
// can be constexpr.
template <int Key>
std::string HandheldKey(const KeySource& k) {
  return report::Vocab20(VocabHandheldKeyFunctions, k.keys.handheldKeys[Key]);
}
// Positions 0, 1 and 2 belong to the rows [A], [|] and [B].
template <int Position>
std::string ToggleSwitch(const KeySource& k) {
  return report::Vocab20(VocabToggleSwitchFunctions, k.keys.toggleSwitch[Position]);
}
// Product type 3 gets neither the side key row nor the three toggle switch rows; they are left
// out, not dashed.
bool NotType3(const KeySource& k) { return k.s.productType != 3; }

// The template argument is the index into handheldKeys and must match the label beside it.
// Dropping a row through NotType3 does not renumber the others.
constexpr LabelRow<KeySource> kHandheldKeyRows[] = {
    {"***Key Function***"},
    {"TOP SEL Key", HandheldKey<0>},
    {"SIDE SEL Key", HandheldKey<1>, NotType3},
    {"Monitor Key", HandheldKey<2>},
    {"Lamp Key", HandheldKey<3>},
    {"Mic Key 1", HandheldKey<4>},
    {"Mic Key 2", HandheldKey<5>},
    {"[A] Key", HandheldKey<6>},
    {"[B] Key", HandheldKey<7>},
    {"[C] Key", HandheldKey<8>},
    {"[D] Key", HandheldKey<9>},
    {"[*] Key", HandheldKey<10>},
    {"[#] Key", HandheldKey<11>},
    {"Toggle SW [A]", ToggleSwitch<0>, NotType3},
    {"Toggle SW [|]", ToggleSwitch<1>, NotType3},
    {"Toggle SW [B]", ToggleSwitch<2>, NotType3},
};

// Mobile key slots: 0 [UP], 1 [Down], 2 [P1] ([Mon] without a display),
// 3-5 [P2]-[P4], 6 [A], 7 option 2, 8-13 keypad microphone A, B, C, D, *, #.
template <int Slot>
std::string MobileKey(const KeySource& k) {
  return report::Vocab20(VocabMobileKeyFunctions, k.keys.mobileKeys[Slot]);
}
// With the keypad microphone off the stored function is not read and the cell shows dashes.
template <int Slot>
std::string KeypadKey(const KeySource& k) {
  return k.s.keypadMicOff ? std::string(kDashes8) : MobileKey<Slot>(k);
}
// Tests the same flag as KeypadKey, but as a row predicate, so the row vanishes instead.
bool KeypadMicOn(const KeySource& k) { return k.s.keypadMicOff == 0; }

// Holds the keypad rows both mobile tables draw on. The order is that of the output, not of the
// slots: [#] in slot 13 comes before [*] in slot 12.
constexpr LabelRow<KeySource> kKeypadLabels[] = {
    {"Keypad Mic [A] Code", KeypadKey<8>},  {"Keypad Mic [B] Code", KeypadKey<9>},
    {"Keypad Mic [C] Code", KeypadKey<10>}, {"Keypad Mic [D] Code", KeypadKey<11>},
    {"Keypad Mic [#] Code", KeypadKey<13>}, {"Keypad Mic [*] Code", KeypadKey<12>},
};

// The keypad rows are copied whole and have no predicate, so with the microphone off they are
// still written, with dashes.
constexpr LabelRow<KeySource> kSevenKeyRows[] = {
    {"***Key Function***"},     {"[UP] Key", MobileKey<0>}, {"[Down] Key", MobileKey<1>},
    {"[P1] Key", MobileKey<2>}, {"[P2] Key", MobileKey<3>}, {"[P3] Key", MobileKey<4>},
    {"[P4] Key", MobileKey<5>}, {"[A] Key", MobileKey<6>},  kKeypadLabels[0],
    kKeypadLabels[1],           kKeypadLabels[2],           kKeypadLabels[3],
    kKeypadLabels[4],           kKeypadLabels[5],
};

// Only the labels are taken from kKeypadLabels; the functions are repeated to add the predicate.
// Their slots must follow that list's order (8, 9, 10, 11, 13, 12), or a label would show another
// key's function. [Mon] reads slot 2, the one the seven-key table calls [P1].
constexpr LabelRow<KeySource> kThreeKeyRows[] = {
    {"***Key Function***"},
    {"[UP] Key", MobileKey<0>},
    {"[Mon] Key", MobileKey<2>},
    {"[A] Key", MobileKey<6>},
    {kKeypadLabels[0].label, KeypadKey<8>, KeypadMicOn},
    {kKeypadLabels[1].label, KeypadKey<9>, KeypadMicOn},
    {kKeypadLabels[2].label, KeypadKey<10>, KeypadMicOn},
    {kKeypadLabels[3].label, KeypadKey<11>, KeypadMicOn},
    {kKeypadLabels[4].label, KeypadKey<13>, KeypadMicOn},
    {kKeypadLabels[5].label, KeypadKey<12>, KeypadMicOn},
};

// The keys as the file holds them: the 5-tone-only functions read as
// "None" in a 2-tone file, whatever family the program holds just now.
void LoadKeys(const Summary& s, KeyFunctions& keys) {
  // Has to exist before the load and stay in scope during it, since it sets the signalling family
  // under which the keys are read.
  const OptionStateKept kept(s.signallingFamily);
  keys.LoadFromImage(RadioImage);
}

// Lets callers pass a plain row array: the template takes its element type from the array, then
// names Source explicitly so that the array can convert to LabelRows, which deduction alone would
// not do.
template <class Source, std::size_t N>
bool WriteSection(CCsvExport& csv, CExportWriter& writer, const LabelRow<Source> (&rows)[N],
                  const Source& source) {
  return report::WriteCsvSection<Source>(csv, writer, rows, source);
}

// Common path of the four key sections, which differ only in their table. It returns false as soon
// as a line cannot be written.
bool WriteKeyRows(CCsvExport& csv, CExportWriter& writer, report::LabelRows<KeySource> rows) {
  auto source = std::make_unique<KeySource>();
  // Set before LoadKeys, which takes the signalling family from it; the row functions then use the
  // same copy.
  source->s = csv.GetSummary();
  LoadKeys(source->s, source->keys);
  return report::WriteCsvSection<KeySource>(csv, writer, rows, *source);
}
}  // namespace

// The setup is loaded first because the row functions only format what the source already holds.
// The later sections follow the same pattern.
bool CCsvExport::WriteHardware(CExportWriter& writer) {
  HardwareSource source{summary_, {}};
  source.setup.LoadFromImage(RadioImage);
  return WriteSection(*this, writer, kHardwareRows, source);
}

bool CCsvExport::WriteOption(CExportWriter& writer) {
  // Declared before the source and the load, so it covers both the reading and the writing and is
  // destroyed last.
  OptionStateKept kept;
  OptionSource source{summary_, {}};
  source.unit.LoadFromImage(RadioImage);
  return WriteSection(*this, writer, kOptionRows, source);
}

bool CCsvExport::WriteScan(CExportWriter& writer) {
  ScanSource source{summary_, {}};
  source.scan.LoadFromImage(RadioImage);
  return WriteSection(*this, writer, kScanRows, source);
}

bool CCsvExport::WritePowerSaving(CExportWriter& writer) {
  PowerSource source{summary_, {}};
  source.option.LoadFromImage(RadioImage);
  return WriteSection(*this, writer, kPowerRows, source);
}

// One table serves both radio kinds; the row functions sort out what applies.
bool CCsvExport::WriteFrontPanel(CExportWriter& writer) {
  return WriteKeyRows(*this, writer, kFrontPanelRows);
}

bool CCsvExport::WriteKeyFunctionHandheld(CExportWriter& writer) {
  return WriteKeyRows(*this, writer, kHandheldKeyRows);
}

// For mobiles with [P1] to [P4]; the table itself does not check the radio kind, so the caller has
// to choose the matching section.
bool CCsvExport::WriteKeyFunctionSevenKey(CExportWriter& writer) {
  return WriteKeyRows(*this, writer, kSevenKeyRows);
}

bool CCsvExport::WriteKeyFunctionThreeKey(CExportWriter& writer) {
  return WriteKeyRows(*this, writer, kThreeKeyRows);
}
