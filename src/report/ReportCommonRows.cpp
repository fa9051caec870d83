/*
 * Fills the left and right columns of the two common data pages from the decoded models in
 * CommonPageData. Most sections are constexpr tables of rows: a label, usually a lambda that
 * formats the value, and sometimes a condition that decides whether the radio gets the row.
 * Sections that repeat over keys, ports or entries, or that borrow their lines from a screen, are
 * built by the Add functions in the unnamed namespace. The four page functions at the end join
 * both kinds, and the order of their calls is the order of the sections.
 */
#include "report/ReportCommonRows.h"

#include <memory>
#include <string>

#include "channel/CP25EmergencyPage.h"
#include "common/CCmFieldProgram.h"
#include "model/ChannelSwitchTable.h"
#include "model/ChannelTable.h"
#include "model/DirectChData.h"
#include "model/DisplayTexts.h"
#include "model/DsubPorts.h"
#include "model/EmergencyData.h"
#include "model/KeyAccessors.h"
#include "model/KeyFunctions.h"
#include "model/OptionData.h"
#include "model/OptionState.h"
#include "model/OptionUnitData.h"
#include "model/OtarData.h"
#include "model/P25SystemRecord.h"
#include "model/P25TalkGroupTable.h"
#include "model/PowerOnPassword.h"
#include "model/ProgPassword.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "model/ScanData.h"
#include "model/SqcData.h"
#include "report/HiddenWindow.h"
#include "report/OtarLabels.h"

