/*
 * Formats the signalling sections of the CSV export: P25, selectable tones, ANI, DTMF, paging
 * codes, non-standard DCS and CTCSS, and 2-tone. Label-and-value sections are constexpr tables
 * whose functions turn a loaded model object into text, handed out by small accessors. Grid
 * sections instead have functions that return a header and the cells of one line, which must agree
 * in order and number. Nothing is loaded or written here: callers supply the models and receive
 * strings.
 */
#include "report/CsvSignalRows.h"

#include <cstring>

#include "model/Codecs.h"
#include "model/DisplayTexts.h"
#include "model/P25SystemRecord.h"
#include "model/P25TalkGroup.h"
#include "model/SelTone.h"
#include "model/ToneCommon1.h"
#include "model/ToneCommon2.h"
#include "model/ToneDecode.h"
#include "model/ToneEncode.h"
#include "model/ToneEncodes.h"
#include "model/ToneFreqTables.h"
#include "model/ToneSystem.h"
#include "model/ToneTiming.h"
#include "report/CsvValues.h"

namespace report {
namespace {

constexpr const char* kNotApplicable = "----------";
// First code number of the user DCS entries; lower codes are named by the standard list.
constexpr int kStdDcs = 106;

std::string DisableEnable(int v) { return Vocab(VocabDisableEnable, v); }
std::string EnableDisable(int v) { return Vocab(VocabEnableDisable, v); }

// --- P25 ---------------------------------------------------------------------------

std::string PagingGroup(const P25TalkGroup& entry) {
  // Only paging group 1 is replaced by "Global", and only with the global flag at 1. Both branches
  // pad to eight characters.
  if (entry.pagingGroup == 1 && entry.global == 1) return Printf("%-8s", "Global");
  return Printf("%-8s", Vocab(VocabChP25Paging, entry.pagingGroup).c_str());
}

constexpr LabelRow<CsvP25Global> kP25GlobalRows[] = {
    {"***Global***"},
    {"Souce ID",
     [](const CsvP25Global& s) {
       // Format 1 prints decimal, anything else hex padded to six places: 255 becomes "255" or "FF
       // ".
       const int id = s.record.sourceId;
       return s.idDisplayFormat == 1 ? Printf("%d", id) : Printf("%-6X", id);
     }},
    {"RSSI Beep Mid", [](const CsvP25Global& s) { return DisableEnable(s.record.rssiBeepMid); }},
    {"RSSI Beep Low", [](const CsvP25Global& s) { return DisableEnable(s.record.rssiBeepLow); }},
    {"Paging Bell", [](const CsvP25Global& s) { return DisableEnable(s.record.pagingBell); }},
    {"Caller ID", [](const CsvP25Global& s) { return DisableEnable(s.record.callerId); }},
};

// --- Signalling type and selectable tones --------------------------------------------

constexpr LabelRow<CsvSignalKind> kSignallingTypeRows[] = {
    {"***Signaling Type***"},
    {"Signaling Type",
     [](const CsvSignalKind& k) { return Vocab(VocabSignallingFamilies, k.signallingFamily); }},
};

// A user DCS code past the standard names shows as the Selectable Tone
// screen shows it: the radio kind's own code text.
std::string SelToneText(int kind, int code, const NonStdDcs& dcs, bool handheld) {
  if (kind == SelTone::kCtcss) return "C-" + Vocab(VocabCtcssTones, code);
  if (kind == SelTone::kDcs) {
    std::string name = Vocab(VocabDcsCodes, code);
    // User codes follow the standard ones, so code 107 reads entry 1. The upper bound keeps the
    // index inside the entries; a code beyond it keeps whatever name the list gave.
    if (code >= kStdDcs && code < kStdDcs + NonStdDcs::kCount) {
      const NonStdDcs::Entry& e = dcs.entries[code - kStdDcs];
      // An entry holds a separate text for each radio kind; the handheld one may differ from the
      // mobile one.
      name = handheld ? e.handheldCode : e.code;
    }
    return "D-" + name + "  ";
  }
  // Reached when the kind is neither CTCSS nor DCS, so the code is not used.
  return "-------";
}

// --- ANI, DTMF, paging codes ---------------------------------------------------------

// With the option ANI the DTMF ANI rows do not apply.
std::string AniTransmit(const AniSetting& a) {
  return Vocab(VocabAniTransmitMethods, a.aniTransmitMethod);
}
std::string AniDelay(const AniSetting& a) { return Vocab(VocabAniDelays, a.aniDelay); }
std::string AniSpeed(const AniSetting& a) { return Vocab(VocabAniDigitTimes, a.aniDigitTime); }
std::string AniCode(const AniSetting& a) { return a.aniCode; }
// Takes the formatting function as a template argument, so one wrapper gives every ANI row the
// same test while remaining a plain function for the table.
template <std::string (*Text)(const AniSetting&)>
std::string UnlessOptionAni(const AniSetting& a) {
  // Any type other than 0 gives dashes, and Text is not called.
  return a.aniType != 0 ? std::string(kNotApplicable) : Text(a);
}

constexpr LabelRow<AniSetting> kAniRows[] = {
    {"***ANI Parameters***"},
    {"ANI Transmit", UnlessOptionAni<AniTransmit>},
    {"ANI Delay", UnlessOptionAni<AniDelay>},
    {"ANI Speed", UnlessOptionAni<AniSpeed>},
    {"ANI Code", UnlessOptionAni<AniCode>},
};

constexpr LabelRow<CsvDtmf> kDtmfSettingRows[] = {
    {"***DTMF Setting Parameters***"},
    {"DTMF Pause Code", [](const CsvDtmf& d) { return d.setting.pauseCharacter; }},
    {"Pause Time",
     [](const CsvDtmf& d) {
       // Without a pause character the pause time has no effect to show, so the row gets dashes.
       if (d.setting.pauseCharacter.empty()) return std::string(kNotApplicable);
       const int v = d.setting.pauseTime;
       // The scale is not linear at its start: 0 is half a second and 1 is one second, which
       // matches the general rule but is printed with a decimal. From 2 on the value is the number
       // of seconds.
       if (v == 0) return std::string("0.5 sec");
       if (v == 1) return std::string("1.0 sec");
       return Printf("%-2d sec", v);
     }},
    {"DTMF Speed",
     [](const CsvDtmf& d) { return Vocab(VocabDtmfSpeeds, d.setting.transmitSpeed); }},
    {"DTMF Monitor", [](const CsvDtmf& d) { return DisableEnable(d.setting.monitorMode); }},
    {"Answer Back", [](const CsvDtmf& d) { return Vocab(VocabOffOn, d.setting.answerBack); }},
    {"Call times", [](const CsvDtmf& d) { return Vocab(VocabDtmfCallTimes, d.setting.callTimes); }},
    {"Call Manual Dialling",
     [](const CsvDtmf& d) {
       // Applies only to a handheld of model variant 0; every other radio shows dashes.
       return d.kind.Handheld() && d.kind.modelVariant == 0 ? DisableEnable(d.setting.dtmfKeypad)
                                                            : std::string(kNotApplicable);
     }},
};

// Index 9 belongs to "DTMF Code 0", which comes after code 9, so label and index differ by one for
// codes 1 to 9 as well.
template <int I>
std::string DtmfCode(const DtmfCodeList& list) {
  return list.codes[I];
}
constexpr LabelRow<DtmfCodeList> kDtmfCodeRows[] = {
    {"***DTMF Code***"},          {"DTMF Code 1", DtmfCode<0>}, {"DTMF Code 2", DtmfCode<1>},
    {"DTMF Code 3", DtmfCode<2>}, {"DTMF Code 4", DtmfCode<3>}, {"DTMF Code 5", DtmfCode<4>},
    {"DTMF Code 6", DtmfCode<5>}, {"DTMF Code 7", DtmfCode<6>}, {"DTMF Code 8", DtmfCode<7>},
    {"DTMF Code 9", DtmfCode<8>}, {"DTMF Code 0", DtmfCode<9>},
};

template <int I>
std::string PagingCode(const PagingCodeBuffer& buffer) {
  // The buffer starts with ten codes of four characters, followed from byte 40 by one flag for
  // each. For I = 2 the code is at bytes 8-11 and its flag at byte 42.
  const char* code = &buffer[4 * I];
  // A code may fill all four characters without a terminator, so the length is bounded; reading it
  // as a C string could run into the next code.
  const std::string digits(code, strnlen(code, 4));
  // An unused code prints three blanks and no encode or decode note, whatever its flag holds.
  if (digits.empty()) return Printf("%-3s", "");
  // A nonzero flag means the code is both encoded and decoded; zero means encode only.
  return Printf("%-3s %-s", digits.c_str(), buffer[40 + I] ? "-Enc & Dec-" : "-Enc Only-");
}
constexpr LabelRow<PagingCodeBuffer> kPagingCodeRows[] = {
    {"***Paging Code***"},          {"Page Code 1", PagingCode<0>}, {"Page Code 2", PagingCode<1>},
    {"Page Code 3", PagingCode<2>}, {"Page Code 4", PagingCode<3>}, {"Page Code 5", PagingCode<4>},
    {"Page Code 6", PagingCode<5>}, {"Page Code 7", PagingCode<6>}, {"Page Code 8", PagingCode<7>},
    {"Page Code 9", PagingCode<8>}, {"Page Code 0", PagingCode<9>},
};

// --- Non-standard DCS and CTCSS --------------------------------------------------------

bool HandheldDcs(const CsvNonStdDcs& s) { return s.handheld; }
bool MobileDcs(const CsvNonStdDcs& s) { return !s.handheld; }
// The index picks one of the entries; mode, main code and sub code rows read the same entry under
// separate labels.
template <int I>
std::string DcsMode(const CsvNonStdDcs& s) {
  return Vocab(VocabSigDcsMode, s.dcs.entries[I].mode);
}
template <int I>
std::string DcsMain(const CsvNonStdDcs& s) {
  return s.dcs.entries[I].handheldCode;
}
template <int I>
std::string DcsSub(const CsvNonStdDcs& s) {
  const NonStdDcs::Entry& e = s.dcs.entries[I];
  // Mode 0 has no second code, so the stored sub code is hidden behind dashes.
  return e.mode != 0 ? e.subCode : std::string("---");
}
template <int I>
std::string DcsMobile(const CsvNonStdDcs& s) {
  // Right-aligned to ten places, unlike the handheld texts, which are written as they are.
  return Printf("%10s", s.dcs.entries[I].code.c_str());
}
// Both layouts are in one table and the predicates keep one of them: a handheld gets 12 rows of
// modes, main codes and sub codes, a mobile 4. The labels "Non Standard DCS 1" to "4" occur twice,
// but only one set reaches the output. A row without a predicate would appear for both kinds.
constexpr LabelRow<CsvNonStdDcs> kNonStdDcsRows[] = {
    {"***Non Standard DCS***"},
    {"Non Standard DCS 1 MODE", DcsMode<0>, HandheldDcs},
    {"Non Standard DCS 2 MODE", DcsMode<1>, HandheldDcs},
    {"Non Standard DCS 3 MODE", DcsMode<2>, HandheldDcs},
    {"Non Standard DCS 4 MODE", DcsMode<3>, HandheldDcs},
    {"Non Standard DCS 1", DcsMain<0>, HandheldDcs},
    {"Non Standard DCS 2", DcsMain<1>, HandheldDcs},
    {"Non Standard DCS 3", DcsMain<2>, HandheldDcs},
    {"Non Standard DCS 4", DcsMain<3>, HandheldDcs},
    {"Non Standard DCS 1 SUB", DcsSub<0>, HandheldDcs},
    {"Non Standard DCS 2 SUB", DcsSub<1>, HandheldDcs},
    {"Non Standard DCS 3 SUB", DcsSub<2>, HandheldDcs},
    {"Non Standard DCS 4 SUB", DcsSub<3>, HandheldDcs},
    {"Non Standard DCS 1", DcsMobile<0>, MobileDcs},
    {"Non Standard DCS 2", DcsMobile<1>, MobileDcs},
    {"Non Standard DCS 3", DcsMobile<2>, MobileDcs},
    {"Non Standard DCS 4", DcsMobile<3>, MobileDcs},
};

template <int I>
std::string CtcssTone(const NonStdCtcss& c) {
  return c.tones[I];
}
constexpr LabelRow<NonStdCtcss> kNonStdCtcssRows[] = {
    {"***Non Standard CTCSS***"},           {"Non Standard CTCSS 1", CtcssTone<0>},
    {"Non Standard CTCSS 2", CtcssTone<1>}, {"Non Standard CTCSS 3", CtcssTone<2>},
    {"Non Standard CTCSS 4", CtcssTone<3>},
};

// --- 2-tone --------------------------------------------------------------------------------

template <int K>
std::string TableTone(const ToneFreqTables& t) {
  // Frequencies are stored in tenths: 6000 prints as "600.0".
  return Printf("%-5.1f", t.tables[ToneFreqTables::kFrequencyTable].values[K] / 10.0);
}
// Fifteen tones, 0 to E; the label's hex digit equals the index, so A is 10 and E is 14.
constexpr LabelRow<ToneFreqTables> k2ToneTableRows[] = {
    {"***2-Tone Table***"},
    {"Tone 0 Frquency", TableTone<0>},
    {"Tone 1 Frquency", TableTone<1>},
    {"Tone 2 Frquency", TableTone<2>},
    {"Tone 3 Frquency", TableTone<3>},
    {"Tone 4 Frquency", TableTone<4>},
    {"Tone 5 Frquency", TableTone<5>},
    {"Tone 6 Frquency", TableTone<6>},
    {"Tone 7 Frquency", TableTone<7>},
    {"Tone 8 Frquency", TableTone<8>},
    {"Tone 9 Frquency", TableTone<9>},
    {"Tone A Frquency", TableTone<10>},
    {"Tone B Frquency", TableTone<11>},
    {"Tone C Frquency", TableTone<12>},
    {"Tone D Frquency", TableTone<13>},
    {"Tone E Frquency", TableTone<14>},
};

// The system table's flags hold 0 for set.
std::string SetWhenZero(int field) { return field == 0 ? "X" : "-"; }

// Indexed by a four-bit code, so it needs 16 characters; code 15 shows as a dash.
constexpr const char* kToneDigits = "0123456789ABCDE-";

// Blank and NUL both mean that no tone is set.
bool IsTone(char c) { return c != ' ' && c != '\0'; }

std::string ToneCell(char c, const CsvToneFreqs& freqs, const char* format) {
  // The mask keeps the index within 0-15, whatever the conversion returns for an odd character, so
  // the digit lookup stays in range.
  const unsigned code = HexCharToCode(c) & 0xF;
  const char name[2] = {kToneDigits[code], '\0'};
  // The format must take a string and then a double. Code 10 with 8852 tenths gives "A" and 885.2.
  return Printf(format, name, freqs.tenths[code] / 10.0);
}

std::string LedColour(const ToneDecode& d) {
  // Each colour has its own bit, so the result is 0 to 7 and the list needs an entry for each: red
  // with green gives 6.
  const int bits = (d.ledBlue ? 1 : 0) | (d.ledGreen ? 2 : 0) | (d.ledRed ? 4 : 0);
  // By the bits red-green-blue: none and blue alone are both "Blue ".
  static constexpr auto kByBits = VocabSpan(VocabLedColorsByBits);
  return kByBits[bits];
}

constexpr auto kRepeatCounts = VocabSpan(VocabSigBeepRepeatsAligned);

// Times are stored as step counts: the reset time in half seconds, so 5 is 2.5 sec, and the repeat
// interval in steps of 2.5 seconds, so 2 is 5.0 sec.
constexpr LabelRow<ToneCommon2> k2ToneDecodeCommonRows[] = {
    {"Auto Reset Beep", [](const ToneCommon2& c) { return EnableDisable(c.autoResetBeep); }},
    {"Auto Reset Time",
     [](const ToneCommon2& c) { return Printf("%-6.1f sec", c.autoResetTime * 0.5); }},
    {"Number of Repeat",
     [](const ToneCommon2& c) {
       // The stored count is checked against the 16 list entries before the lookup; a value
       // outside them gives an empty cell.
       const int v = c.beepRepeatCount;
       return v >= 0 && v < 16 ? std::string(kRepeatCounts[v]) : std::string();
     }},
    {"Beep Rpt Interval",
     [](const ToneCommon2& c) { return Printf("%-4.1f sec", c.beepRepeatInterval * 2.5); }},
    {"Tag Display", [](const ToneCommon2& c) { return EnableDisable(c.GetTagDisplay()); }},
};

using Timing = Csv2ToneEncodeTiming;
template <int Call>
std::string CallRow(const Timing& t) {
  return Csv2ToneCallText(t, Call);
}
// Units are 10 msec, so 25 prints as 250.
std::string Delay(int units) { return Printf("%-4d msec ", static_cast<int>(units * 10)); }

// Values come from two models: the first tone's period and the two delays from common2, the other
// two periods from the timing. Periods count in steps of 0.05 seconds, so 30 is 1.50 sec.
constexpr LabelRow<Timing> k2ToneEncodeTimingRows[] = {
    {"1st Tone Period",
     [](const Timing& t) { return Printf("%-4.2f sec", t.common2.extendedFirstTone * 0.05); }},
    {"2nd Tone Period",
     [](const Timing& t) {
       // The periods are kept per table; the one read here is at index kCountTable.
       return Printf("%-4.2f sec ", t.timing.tonePeriod[ToneFreqTables::kCountTable] * 0.05);
     }},
    {"Group Tone Period",
     [](const Timing& t) { return Printf("%-4.2f sec ", t.timing.groupTonePeriod * 0.05); }},
    {"Lead In Delay", [](const Timing& t) { return Delay(t.common2.leadInDelay); }},
    {"Lead Out Delay", [](const Timing& t) { return Delay(t.common2.leadOutDelay); }},
    {"Call 1", CallRow<0>},
    {"Call 2", CallRow<1>},
    {"Call 3", CallRow<2>},
    {"Call 4", CallRow<3>},
    {"Call 5", CallRow<4>},
};

}  // namespace

LabelRows<CsvP25Global> CsvP25GlobalRows() { return kP25GlobalRows; }

// Here number is printed as given, without adding one as the k of the other grids does. The ID is
// decimal for format 1, otherwise six hex digits with leading zeros: 255 gives "0000FF".
CsvCells CsvTalkGroupCells(const P25TalkGroup& entry, int number, int idDisplayFormat) {
  const int id = entry.id;
  return {Printf("Grp %d", number),
          idDisplayFormat == 1 ? Printf("%-7d ", id) : Printf("%06X  ", id), entry.GetTag(),
          PagingGroup(entry)};
}

LabelRows<CsvSignalKind> CsvSignallingTypeRows() { return kSignallingTypeRows; }

// Puts two tones on one line, five cells each: a blank, the number, the name, the decode tone and
// the encode tone. Both halves show the same number, k + 1.
CsvCells CsvSelToneCells(int k, const SelTone& first, const SelTone& second, const NonStdDcs& dcs,
                         bool handheld) {
  CsvCells cells;
  // Loops over pointers so that the tones are not copied into the list.
  for (const SelTone* t : {&first, &second}) {
    std::string name;
    t->GetNameText(name);
    cells.insert(cells.end(), {"", Printf("%d", k + 1), name,
                               SelToneText(t->decodeKind, t->decodeCode, dcs, handheld),
                               SelToneText(t->encodeKind, t->encodeCode, dcs, handheld)});
  }
  return cells;
}

LabelRows<AniSetting> CsvAniRows() { return kAniRows; }
LabelRows<CsvDtmf> CsvDtmfSettingRows() { return kDtmfSettingRows; }
LabelRows<DtmfCodeList> CsvDtmfCodeRows() { return kDtmfCodeRows; }
LabelRows<PagingCodeBuffer> CsvPagingCodeRows() { return kPagingCodeRows; }
LabelRows<CsvNonStdDcs> CsvNonStdDcsRows() { return kNonStdDcsRows; }
LabelRows<NonStdCtcss> CsvNonStdCtcssRows() { return kNonStdCtcssRows; }
LabelRows<ToneFreqTables> Csv2ToneTableRows() { return k2ToneTableRows; }

CsvCells Csv2ToneSystemHeader() {
  CsvCells cells = {"No",        "Moni SW",   "CH SW", "PTT SW", "Auto Rst",
                    "Call Tone", "Call Back", "Duty",  "Comp"};
  // Sixteen pair columns after nine fixed ones, 25 in all, as in Csv2ToneSystemCells.
  for (int p = 1; p <= 16; ++p) cells.push_back(Printf("Decode 2-Tone Pair %d", p));
  return cells;
}

// The cells follow the header's order, so a column added to one has to be added to the other at
// the same place. k and the call tone are stored from zero and shown from one.
CsvCells Csv2ToneSystemCells(int k, const ToneSystem& s) {
  CsvCells cells = {Printf("%d", k + 1),
                    Vocab(VocabSigMonitorSwitchCells, s.monitorSwitch),
                    Vocab(VocabSigMuteModeCells, s.channelSwitch),
                    Vocab(VocabSigPttSwitch, s.pttSwitch),
                    SetWhenZero(s.autoReset),
                    Printf("%d", s.callTone + 1),
                    SetWhenZero(s.callBack),
                    SetWhenZero(s.duty),
                    SetWhenZero(s.compare)};
  // The field marks a pair as off, so 0 gives "X" for a pair that is decoded.
  for (int p = 0; p < 16; ++p) cells.push_back(SetWhenZero(s.decodeOff[p]));
  return cells;
}

// A handheld has 11 columns, a mobile 8; the three LED columns make the difference.
CsvCells Csv2ToneDecodeHeader(bool handheld) {
  if (handheld)
    return {"No",        "TAG",       "1st Tone",       "2nd Tone",  "Mute Mode", "Call Disp",
            "LED Blink", "LED Color", "LED Brightness", "Beep Tone", "Beep Mode"};
  return {"No", "TAG", "1st Tone", "2nd Tone", "Mute Mode", "Call Disp", "Beep Tone", "Beep Mode"};
}

CsvCells Csv2ToneDecodeCells(int k, const ToneDecode& d, const CsvToneFreqs& freqs,
                             const CsvSignalKind& kind) {
  auto tone = [&](char c) {
    return IsTone(c) ? ToneCell(c, freqs, " %s:%6.1f ") : std::string(" -------- ");
  };
  std::string tag = "------------";
  // The tag is fetched only for lcdType 1; otherwise the dashes set above remain.
  if (kind.lcdType == 1) d.GetTagText(tag);
  CsvCells cells = {Printf("%d", k + 1),
                    tag,
                    tone(d.code[0]),
                    tone(d.code[1]),
                    Vocab(VocabSigMuteModeCells, d.muteMode),
                    Vocab(VocabSigCallDisplayCells, d.callDisplay)};
  // Must use the same test as the header and stand between the call display and the beep cells, or
  // the values would move under the wrong labels.
  if (kind.Handheld())
    cells.insert(cells.end(), {Vocab(VocabEmgLedBlink, d.ledBlink), LedColour(d),
                               Vocab(VocabEmgLedBright, d.ledBright)});
  cells.push_back(Vocab(VocabSigBeepTone, d.beepTone));
  cells.push_back(Vocab(VocabSigBeepMode, d.beepMode));
  return cells;
}

LabelRows<ToneCommon2> Csv2ToneDecodeCommonRows() { return k2ToneDecodeCommonRows; }

// The second tone is not considered: an entry with only a second tone counts as empty for the call
// list.
bool HasFirstTone(const ToneEncode& entry) { return IsTone(entry.code[0]); }

CsvCells Csv2ToneEncodeHeader() { return {"No", "TAG", "1st Tone", "2nd Tone", "SEL"}; }

// Cells match the five columns of Csv2ToneEncodeHeader. The tone format is wider than in the
// decode grid, while an unset tone shows the same dashes.
CsvCells Csv2ToneEncodeCells(int k, const ToneEncode& e, const CsvToneFreqs& freqs,
                             const CsvSignalKind& kind) {
  auto tone = [&](char c) {
    return IsTone(c) ? ToneCell(c, freqs, "   %s:%6.1f  ") : std::string(" -------- ");
  };
  std::string tag = "------------";
  if (kind.lcdType == 1) e.GetTagText(tag);
  return {Printf("%d", k + 1), tag, tone(e.code[0]), tone(e.code[1]),
          Vocab(VocabClearSelected, e.selected)};
}

LabelRows<Csv2ToneEncodeTiming> Csv2ToneEncodeTimingRows() { return k2ToneEncodeTimingRows; }

// The call index is not checked here; the table rows pass 0 to 4.
std::string Csv2ToneCallText(const Csv2ToneEncodeTiming& source, int call) {
  const auto& entries = source.encodes.entries;
  const int own = source.common1.callEncode[call];
  // The stored number is checked against the list before it is used as an index. With 2 stored and
  // a tone in that entry the text is "ENC No.3 ".
  if (own >= 0 && own < ToneEncodes::kCount && HasFirstTone(entries[own]))
    return Printf("ENC No.%-2d", own + 1);
  // The screen's call list holds the entries with a tone and selects the
  // first when the call's own entry is not among them.
  for (int e = 0; e < ToneEncodes::kCount; ++e)
    if (HasFirstTone(entries[e])) return Printf("ENC No.%-2d", e + 1);
  // Reached only when no entry has a first tone.
  return kNotApplicable;
}

}  // namespace report
