/*
 * Builds the text of the report's signalling pages, one section per function whose name ends in
 * Lines. Each of these loads the models it needs from radio.img, so none relies on another having
 * run before it. Single settings go through constexpr row tables and AddRows, while lists are
 * formatted line by line with widths that have to match their heading strings. The kind of radio
 * and its display type decide which columns and which form of a value are used.
 */
#include "report/SignalPageLines.h"

#include <algorithm>
#include <span>

#include "Signal/CSelTone.h"
#include "model/Codecs.h"
#include "model/DisplayTexts.h"
#include "model/DtmfData.h"
#include "model/NonStdCtcss.h"
#include "model/NonStdDcs.h"
#include "model/SelTones.h"
#include "model/ToneCommon1.h"
#include "model/ToneCommon2.h"
#include "model/ToneDecodes.h"
#include "model/ToneEncodes.h"
#include "model/ToneFreqTables.h"
#include "model/ToneSystems.h"
#include "model/ToneTiming.h"
#include "report/LabelRows.h"
#include "report/ReportColumns.h"

namespace report {

namespace {

// Appends a line for each row that applies to the source. Callers name Source explicitly, because
// they pass a plain array, from which the LabelRows argument cannot be deduced.
template <class Source>
void AddRows(Lines& lines, LabelRows<Source> rows, const Source& source) {
  ForEachShownRow(rows, source, [&](const std::string& label, const std::string& value) {
    lines.push_back(SignalItemLine(label, value));
    return true;
  });
}

// Codes 0-8 are numbered 1-9, the tenth 0.
int CodeNumber(int i) { return i < 9 ? i + 1 : 0; }

// A blank or a zero byte means that no tone is set.
bool IsToneDigit(char c) { return c != ' ' && c != '\0'; }

// The 2-tone frequency of a tone digit, in Hz.
double ToneHz(const ToneFreqTables& freq, char digit) {
  // The limit of 15 keeps the index inside a table of 16, whatever character is stored.
  const unsigned index = std::min(HexCharToCode(digit), 15u);
  // The table holds tenths of a hertz: 3305 gives 330.5.
  return freq.tables[ToneFreqTables::kFrequencyTable].values[index] / 10.0;
}

ToneFreqTables LoadToneTables(const SignalPageRadio& radio) {
  ToneFreqTables freq;
  freq.LoadFromImage(radio.img);
  return freq;
}

// --- ANI ---------------------------------------------------------------------------

constexpr auto kAniTransmit = VocabSpan(VocabAniTransmitMethods);
constexpr auto kAniDelay = VocabSpan(VocabAniDelays);
constexpr auto kAniSpeed = VocabSpan(VocabAniDigitTimes);

// An MDC1200 ANI has none of the DTMF ANI's settings.
std::string AniValue(const AniSetting& ani, std::string text) {
  // The line stays on the page with dashes, padded to the same width as a real value.
  return Field20(ani.aniType == 1 ? kNotApplicable : std::move(text));
}

// Each row passes its text through AniValue. A new row has to do the same, or it would print a
// stored value for an MDC1200 ANI.
constexpr LabelRow<AniSetting> kAniRows[] = {
    {"ANI Transmit",
     [](const AniSetting& a) { return AniValue(a, PickText(kAniTransmit, a.aniTransmitMethod)); }},
    {"ANI Delay", [](const AniSetting& a) { return AniValue(a, PickText(kAniDelay, a.aniDelay)); }},
    {"ANI Speed",
     [](const AniSetting& a) { return AniValue(a, PickText(kAniSpeed, a.aniDigitTime)); }},
    {"ANI Code", [](const AniSetting& a) { return AniValue(a, a.aniCode); }},
};

// --- DTMF --------------------------------------------------------------------------

constexpr auto kPauseTimes = VocabSpan(VocabDtmfPauseTimes);
constexpr auto kDtmfSpeed = VocabSpan(VocabDtmfSpeeds);
constexpr auto kDisableEnable = VocabSpan(VocabDisableEnable);
constexpr auto kOffOn = VocabSpan(VocabOffOn);
constexpr auto kCallTimes = VocabSpan(VocabDtmfCallTimes);

// Without a pause character the time has no effect to show, so dashes are printed. This function
// is used directly as a row's value function.
std::string PauseTime(const DtmfSetting& s) {
  if (s.pauseCharacter.empty()) return Field20(kNotApplicable);
  // Values 0 and 1 have fixed texts. From 2 on the value is the number of seconds itself: 5 prints
  // "5  secs".
  if (s.pauseTime < 2) return Field20(kPauseTimes[s.pauseTime]);
  return Printf("%-2d secs%13s", s.pauseTime, "");
}

constexpr LabelRow<DtmfSetting> kDtmfRows[] = {
    {"DTMF Pause Code", [](const DtmfSetting& s) { return Field20(s.pauseCharacter); }},
    {"Pause Time", PauseTime},
    {"DTMF Speed",
     [](const DtmfSetting& s) { return Field20(PickText(kDtmfSpeed, s.transmitSpeed)); }},
    {"DTMF Monitor",
     [](const DtmfSetting& s) { return Field20(PickText(kDisableEnable, s.monitorMode)); }},
    {"Answer Back", [](const DtmfSetting& s) { return Field20(PickText(kOffOn, s.answerBack)); }},
    {"Call times", [](const DtmfSetting& s) { return Field20(PickText(kCallTimes, s.callTimes)); }},
    {"Call Manual Dialling",
     [](const DtmfSetting& s) { return Field20(PickText(kDisableEnable, s.dtmfKeypad)); }},
};

// --- Non-standard DCS ----------------------------------------------------------------

constexpr auto kDcsModes = VocabSpan(VocabSigDcsMode);

// A handheld's entry: its code, its mode and the sub code a "Multi" entry
// sends ("---" for a "Normal" one, which sends its code).
std::string HandheldDcsValue(const NonStdDcs::Entry& e) {
  const std::string sub = e.mode != 0 ? e.subCode : "---";
  // The parts add up to 3 + 2 + 6 + 2 + 4 + 3 = 20 characters, just the width that Field20 gives
  // the value.
  return Printf("%-3s  %-6s  Sub %-3s", e.handheldCode.c_str(), PickText(kDcsModes, e.mode).c_str(),
                sub.c_str());
}

// --- 2-tone ------------------------------------------------------------------------

constexpr auto kMonitorSwitch = VocabSpan(VocabSigMonitorSwitchCells);
// The same vocabulary as kMuteMode, so a change to its texts shows in both the system table and
// the decode table.
constexpr auto kChannelSwitch = VocabSpan(VocabSigMuteModeCells);
constexpr auto kPttSwitch = VocabSpan(VocabSigPttSwitch);
constexpr auto kMuteMode = VocabSpan(VocabSigMuteModeCells);
constexpr auto kCallDisplay = VocabSpan(VocabSigCallDisplayCells);
constexpr auto kLedBlink = VocabSpan(VocabEmgLedBlink);
constexpr auto kLedColour = VocabSpan(VocabEmgLedColor);
constexpr auto kBrightness = VocabSpan(VocabEmgLedBright);
constexpr auto kBeepTone = VocabSpan(VocabSigBeepTone);
constexpr auto kBeepMode = VocabSpan(VocabSigBeepMode);
constexpr auto kEnableDisable = VocabSpan(VocabEnableDisable);
constexpr auto kRepeats = VocabSpan(VocabSigBeepRepeatsAligned);
constexpr auto kSelected = VocabSpan(VocabClearSet);

// The system table's flags hold 0 for set, as its check cells show them.
const char* SystemFlag(int field) { return field == 0 ? "X" : "-"; }

// Groups the three models that the option rows read, since AddRows hands a row only one source
// object.
struct TwoToneOptions {
  ToneCommon1 common1;
  ToneCommon2 common2;
  ToneTiming timing;
};

TwoToneOptions LoadTwoToneOptions(const SignalPageRadio& radio) {
  TwoToneOptions o;
  o.common1.LoadFromImage(radio.img);
  o.common2.LoadFromImage(radio.img);
  o.timing.LoadFromImage(radio.img);
  return o;
}

// The times are stored in steps, 0.5 sec for the auto reset and 2.5 sec for the repeat interval. A
// stored 3 prints 1.5 sec in the first and 7.5 sec in the second.
constexpr LabelRow<TwoToneOptions> kDecodeOptionRows[] = {
    {"Auto Reset Beep",
     [](const TwoToneOptions& o) {
       return Field20(PickText(kEnableDisable, o.common2.autoResetBeep));
     }},
    {"Auto Reset Time",
     [](const TwoToneOptions& o) { return Printf("%-6.1f sec", o.common2.autoResetTime * 0.5); }},
    {"Number of Repeat",
     [](const TwoToneOptions& o) {
       return Field20(PickText(kRepeats, o.common2.beepRepeatCount)) + " ";
     }},
    {"Beep Rpt Interval",
     [](const TwoToneOptions& o) {
       return Printf("%-4.1f sec", o.common2.beepRepeatInterval * 2.5);
     }},
    {"Tag Display",
     [](const TwoToneOptions& o) {
       return Field20(PickText(kEnableDisable, o.common2.GetTagDisplay()));
     }},
};

// The second tone's period is that of the 2-tone table.
constexpr int kTwoToneTable = 12;

// Tone periods are stored in steps of 0.05 sec, so 20 prints 1.00 secs, and the delays in steps of
// 10 msec, so 15 prints 150 msecs. The first tone's period comes from common2, the other two from
// timing.
constexpr LabelRow<TwoToneOptions> kEncodeTimingRows[] = {
    {"1st Tone Period",
     [](const TwoToneOptions& o) {
       return Printf("%-4.2f secs", o.common2.extendedFirstTone * 0.05);
     }},
    {"2nd Tone Period",
     [](const TwoToneOptions& o) {
       return Printf("%-4.2f secs ", o.timing.tonePeriod[kTwoToneTable] * 0.05);
     }},
    {"Group Tone Period",
     [](const TwoToneOptions& o) {
       return Printf("%-4.2f secs ", o.timing.groupTonePeriod * 0.05);
     }},
    {"Lead In Delay",
     [](const TwoToneOptions& o) { return Printf("%-4d msecs ", o.common2.leadInDelay * 10); }},
    {"Lead Out Delay",
     [](const TwoToneOptions& o) { return Printf("%-4d msecs ", o.common2.leadOutDelay * 10); }},
};

// The "Encode Option" page lists the entries with a tone (either digit)
// and shows the first of them for a call whose entry has none.
bool HasTone(const ToneEncode& e) { return IsToneDigit(e.code[0]) || IsToneDigit(e.code[1]); }

// Gives the entry number, counted from 1, that a call shows. With tones in entries 4 and 6
// (counted from 0), a stored 6 gives 7, while a stored 2 has no tone and falls back to the first,
// giving 5.
int CallEncodeNumber(const ToneEncodes& encodes, int stored) {
  if (stored >= 0 && stored < ToneEncodes::kCount && HasTone(encodes.entries[stored]))
    return stored + 1;
  for (int e = 0; e < ToneEncodes::kCount; ++e)
    if (HasTone(encodes.entries[e])) return e + 1;
  // Reached only when no entry has a tone. TwoToneEncodeLines asks for a number only after it has
  // found a tone, so it does not get this 0.
  return 0;
}

}  // namespace

// A value outside the list gives an empty text, unlike Pick on the common pages, which gives
// dashes. The caller's padding then keeps the columns in place.
std::string PickText(std::span<const char* const> texts, int value) {
  if (value < 0 || value >= int(texts.size())) return {};
  return texts[std::size_t(value)];
}

// 20 is the width of the value column. Number formats with their own filler, such as %-5.1f%15s,
// aim at the same total.
std::string Field20(std::string text) { return PaddedTo(std::move(text), 20); }

// With a label of up to 23 characters the value starts after 5 + 23 + 2 = 30 characters.
std::string SignalItemLine(const std::string& label, const std::string& value) {
  return "     " + PaddedTo(label, 23) + ": " + value;
}

// Prints the two selectable tone tables side by side, so both have to be loaded before the first
// line is made.
Lines SelectableToneLines(const SignalPageRadio& radio) {
  SelTones tables[2];
  for (int t = 0; t < 2; ++t) {
    // Set before the load, which has no argument that would tell the two tables apart.
    tables[t].tableIndex = t;
    tables[t].LoadFromImage(radio.img);
  }
  // CodeText takes the user's DCS codes along with each kind and code, so they are loaded once
  // ahead of the loop.
  NonStdDcs user;
  user.LoadFromImage(radio.img);
  Lines lines = {
      "---Selectable Tone Parameterss---",
      "      <Table1>                               <Table2>                    ",
      " No |  TAG  |  Decode  |  Encode        No |  TAG  |  Decode  |  Encode  ",
      "----------------------------------     ----------------------------------",
  };
  for (int i = 0; i < SelTones::kCount; ++i) {
    std::string name[2], dec[2], enc[2];
    for (int t = 0; t < 2; ++t) {
      const SelTone& e = tables[t].entries[i];
      e.GetNameText(name[t]);
      dec[t] = CSelTone::CodeText(e.decodeKind, e.decodeCode, user, radio.Handheld());
      enc[t] = CSelTone::CodeText(e.encodeKind, e.encodeCode, user, radio.Handheld());
    }
    // The same entry number appears twice, once for each table. The widths follow the heading
    // strings above.
    lines.push_back(Printf("%4d  %5s   %7s    %7s      %4d   %5s   %7s    %7s ", i + 1,
                           name[0].c_str(), dec[0].c_str(), enc[0].c_str(), i + 1, name[1].c_str(),
                           dec[1].c_str(), enc[1].c_str()));
  }
  lines.emplace_back();
  return lines;
}

Lines AniLines(const SignalPageRadio& radio) {
  AniSetting ani;
  DtmfData().LoadAni(ani, radio.img);
  Lines lines = {"---ANI Parameters---"};
  AddRows<AniSetting>(lines, kAniRows, ani);
  lines.emplace_back();
  return lines;
}

Lines DtmfLines(const SignalPageRadio& radio) {
  DtmfSetting setting;
  DtmfCodeList codes;
  DtmfData().LoadDtmfSetting(setting, radio.img);
  DtmfData().LoadDtmfCodes(codes, radio.img);
  Lines lines = {"---DTMF Setting Parameters---"};
  AddRows<DtmfSetting>(lines, kDtmfRows, setting);
  lines.emplace_back();
  lines.push_back("---DTMF Code---");
  for (int i = 0; i < DtmfCodeList::kCodes; ++i)
    lines.push_back(SignalItemLine(Printf("DTMF Code %2d", CodeNumber(i)),
                                   Field20(codes.codes[std::size_t(i)])));
  lines.emplace_back();
  return lines;
}

Lines PagingCodeLines(const SignalPageRadio& radio) {
  // The braces zero the buffer, so a code that the load leaves alone reads as empty.
  PagingCodeBuffer buffer{};
  DtmfData().LoadPagingCodes(buffer, radio.img);
  Lines lines = {"---Paging Code---"};
  for (int i = 0; i < 10; ++i) {
    // The buffer starts with ten codes of 4 bytes, each read up to its zero byte, followed by ten
    // mode bytes from offset 40. Code 2 starts at byte 8 and its mode is byte 42.
    const std::string code(&buffer[std::size_t(4 * i)]);
    const std::string label = Printf("Page Code %2d", CodeNumber(i));
    // An unset code gets a blank value and its mode byte is ignored.
    if (code.empty()) {
      lines.push_back(SignalItemLine(label, Field20("")));
      continue;
    }
    const char* mode = buffer[std::size_t(40 + i)] ? "-Enc & Dec-" : "-Enc Only-";
    lines.push_back(SignalItemLine(label, Printf("%-3s %-16s", code.c_str(), mode)));
  }
  lines.emplace_back();
  return lines;
}

Lines NonStdDcsLines(const SignalPageRadio& radio) {
  NonStdDcs dcs;
  dcs.LoadFromImage(radio.img);
  Lines lines = {"---Non Standard DCS---"};
  for (int i = 0; i < NonStdDcs::kCount; ++i) {
    const NonStdDcs::Entry& e = dcs.entries[i];
    // The two kinds of radio use different members of an entry: a mobile prints code, a handheld
    // its handheldCode with mode and sub code.
    lines.push_back(SignalItemLine(Printf("Non Standard DCS %d", i + 1),
                                   Field20(radio.Handheld() ? HandheldDcsValue(e) : e.code)));
  }
  lines.emplace_back();
  return lines;
}

Lines NonStdCtcssLines(const SignalPageRadio& radio) {
  NonStdCtcss ctcss;
  ctcss.LoadFromImage(radio.img);
  Lines lines = {"---Non Standard CTCSS---"};
  for (int i = 0; i < NonStdCtcss::kCount; ++i)
    lines.push_back(
        SignalItemLine(Printf("Non Standard CTCSS %d", i + 1), Field20(ctcss.tones[i])));
  lines.emplace_back();
  return lines;
}

Lines TwoToneTableLines(const SignalPageRadio& radio) {
  const ToneFreqTables freq = LoadToneTables(radio);
  Lines lines = {"---2-Tone Table---"};
  // Prints tones 0 to E. The label is hexadecimal, so index 10 reads "Tone A".
  for (int t = 0; t < 15; ++t)
    lines.push_back(SignalItemLine(
        Printf("Tone %X Frquency", t),
        Printf("%-5.1f%15s", freq.tables[ToneFreqTables::kFrequencyTable].values[t] / 10.0, "")));
  return lines;
}

Lines TwoToneSystemLines(const SignalPageRadio& radio) {
  ToneSystems systems;
  systems.LoadFromImage(radio.img);
  // The narrow headings read downwards: Auto, RST, Tone, Back, Duty, Comp. The widths in the line
  // format below have to match these columns.
  Lines lines = {
      "",
      "---2-Tone System---",
      "   Moni   CH    PTT  A  Call                     Decode 2-Tone Pair               ",
      "                     u   T  B D C                                                 ",
      "                     tR  o  a u o                                                 ",
      "                     oS  n  c t m                                                 ",
      "No  SW    SW     SW   T  e  k y p   1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16",
  };
  for (int i = 0; i < ToneSystems::kCount; ++i) {
    const ToneSystem& s = systems.entries[i];
    std::string line =
        Printf("%-3d %-5s %-5s %-5s %-3s%-3d%-2s%-2s%-2s", i + 1,
               PickText(kMonitorSwitch, s.monitorSwitch).c_str(),
               PickText(kChannelSwitch, s.channelSwitch).c_str(),
               PickText(kPttSwitch, s.pttSwitch).c_str(), SystemFlag(s.autoReset), s.callTone + 1,
               SystemFlag(s.callBack), SystemFlag(s.duty), SystemFlag(s.compare));
    // One cell of three characters for each tone pair. A 0 in decodeOff means the pair is decoded,
    // and it prints "X".
    for (int d : s.decodeOff) line += Printf("%3s", SystemFlag(d));
    lines.push_back(std::move(line));
  }
  return lines;
}

Lines TwoToneDecodeLines(const SignalPageRadio& radio) {
  ToneDecodes decodes;
  decodes.LoadFromImage(radio.img);
  const ToneFreqTables freq = LoadToneTables(radio);
  const TwoToneOptions options = LoadTwoToneOptions(radio);
  Lines lines = {"", "---2-Tone Decode---"};
  // A handheld has three more columns, for the LED. The loop below repeats this test for the
  // cells, so headings and cells must be changed together.
  if (radio.Handheld()) {
    lines.push_back(
        "                                     Mute    CALL          LED                   Beep    "
        " ");
    lines.push_back(
        "No.    TAG       1st Tone  2nd Tone  Mode    Disp  Blink  Color   Brightness  Tone   "
        "Mode ");
  } else {
    lines.push_back("                                     Mute    CALL    Beep      ");
    lines.push_back("No.    TAG       1st Tone  2nd Tone  Mode    Disp  Tone   Mode ");
  }
  for (int i = 0; i < 16; ++i) {
    const ToneDecode& d = decodes.entries[i];
    std::string line = Printf("%-3d", i + 1);
    // With display type 0 the tag is replaced by dashes, padded to the same 13 characters.
    line += Printf("%-13s", radio.lcdType != 0 ? d.tag.c_str() : "------------");
    // Prints the tone digit and its frequency, as in "A:1000.0". Both the tone and the dashes take
    // 10 characters, so the columns after them do not move.
    for (int t = 0; t < 2; ++t)
      line += IsToneDigit(d.code[t]) ? Printf(" %c:%6.1f ", d.code[t], ToneHz(freq, d.code[t]))
                                     : " -------- ";
    line += Printf(" %-5s ", PickText(kMuteMode, d.muteMode).c_str());
    line += Printf(" %-5s ", PickText(kCallDisplay, d.callDisplay).c_str());
    if (radio.Handheld()) {
      line += Printf(" %-5s", PickText(kLedBlink, d.ledBlink).c_str());
      line += Printf("  %-6s", PickText(kLedColour, d.GetLedColor()).c_str());
      line += Printf("  %-10s", PickText(kBrightness, d.ledBright).c_str());
    }
    line += Printf("   %-2s  ", PickText(kBeepTone, d.beepTone).c_str());
    line += Printf("%-6s", PickText(kBeepMode, d.beepMode).c_str());
    lines.push_back(std::move(line));
  }
  AddRows<TwoToneOptions>(lines, kDecodeOptionRows, options);
  return lines;
}

Lines TwoToneEncodeLines(const SignalPageRadio& radio) {
  ToneEncodes encodes;
  encodes.LoadFromImage(radio.img);
  const ToneFreqTables freq = LoadToneTables(radio);
  const TwoToneOptions options = LoadTwoToneOptions(radio);
  Lines lines = {"", "---2-Tone Encode---"};
  // The list goes by the first digit alone, a narrower test than HasTone, which accepts either
  // digit.
  const auto hasFirstTone = [](const ToneEncode& e) { return IsToneDigit(e.code[0]); };
  const bool anyTone =
      std::any_of(std::begin(encodes.entries), std::end(encodes.entries), hasFirstTone);
  // Without a first tone in some entry the list and its headings are dropped, and so are the call
  // lines further down. The timing rows are printed in both cases.
  if (anyTone) {
    lines.push_back("No.      TAG        1st Tone     2nd Tone  SEL");
    for (int i = 0; i < ToneEncodes::kCount; ++i) {
      const ToneEncode& e = encodes.entries[i];
      // Skipped entries keep their numbers: if only entries 1 and 3 have a first tone, the lines
      // read 1 and 3, matching the numbers in the call lines.
      if (!hasFirstTone(e)) continue;
      std::string line = Printf("%-3d", i + 1);
      line += radio.lcdType != 0 ? Printf(" %-12s ", e.tag.c_str()) : "------------";
      for (int t = 0; t < 2; ++t)
        line += IsToneDigit(e.code[t]) ? Printf("   %c:%6.1f  ", e.code[t], ToneHz(freq, e.code[t]))
                                       : "   --------  ";
      line += Printf("%-3s", PickText(kSelected, e.selected).c_str());
      lines.push_back(std::move(line));
    }
    lines.emplace_back();
  }
  AddRows<TwoToneOptions>(lines, kEncodeTimingRows, options);
  // A call names an entry by its number in the list above, so these lines appear only together
  // with that list.
  if (anyTone)
    for (int k = 0; k < 5; ++k)
      lines.push_back(SignalItemLine(
          Printf("Call %d", k + 1),
          Printf("ENC NO.%d", CallEncodeNumber(encodes, options.common1.callEncode[k]))));
  return lines;
}

}  // namespace report