namespace report {

// The test uses the result of LayoutProductType, not the stored setup.productType. The code below
// also tells types 2 and 3 apart and treats whatever is not 0 as a handheld.
bool CommonPageData::Mobile() const { return ProductType() == 0; }
// The stored display type. Rows here compare it with 0 and 1; for example, the power-on tag and
// the set mode are printed for type 1 alone.
int CommonPageData::Lcd() const { return setup.lcdType; }
// Product type 1 is a mobile, as the models read the image.
int CommonPageData::ProductType() const { return LayoutProductType(setup.productType); }
// Without a channel table the format falls back to 0, hexadecimal, so the callers need no null
// test of their own.
int CommonPageData::IdFormat() const { return channels ? channels->idDisplayFormat : 0; }

namespace {

using Data = CommonPageData;
using Row = LabelRow<Data>;

// Ten dashes for a value that does not apply. Some rows use dash strings of other lengths, so
// changing this constant does not change every such line.
const std::string kNotApplicable = "----------";

// A value from a vocabulary; a value outside it does not apply.
std::string Vocab(VocabId v, int value) {
  // VocabText returns a null pointer for a value it has no text for. Building a std::string from
  // null is undefined, so the pointer is tested first.
  const char* text = VocabText(v, value);
  return text ? text : kNotApplicable;
}
// A value from a list of the report's own texts.
std::string Pick(std::span<const char* const> texts, int value) {
  // The range test comes before the cast, which would turn -1 into a huge index. For a list of two
  // texts, 0 and 1 give a text while -1 and 2 give the dashes.
  return value >= 0 && value < int(texts.size()) ? texts[std::size_t(value)] : kNotApplicable;
}

// Held as a span, so that Pick can check a value against the length of the list.
constexpr auto kDisableEnable = VocabSpan(VocabDisableEnable);
// The emergency rows use this list where the other tables use kDisableEnable. The two come from
// different vocabularies, so swapping them can change the printed text.
constexpr auto kDisableEnableBare = VocabSpan(VocabDisableEnablePlain);

// Conditions for the third member of a row. A row whose condition fails is left out altogether,
// unlike a row that stays and prints dashes.
bool IsMobile(const Data& d) { return d.Mobile(); }
bool IsHandheld(const Data& d) { return !d.Mobile(); }

// --- Page 1, left column ------------------------------------------------------

constexpr Row kHardwareRows[] = {
    {"---Hardware Parameters---"},
    {"Mobile Tx Power",
     [](const Data& d) {
       // The row has no condition, so a handheld keeps the line and gets dashes as its value.
       return d.Mobile() ? Vocab(VocabTxPowerClasses, d.setup.txPowerMid)
                         : std::string("------------");
     }},
    {"Freq.Band", [](const Data& d) { return Vocab(VocabBandNames, d.setup.band); }},
    {"Product Type", [](const Data& d) { return Vocab(VocabProductTypes, d.setup.productType); }},
    {"Display Type", [](const Data& d) { return Vocab(VocabDisplayTypes, d.setup.lcdType); }},
    {"Ref Xtal", [](const Data& d) { return Printf("%5.2fMHz%12s", d.setup.masterOscMHz, ""); }},
    {"First IF", [](const Data& d) { return Printf("%5.2fMHz%12s", d.setup.firstIfMHz, ""); }},
    {"Local Offset",
     [](const Data& d) { return Vocab(VocabLocalOffsetSides, d.setup.localOffsetSide); }},
    {"Local Offset(Sub)",
     [](const Data& d) { return Vocab(VocabLocalOffsetSides, d.setup.subLocalOffsetSide); }},
    {"Chan Step",
     [](const Data& d) {
       // The stored spacing is an index into this list, and Pick turns an index past its end into
       // dashes.
       constexpr auto steps = VocabSpan(VocabChannelStepFamiliesPadded);
       return Pick(steps, d.setup.spacing);
     }},
    {"SQ Delay", [](const Data& d) { return Printf("%-2d msecs%12s", d.setup.squelchDelay, ""); }},
    {"SQ Release Time",
     [](const Data& d) { return Printf("%-3d msecs%11s", d.setup.squelchRelease * 5 + 5, ""); }},
    {"Noise SQ Attack Time",
     [](const Data& d) { return Printf("%-2d msecs%12s", d.setup.noiseAttack * 5 + 5, ""); }},
    {"Noise SQ Hysteresis",
     [](const Data& d) { return Printf("%-2d%18s", d.setup.noiseHysteresis, ""); }},
    {"DCS RX Data",
     [](const Data& d) { return Vocab(VocabNormalInverted, (d.setup.dcsPolarity >> 4) & 0x0F); }},
    {"DCS TX Data",
     [](const Data& d) { return Vocab(VocabNormalInverted, d.setup.dcsPolarity & 0x0F); }},
    {"Sub Band DCS RX Data",
     [](const Data& d) { return Vocab(VocabNormalInverted, d.setup.subDcsRxPolarity); }},
    {"Scan PLL B Registar", [](const Data& d) { return Printf("%-3d%17s", d.setup.scanPllB, ""); }},
    {"Sub Band SQL Offset",
     [](const Data& d) { return Printf("%-3d%17s", d.setup.subSqlOffset, ""); }},
    {"Sub Band SQL Delay",
     [](const Data& d) { return Printf("%-3d msec%12s", d.setup.subSqlDelay, ""); }},
    {"     Frequency Range"},
    {"   From",
     [](const Data& d) { return Printf("%-9.5f MHz%7s", d.bandLowLimit / 100000.0, ""); }},
    {"   To",
     [](const Data& d) { return Printf("%-9.5f MHz%7s", d.bandHighLimit / 100000.0, ""); }},
    {""},
};

// The number formats fill 20 characters, as %-2d and %18s do with 2 + 18. A number wider than its
// field is not cut and makes the line longer. The closing row with an empty label separates this
// section from the next.
constexpr Row kOptionRows[] = {
    {"---Option Parameters---"},
    {"LCD Contrast",
     [](const Data& d) { return Printf("%-2d%18s", d.optionUnit.lcdContrast, ""); }},
    {"Lighting", [](const Data& d) { return Vocab(VocabEnableDisable, d.optionUnit.lighting); }},
    {"Beep", [](const Data& d) { return Vocab(VocabEnableDisable, d.optionUnit.beep); }},
    {"SQL Level Offset",
     [](const Data& d) { return Printf("%-2d%18s", d.optionUnit.sqlLevelOffset, ""); }},
    {"Dimmer Level",
     [](const Data& d) { return Vocab(VocabDimmerLevels, d.optionUnit.dimmerLevel); }, IsMobile},
    {"Mobile Keypad Mic",
     [](const Data& d) { return Vocab(VocabEnableDisable, d.optionUnit.keypadMic); }, IsMobile},
    {"Sub Band RX Unit",
     [](const Data& d) {
       // Type 2 names the sub band unit by band: band 0 takes the UHF texts and any other band the
       // VHF texts. The other types only show whether the unit is enabled.
       if (d.ProductType() != 2) return Vocab(VocabDisableEnable, d.optionUnit.subBandUnit);
       return Vocab(d.setup.band == 0 ? VocabSubBandUnitsUhf : VocabSubBandUnitsVhf,
                    d.optionUnit.subBandUnit);
     }},
    {"Audio Pitch Control",
     [](const Data& d) {
       // Type 3 passes the row's condition but prints dashes; types other than 2 and 3 do not get
       // the line at all.
       return d.ProductType() == 2 ? Vocab(VocabAudioPitchModes, d.optionUnit.audioPitch)
                                   : std::string("------");
     },
     [](const Data& d) { return d.ProductType() == 2 || d.ProductType() == 3; }},
    {"P25 Encryption",
     [](const Data& d) { return Vocab(VocabP25EncryptionTypes, d.optionState.p25Encryption); }},
    {""},
};

// The timer rows put a vocabulary text in front of its unit. The two resume times use %-4.4s,
// which cuts as well as pads, so the value stays at 4 + 5 + 11 = 20 characters.
constexpr Row kScanRows[] = {
    {"---Scan Parameters---"},
    {"Dual Watch Timer",
     [](const Data& d) {
       // The string from Vocab is a temporary. It lives until the whole expression ends, so the
       // pointer from c_str() is valid while Printf runs.
       return Printf("%-4s msec%11s",
                     Vocab(VocabScanPriCheckInterval, d.scan.priCheckInterval).c_str(), "");
     }},
    {"Scan Resume Time 1(RX)",
     [](const Data& d) {
       // For a value outside the vocabulary the ten dashes are cut to four, and the line reads
       // "---- secs".
       return Printf("%-4.4s secs%11s", Vocab(VocabScanResumeTimeRx, d.scan.resumeTimeRx).c_str(),
                     "");
     }},
    {"Scan Resume Time 2(TX)",
     [](const Data& d) {
       return Printf("%-4.4s secs%11s", Vocab(VocabScanResumeTimeTx, d.scan.resumeTimeTx).c_str(),
                     "");
     }},
    {"Home Channel Scan",
     [](const Data& d) { return Pick(kDisableEnable, d.scan.homeChannelScan); }},
    {"Home Channel",
     [](const Data& d) {
       // Channel and group are printed as stored, without the + 1 that the Direct CH and SQC LED
       // lines add to theirs.
       return Printf("%-3d (Group %-2d)%6s", d.scan.homeChannel, d.scan.homeGroup, "");
     }},
    {"Talk Back", [](const Data& d) { return Pick(kDisableEnable, d.scan.talkBack); }},
    {"Revert Channel",
     [](const Data& d) { return Vocab(VocabScanRevertChannel, d.scan.revertChannel); }},
    {"Scan Edit", [](const Data& d) { return Pick(kDisableEnable, d.scan.manualScanSelect); }},
    {"Scan Beep", [](const Data& d) { return Pick(kDisableEnable, d.scan.scanBeep); }},
    {"Pri Beep", [](const Data& d) { return Pick(kDisableEnable, d.scan.priBeep); }},
    {"Scan List", [](const Data& d) { return Vocab(VocabScanList, d.scan.scanList); }},
    {"Scan Display", [](const Data& d) { return Vocab(VocabScanDisplay, d.scan.scanDisplay); },
     IsHandheld},
    {""},
};

// A setting that one kind of radio lacks is handled in two ways here: "TX Power Limitting" is left
// out on a mobile, while "Ext MicGain" stays and prints dashes.
constexpr Row kPowerSavingRows[] = {
    {"---Power Saving Parameters---"},
    {"Power On Tag",
     [](const Data& d) {
       // The .12 cuts a longer tag and the width pads a shorter one, so tag and filler always make
       // 12 + 8 = 20 characters.
       return d.Lcd() == 1 ? Printf("%-12.12s%8s", d.option.powerOnTag.c_str(), "")
                           : std::string("------------");
     }},
    {"Transmit Timer",
     [](const Data& d) {
       // The timer holds whole minutes, except that 0 means half a minute: 0 prints "0.5 min", 1
       // prints "1 min" and 3 prints "3   mins". Each form has its own filler to reach the same 20
       // characters.
       const int n = d.option.txTimer;
       if (n == 0) return Printf("0.5 min%13s", "");
       if (n == 1) return Printf("1 min%15s", "");
       return Printf("%-3d mins%12s", n, "");
     }},
    {"Penalty Timer",
     [](const Data& d) { return Vocab(VocabPenaltyTimers, d.option.penaltyTimer); }},
    {"Release Timer",
     [](const Data& d) { return Vocab(VocabReleaseTimers, d.option.releaseTimer); }},
    {"APO Time Mode",
     [](const Data& d) { return Vocab(VocabAutoPowerOffModes, d.option.autoPowerOff); }},
    {"Receive Save Mode",
     [](const Data& d) { return Vocab(VocabRxSaveRatios, d.option.rxSaveRatio); }},
    {"TX Power Limitting",
     [](const Data& d) { return Vocab(VocabTxPowerLimits, d.option.txPowerLimit); }, IsHandheld},
    {"Beep Level", [](const Data& d) { return Printf("%-2d%18s", d.option.beepLevel, ""); }},
    {"MIC Gain", [](const Data& d) { return Vocab(VocabMicGains, d.option.micGain); }},
    {"Ext MicGain",
     [](const Data& d) {
       // The stored external gain is not looked at on a mobile.
       return d.Mobile() ? std::string("-------") : Vocab(VocabMicGains, d.option.extMicGain);
     }},
    {"Lamp Mode", [](const Data& d) { return Vocab(VocabLampModes, d.option.lampMode); }},
    {"RX Lamp", [](const Data& d) { return Vocab(VocabOffOn, d.option.rxLamp); }},
    {"AF Vr Min Level", [](const Data& d) { return Printf("%-3d%17s", d.option.afVrMin, ""); }},
    {""},
};

// --- Page 1, right column -----------------------------------------------------

constexpr Row kFrontPanelRows[] = {
    {"---Front Panel---"},
    {"Set Mode",
     [](const Data& d) {
       // A display type other than 1 leaves here, before the lock is read.
       if (d.Lcd() != 1) return std::string("--------");
       // The field is a lock, so its sense is turned round: 0 means that the set mode is enabled.
       // The blank after "Enable" makes both words seven characters long.
       return std::string(d.keys.setModeLock == 0 ? "Enable " : "Disable");
     }},
    {"Rotary Switch Mode",
     [](const Data& d) { return Vocab(VocabRotarySwitchModes, d.keys.rotarySwitchMode); }},
    {"PTT Lock", [](const Data& d) { return Vocab(VocabOffOn, d.keys.pttLock); }},
    {"Dial Lock", [](const Data& d) { return Vocab(VocabOffOn, d.keys.dialLock); }},
    {"Key Lock", [](const Data& d) { return Vocab(VocabOffOn, d.keys.keyLock); }},
    {"Key Holding Time",
     [](const Data& d) { return Vocab(VocabKeyHoldTimes, d.keys.keyHoldTime); }},
    {"Panel LED P1",
     [](const Data& d) {
       // The LED functions are shown only when both tests hold, a mobile and display type 0; any
       // other radio gets dashes.
       return d.Mobile() && d.Lcd() == 0 ? Vocab(VocabPanelLedFunctions, d.keys.panelLed[0])
                                         : kNotApplicable;
     }},
    {"Panel LED P2",
     [](const Data& d) {
       return d.Mobile() && d.Lcd() == 0 ? Vocab(VocabPanelLedFunctions, d.keys.panelLed[1])
                                         : kNotApplicable;
     }},
    {""},
};

// A key line: its label and slot.
struct KeySlot {
  const char* label;
  // Index into the array that goes with the table: handheldKeys, toggleSwitch or mobileKeys. It
  // does not have to follow the order of the lines.
  int slot;
};

// Slots of handheldKeys. AddKeyFunctions leaves out slot 1 for product type 3, so a change of that
// slot number must be made there too.
constexpr KeySlot kHandheldKeySlots[] = {
    {"TOP SEL Key", 0}, {"SIDE SEL Key", 1}, {"Monitor Key", 2}, {"Lamp Key", 3},
    {"Mic Key 1", 4},   {"Mic Key 2", 5},    {"[A] Key", 6},     {"[B] Key", 7},
    {"[C] Key", 8},     {"[D] Key", 9},      {"[*] Key", 10},    {"[#] Key", 11},
};
// These index the separate toggleSwitch array, so they start from 0 again.
constexpr KeySlot kToggleSlots[] = {
    {"Toggle SW [A]", 0}, {"Toggle SW [|]", 1}, {"Toggle SW [B]", 2}};
// Slots 0 to 6 of mobileKeys. The keypad mic codes below share that array from slot 8 on, and slot
// 7 is printed by none of the tables.
constexpr KeySlot kMobileKeySlots[] = {
    {"[Up] Key", 0}, {"[Down] Key", 1}, {"[P1] Key", 2}, {"[P2] Key", 3},
    {"[P3] Key", 4}, {"[P4] Key", 5},   {"[A] Key", 6},
};
// The lines are not in slot order: [#], slot 13, is printed before [*], slot 12.
constexpr KeySlot kKeypadMicSlots[] = {
    {"Keypad Mic [A] Code", 8},  {"Keypad Mic [B] Code", 9},  {"Keypad Mic [C] Code", 10},
    {"Keypad Mic [D] Code", 11}, {"Keypad Mic [#] Code", 13}, {"Keypad Mic [*] Code", 12},
};
// A subset of the kMobileKeySlots slots under other labels: slot 2 reads [Mon] here and [P1]
// there.
constexpr KeySlot kMobileNoDisplayKeySlots[] = {{"[UP] Key", 0}, {"[Mon] Key", 2}, {"[A] Key", 6}};

// Lists the function assigned to each key. Types 2 and 3 read handheldKeys and type 0 reads
// mobileKeys; for another type only the title and the closing blank line are added. This is code
// rather than a row table because the set of lines depends on product type, display type and
// keypad mic together.
void AddKeyFunctions(ReportColumns& columns, const Data& d) {
  columns.AddRight(TitleLine("---Key Function---"));
  const KeyFunctions& k = d.keys;
  const int type = d.ProductType();
  if (type == 2 || type == 3) {
    for (const auto& key : kHandheldKeySlots) {
      // Type 3 gets no "SIDE SEL Key" line. Skipping by slot rather than by position keeps this
      // right if the table is reordered.
      if (type == 3 && key.slot == 1) continue;
      columns.AddRight(
          ItemLine(key.label, Vocab(VocabHandheldKeyFunctions, k.handheldKeys[key.slot])));
    }
    // The toggle switch lines are for type 2 alone, although type 3 shares the key lines above.
    if (type == 2)
      for (const auto& key : kToggleSlots)
        columns.AddRight(
            ItemLine(key.label, Vocab(VocabToggleSwitchFunctions, k.toggleSwitch[key.slot])));
  } else if (type == 0) {
    // This setting counts downwards: the option row prints it through the enable/disable
    // vocabulary, where 0 is enabled. A value other than 0 therefore means the keypad mic is off.
    const bool keypadOff = d.optionUnit.keypadMic != 0;
    // Display type 0 with the keypad mic off leaves three keys to list. Every other combination
    // gets the full key list followed by the keypad mic codes.
    if (d.Lcd() == 0 && d.optionUnit.keypadMic == 1) {
      for (const auto& key : kMobileNoDisplayKeySlots)
        columns.AddRight(
            ItemLine(key.label, Vocab(VocabMobileKeyFunctions, k.mobileKeys[key.slot])));
    } else {
      for (const auto& key : kMobileKeySlots)
        columns.AddRight(
            ItemLine(key.label, Vocab(VocabMobileKeyFunctions, k.mobileKeys[key.slot])));
      // With display type 1 and the keypad mic off the code lines stay, but print dashes instead
      // of the functions still stored in the slots.
      for (const auto& key : kKeypadMicSlots)
        columns.AddRight(
            ItemLine(key.label, d.Lcd() == 1 && keypadOff
                                    ? kNotApplicable
                                    : Vocab(VocabMobileKeyFunctions, k.mobileKeys[key.slot])));
    }
  }
  columns.AddRight(BlankLine());
}

// On a mobile the LED detail rows vanish. On a handheld they are present even with the LED off,
// and WhenLedOn then fills them with dashes.
bool EmergencyLedShown(const Data& d) { return !d.Mobile(); }
// The caller has already worked out the value when the LED is tested, so the lookup must cope with
// whatever is stored; Vocab does.
std::string WhenLedOn(const Data& d, std::string value) {
  return d.emergency.emgLed ? value : kNotApplicable;
}

// Times are stored as steps, and each row has its own rule for 0. The RX time is 10 * n + 10, so 0
// prints 10 sec and 2 prints 30 sec; the rows for the emergency time and the TX time treat 0
// apart.
constexpr Row kEmergencyRows[] = {
    {"---Emergency---"},
    {"Emergency Channel",
     [](const Data& d) {
       const EmergencyData& e = d.emergency;
       // A mobile has its own vocabulary and ignores emgCurrent, so it returns before the handheld
       // tests.
       if (d.Mobile()) return Vocab(VocabEmgChannelMobile, e.emgChannelSel);
       // The flag overrides the stored selection, and so it is tested before emgChannelSel is
       // used.
       if (e.emgCurrent) return std::string("Current");
       // Only the first two texts are offered to Pick. A selection of 2 or more prints dashes,
       // even where the vocabulary has a text for it.
       constexpr auto channels = VocabSpan(VocabEmgChannelHandheld).first(2);
       return Pick(channels, e.emgChannelSel);
     }},
    {"Emergency Group",
     [](const Data& d) {
       const EmergencyData& e = d.emergency;
       // The channel and group numbers count only when the selection is 1 and the current channel
       // is not used; otherwise stored leftovers would be printed.
       if (e.emgCurrent || e.emgChannelSel != 1) return kNotApplicable;
       return Printf("%-3d (GRP %2d)", e.emgChannel, e.emgGroup);
     },
     IsHandheld},
    {"Emergency AF Mute",
     [](const Data& d) { return Pick(kDisableEnableBare, d.emergency.audioMute); }},
    {"Emergency LCD",
     [](const Data& d) {
       return d.Lcd() == 1 ? Pick(kDisableEnableBare, d.emergency.emgLcd) : kNotApplicable;
     }},
    {"Emergency LED", [](const Data& d) { return Pick(kDisableEnableBare, d.emergency.emgLed); }},
    {"LED Blink",
     [](const Data& d) { return WhenLedOn(d, Vocab(VocabEmgLedBlink, d.emergency.ledBlinkMode)); },
     EmergencyLedShown},
    {"LED Color",
     [](const Data& d) {
       const EmergencyData& e = d.emergency;
       // Packs the colour flags into a vocabulary index with blue as 1, green as 2 and red as 4.
       // Red with green gives 6, and no colour gives 0. The order of the texts in
       // VocabLedColorsByBits depends on these weights.
       const int bits =
           (e.ledColorBlue ? 1 : 0) | (e.ledColorGreen ? 2 : 0) | (e.ledColorRed ? 4 : 0);
       return WhenLedOn(d, Vocab(VocabLedColorsByBits, bits));
     },
     EmergencyLedShown},
    {"LED Brightness",
     [](const Data& d) { return WhenLedOn(d, Vocab(VocabEmgLedBright, d.emergency.ledBright)); },
     EmergencyLedShown},
    {"Emergency Time",
     [](const Data& d) {
       // Stored in steps of 10 minutes: 3 prints 30 min. Here 0 means no limit, not 0 minutes.
       const int k = d.emergency.emgTime;
       return k == 0 ? std::string("Infinity") : Printf("%-3d min%12s", 10 * k, "");
     }},
    {"Emergency RX Time",
     [](const Data& d) { return Printf("%-3d sec%12s", 10 * d.emergency.emgRxTime + 10, ""); }},
    {"Emergency TX Time",
     [](const Data& d) {
       // Stored in steps of 5 seconds: 4 prints 20 sec. Unlike the emergency time, 0 really is 0
       // sec.
       const int k = d.emergency.emgTxTime;
       return k == 0 ? std::string("0 sec") : Printf("%-2d sec%13s", 5 * k, "");
     }},
    {"Emergency Key Hold Time",
     [](const Data& d) { return Vocab(VocabEmgKeyHoldTime, d.emergency.emgKeyHoldTime); }},
    {"Emergency MIC", [](const Data& d) { return Pick(kDisableEnableBare, d.emergency.emgMic); }},
    {"Emergency Key INH",
     [](const Data& d) { return Pick(kDisableEnableBare, d.emergency.emgKeyInhibit); }},
    {"Emergency DSP", [](const Data& d) { return Pick(kDisableEnableBare, d.emergency.emgDsp); }},
    {"DTMF Emergency Code", [](const Data& d) { return d.emergency.dtmfCode; }},
    // A mobile keeps neither setting: its fields are never loaded.
    {"Lone Worker Timer",
     [](const Data& d) {
       return d.Mobile() ? kNotApplicable
                         : Vocab(VocabEmgLoneWorkerTimer, d.emergency.loneWorkerTimer);
     }},
    {"Emergency Silent Mode",
     [](const Data& d) {
       return d.Mobile() ? kNotApplicable : Vocab(VocabEmgSilentMode, d.emergency.emgSilent);
     }},
    {""},
};

// Keeps the line on a handheld and fills it with dashes. An IsMobile condition on the row would
// drop the line instead.
std::string MobileOnly(const Data& d, std::string value) {
  return d.Mobile() ? value : kNotApplicable;
}

// This table has no closing blank row, because it is the last section of its column.
constexpr Row kMiscRows[] = {
    {"---Miscellaneous---"},
    {"Default Split",
     [](const Data& d) {
       // A positive offset gets a written plus sign and one filler blank less, so both forms are
       // 20 characters wide: 5.0 prints "+5.0   MHz" and -5.0 prints "-5.0  MHz". Zero has no
       // sign.
       return d.autoTxOffset > 0 ? Printf("+%-5.1f MHz%10s", d.autoTxOffset, "")
                                 : Printf("%-5.1f MHz%11s", d.autoTxOffset, "");
     }},
    {"DCS Complement", [](const Data& d) { return Pick(kDisableEnable, d.option.dcsComplement); }},
    {"Power On Condition",
     [](const Data& d) { return Vocab(VocabPowerOnConditions, d.option.powerOnCondition); }},
    {"PTT Delay", [](const Data& d) { return Vocab(VocabPttDelays, d.option.pttDelay); }},
    {"Bell", [](const Data& d) { return Pick(kDisableEnable, d.option.bell); }},
    {"Monitor Mode", [](const Data& d) { return Pick(kDisableEnable, d.option.monitorMode); }},
    {"Noise Cancel MIC",
     [](const Data& d) { return Pick(kDisableEnable, d.option.noiseCancelMic); }, IsHandheld},
    {"CTCSS Tail Elim",
     [](const Data& d) {
       // The angle flag counts only with tail elimination on, so the switch is tested first.
       if (!d.option.tailElimOn) return std::string("Disable");
       return std::string(d.option.tailElim180 ? "180deg    " : "120deg    ");
     }},
    {"Radio to Radio Clone", [](const Data& d) { return Pick(kDisableEnable, d.option.cloning); }},
    {"Power ON Key Lock",
     [](const Data& d) { return Pick(kDisableEnable, d.option.powerOnKeyLock); }},
    {"User LED ON Time",
     [](const Data& d) {
       // Stored in steps of 10 msec: 25 prints 250 msec. A mobile gets dashes.
       return d.Mobile() ? kNotApplicable : Printf("%-d msec", 10 * d.option.userLedOn);
     }},
    {"User LED OFF Time",
     [](const Data& d) {
       // The same 10 msec steps as the ON time.
       return d.Mobile() ? kNotApplicable : Printf("%-d msec", 10 * d.option.userLedOff);
     }},
    {"LCHK Mode", [](const Data& d) { return Vocab(VocabLchkModes, d.option.lchkMode); }},
    {"LCHK Beep", [](const Data& d) { return Pick(kDisableEnable, d.option.lchkBeep); }},
    {"LCHK TX Time",
     [](const Data& d) {
       // In mode 1 the stored transmit time is not shown; in the other modes it is.
       return d.option.lchkMode == 1 ? kNotApplicable
                                     : Vocab(VocabLchkTxTimes, d.option.lchkTxTime);
     }},
    {"Horn Alert Time",
     [](const Data& d) {
       return MobileOnly(d, Vocab(VocabHornAlertTimes, d.option.hornAlertTime));
     }},
    {"External PTT",
     [](const Data& d) { return MobileOnly(d, Pick(kDisableEnable, d.option.externalPtt)); }},
    {"Off Hook Scan",
     [](const Data& d) { return MobileOnly(d, Pick(kDisableEnable, d.option.offHookScan)); }},
    {"Off Hook Signalling",
     [](const Data& d) { return MobileOnly(d, Pick(kDisableEnable, d.option.offHookSignalling)); }},
};

// --- Page 2, left column ------------------------------------------------------

std::string Masked(bool set) { return set ? "********" : kNotApplicable; }

// These rows print no password text. Masked gives eight asterisks for a password in use, whatever
// its length, and dashes otherwise. The power-on password has a "disabled" flag, so 0 means in use
// and one flag governs all six lines; the programming password has an "enabled" flag, hence the
// opposite test.
constexpr Row kPasswordRows[] = {
    {"---Password---"},
    {"Power ON Password",
     [](const Data& d) { return Vocab(VocabEnableDisable, d.powerOnPassword.disabled); }},
    {"Password 1", [](const Data& d) { return Masked(d.powerOnPassword.disabled == 0); }},
    {"Password 2", [](const Data& d) { return Masked(d.powerOnPassword.disabled == 0); }},
    {"Password 3", [](const Data& d) { return Masked(d.powerOnPassword.disabled == 0); }},
    {"Password 4", [](const Data& d) { return Masked(d.powerOnPassword.disabled == 0); }},
    {"Password 5", [](const Data& d) { return Masked(d.powerOnPassword.disabled == 0); }},
    {"Password 6", [](const Data& d) { return Masked(d.powerOnPassword.disabled == 0); }},
    {""},
    {"Programming Password",
     [](const Data& d) { return Pick(kDisableEnable, d.progPassword.enabled); }},
    {"Password", [](const Data& d) { return Masked(d.progPassword.enabled != 0); }},
    {""},
};

// A port's function name without the padding it is stored with, so that
// "Output/" and the name stay inside the column.
std::string PortName(VocabId v, int value) {
  // Only trailing blanks are removed, so the dashes for an unknown function come through whole.
  std::string name = Vocab(v, value);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

// Takes a record index counted from 0. Without a channel table, or for an index outside the
// records, the result is an empty text and not dashes, so the line keeps its label and shows no
// tag.
std::string ChannelTagText(const Data& d, int index) {
  if (!d.channels || index < 0 || index >= kChannelRecords) return std::string();
  return d.channels->records[index].tag;
}

// Lists the six ports and then the group and channels of the channel switch; AddPage2Left calls it
// for a mobile only. Ports 1 to 4 can be an input or an output, while port 5 is always printed as
// an output and port 6 as an input.
void AddDsub(ReportColumns& columns, const Data& d) {
  const DsubPorts& p = d.dsubPorts;
  columns.AddLeft(TitleLine("---DSUB-15---"));
  columns.AddLeft(BlankLine());
  for (int port = 0; port < 4; ++port) {
    std::string value;
    // A port with 0 in both arrays is unused. If both hold a function, the input is printed,
    // because it is tested before the output.
    if (p.inputs[port] == 0 && p.outputs[port] == 0)
      value = "None";
    else if (p.inputs[port] != 0)
      value = "Input/" + PortName(VocabDsubInput, p.inputs[port]);
    else
      value = "Output/" + PortName(VocabDsubOutput, p.outputs[port]);
    columns.AddLeft(ItemLine(Printf("Port %d", port + 1), value));
  }
  // Both arrays are indexed by port number less one, so port 5 is outputs[4] and port 6 is
  // inputs[5].
  columns.AddLeft(ItemLine("Port 5", "Output/" + PortName(VocabDsubOutput, p.outputs[4])));
  columns.AddLeft(ItemLine("Port 6", "Input/" + PortName(VocabDsubInput, p.inputs[5])));
  columns.AddLeft(BlankLine());
  columns.AddLeft(BlankLine());

  const ChannelSwitchTable& s = d.channelSwitch;
  std::string groupTag = "Current Group";
  // Group 0 stands for the current group and keeps the text set above. Other groups count from 1
  // while groupTags counts from 0: group 3 reads groupTags[2]. A missing table or a group beyond
  // kGroups gives dashes.
  if (s.accGroup != 0)
    groupTag = d.channels && s.accGroup >= 1 && s.accGroup <= kGroups
                   ? d.channels->groupTags[s.accGroup - 1]
                   : kNotApplicable;
  columns.AddLeft(ItemLine("Group Tag", groupTag));
  // The labels count switch positions from 0. The value held for a position counts from 1, because
  // 0 marks the position as unused.
  for (int c = 0; c < ChannelSwitchTable::kPositions; ++c) {
    const int position = s.positions[c];
    // firstChannel is a record index, so 1 must be taken off the position: with firstChannel 10,
    // position value 1 reads record 10 and 3 reads record 12. ChannelTagText checks the sum
    // against the table.
    columns.AddLeft(ItemLine(Printf("Channel Tag %2d", c),
                             position == 0 ? std::string("Not Used")
                                           : ChannelTagText(d, s.firstChannel + position - 1)));
  }
  columns.AddLeft(BlankLine());
}

void AddSqcLed(ReportColumns& columns, const Data& d) {
  const SqcData& q = d.sqc;
  // With the check off, the channel and level lines below stay in place and show dashes instead of
  // stored values.
  const bool on = q.sqcEnable != 0;
  columns.AddLeft(TitleLine("---SQC(Status Quick Check) LED---"));
  columns.AddLeft(ItemLine("Status Quick Check", Pick(kDisableEnable, q.sqcEnable)));
  // Channel and group are stored from 0 and printed from 1: a stored 4 and 0 print as channel 5 of
  // group 1.
  columns.AddLeft(ItemLine(
      "Position LED Channel",
      on ? Printf("%-3d (Group %-2d)%6s", q.ledChannel + 1, q.ledGroup + 1, "") : kNotApplicable));
  columns.AddLeft(
      ItemLine("    AF Level Upper", on ? Printf("%-3d%17s", q.afUpper, "") : kNotApplicable));
  columns.AddLeft(
      ItemLine("    AF Level Lower", on ? Printf("%-3d%17s", q.afLower, "") : kNotApplicable));
  columns.AddLeft(BlankLine());
}

void AddDirectChannels(ReportColumns& columns, const Data& d) {
  columns.AddLeft(TitleLine("---Direct CH Parameters---"));
  // Each entry is printed; no stored value marks one as unused. Channel and group count from 0 in
  // the data and from 1 on the page, like the LED channel above.
  for (int i = 0; i < DirectChData::kEntries; ++i)
    columns.AddLeft(ItemLine(
        Printf("Direct CH#%d", i + 1),
        Printf("%-3d (Group %-2d)%6s", d.directCh.channel[i] + 1, d.directCh.group[i] + 1, "")));
  columns.AddLeft(BlankLine());
}

// Borrows the lines of the CCmFieldProgram screen, so that the report and the screen word them
// alike. The screen is created in a hidden window, which must live until the last GetPrintLine
// call; as a local object it does.
void AddFieldProgram(ReportColumns& columns, const Data& d) {
  const HiddenWindow<CCmFieldProgram> screen(std::make_unique<CCmFieldProgram>(d.image));
  // If the window cannot be created, the section is left out completely. The test therefore has to
  // come before the title is added.
  if (!screen.Created()) return;
  columns.AddLeft(TitleLine("---Field Program---"));
  for (int i = 0; i < CCmFieldProgram::kItems; ++i)
    columns.AddLeft(PaddedTo(screen->GetPrintLine(i), kLeftColumnWidth));
}

// CommonPageData carries no OTAR model, so the function loads its own from the image. AddPage2Left
// calls it only when the image has the P25 encryption option.
void AddOtar(ReportColumns& columns, const Data& d) {
  OtarData otar;
  otar.LoadFromImage(d.image);
  // The lines below use entries 1 to 5; entry 0 is not printed here.
  constexpr const auto& labels = kOtarLabels;
  // Sets the layout for text values: 5 blanks, a label field of 23 and a value field of 20. The
  // Printf calls for numbers repeat these widths, so a change has to be made in all of them.
  const auto line = [](const char* label, const std::string& value) {
    return Printf("     %-23s: %-20s", label, value.c_str());
  };
  columns.AddLeft(TitleLine("---OTAR---"));
  columns.AddLeft(line(labels[1], Vocab(VocabDisableEnable, otar.GetEnable())));
  columns.AddLeft(Printf("     %-23s: %-20d", labels[2], otar.GetRsi()));
  // The OTAR screen's choice, not the response kind stored beside it.
  columns.AddLeft(line(labels[3], Vocab(VocabOtarTekDisplay, otar.GetTekDisplay())));
  // No retries prints as "Disable". The unit follows the count, so 1 gives "time" and 2 gives
  // "times".
  const int retries = otar.GetRetryCount();
  columns.AddLeft(retries == 0 ? line(labels[4], "Disable")
                               : Printf("     %-23s: %-3d%-17s", labels[4], retries,
                                        retries == 1 ? "time" : "times"));
  // The duration is stored as one less than its seconds: 0 prints 1 sec.
  columns.AddLeft(Printf("     %-23s: %-3d%-17s", labels[5], otar.GetRetryDuration() + 1, "sec"));
  columns.AddLeft(BlankLine());
}

constexpr Row kP25SystemRows[] = {
    {"---P25 System---"},
    {"---Global---"},
    {"Source ID",
     [](const Data& d) {
       // Format 0 prints capital hexadecimal digits and any other format decimal, so 255 reads
       // "FF" or "255". The cast is there because %X expects an unsigned argument. Both forms fill
       // 20 characters, 6 + 14 and 7 + 13.
       const int id = d.p25System.sourceId;
       return d.IdFormat() == 0 ? Printf("%-6X%14s", unsigned(id), "") : Printf("%-7d%13s", id, "");
     }},
    {"RSSI Beep Mid", [](const Data& d) { return Pick(kDisableEnable, d.p25System.rssiBeepMid); }},
    {"RSSI Beep Low", [](const Data& d) { return Pick(kDisableEnable, d.p25System.rssiBeepLow); }},
    {"Paging Bell", [](const Data& d) { return Pick(kDisableEnable, d.p25System.pagingBell); }},
    {"Caller ID", [](const Data& d) { return Pick(kDisableEnable, d.p25System.callerId); }},
    {""},
};

// Borrows its lines from a hidden CP25EmergencyPage, much as AddFieldProgram does. The page is
// built without an image, so this function needs no CommonPageData.
void AddRxEmergency(ReportColumns& columns) {
  const HiddenWindow<CP25EmergencyPage> page(std::make_unique<CP25EmergencyPage>());
  // As with the field program, a page that cannot be created leaves no title behind.
  if (!page.Created()) return;
  columns.AddLeft(TitleLine("---RX Emergency---"));
  // Here substr cuts a line to the column width but does not pad a shorter one. Position 0 is
  // valid even for an empty line, so substr does not throw.
  for (int i = 0; i < CP25EmergencyItems::kItems; ++i)
    columns.AddLeft(page->GetPrintLine(i).substr(0, kLeftColumnWidth));
}

}  // namespace

// The four tables each end with an empty row, so the sections need no separators here. A new table
// in this column should end the same way.
void AddPage1Left(ReportColumns& columns, const CommonPageData& data) {
  columns.AddLeft(LabelRows<Data>(kHardwareRows), data);
  columns.AddLeft(LabelRows<Data>(kOptionRows), data);
  columns.AddLeft(LabelRows<Data>(kScanRows), data);
  columns.AddLeft(LabelRows<Data>(kPowerSavingRows), data);
}

// AddKeyFunctions adds its own closing blank line, which keeps the emergency title apart from the
// last key.
void AddPage1Right(ReportColumns& columns, const CommonPageData& data) {
  columns.AddRight(LabelRows<Data>(kFrontPanelRows), data);
  AddKeyFunctions(columns, data);
  columns.AddRight(LabelRows<Data>(kEmergencyRows), data);
  columns.AddRight(LabelRows<Data>(kMiscRows), data);
}

// The sections depend on the radio: a mobile gets the DSUB and SQC parts, a handheld of edition F
// the field program, and a radio with the P25 encryption option the OTAR part. The passwords, the
// direct channels and the P25 system rows are printed for all.
void AddPage2Left(ReportColumns& columns, const CommonPageData& data) {
  columns.AddLeft(LabelRows<Data>(kPasswordRows), data);
  if (data.Mobile()) {
    AddDsub(columns, data);
    AddSqcLed(columns, data);
  }
  AddDirectChannels(columns, data);
  // Both conditions must hold. AddFieldProgram adds no closing blank line, so the call after it
  // supplies one.
  if (data.editionF && !data.Mobile()) AddFieldProgram(columns, data);
  columns.AddLeft(BlankLine());
  // The option is looked up in the image, the same source that AddOtar loads from.
  if (HasP25EncryptionOption(data.image)) AddOtar(columns, data);
  columns.AddLeft(LabelRows<Data>(kP25SystemRows), data);
  AddRxEmergency(columns);
}

// Prints one paging list for each talk group table. The heading strings are aligned by hand with
// the field widths used for the entries, so the two must change together.
void AddPage2Right(ReportColumns& columns, const CommonPageData& data) {
  for (int t = 0; t < int(data.talkGroups.size()); ++t) {
    // The blank line goes between two lists and not before the first.
    if (t > 0) columns.AddRight(BlankLine());
    columns.AddRight(Printf("---Paging list #%d---", t + 1));
    columns.AddRight(PaddedTo("                          Paging  ", kLeftColumnWidth));
    columns.AddRight(PaddedTo("   NO.   DID      TAG      Group  ", kLeftColumnWidth));
    for (int j = 0; j < P25TalkGroupTable::kEntries; ++j) {
      const P25TalkGroup& entry = data.talkGroups[t].entries[j];
      // Entry numbers run on from list to list. If kEntries were 16, the first entry of the second
      // list would be 17.
      std::string line = Printf("Grp %-2d ", t * P25TalkGroupTable::kEntries + j + 1);
      // Hexadecimal IDs take 6 zero-filled digits and 2 blanks, decimal ones 7 places and 1 blank.
      // Both make 8 characters, so the tag starts in the same column in either format.
      line +=
          data.IdFormat() == 0 ? Printf("%06X  ", unsigned(entry.id)) : Printf("%-7d ", entry.id);
      // This pads the tag but does not cut it; a tag of more than 11 characters moves the group to
      // the right.
      line += Printf("%-11s", entry.tag.c_str());
      std::string group;
      // The global flag counts only together with paging group 1. Group 3 prints "3" whether or
      // not the flag is set, and group 0 prints "Disable".
      if (entry.pagingGroup == 1 && entry.global == 1)
        group = "Global";
      else
        group = entry.pagingGroup == 0 ? std::string("Disable") : std::to_string(entry.pagingGroup);
      line += Printf("%-8s", group.c_str());
      columns.AddRight(line);
    }
  }
}

}  // namespace report
