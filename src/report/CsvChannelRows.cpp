/*
 * Formats channel records as the cells of export rows, and makes the header row and the group line
 * that go above them. A constant table pairs a column label with the function that formats its
 * cell. Header and row both walk that table in order and apply the same visibility test, so their
 * columns line up as long as both are given the same kind. Cell functions take their channel data
 * from the cell they are handed, and nothing is kept between calls. Sub-audio cells share one
 * function that splits a tone index into standard and user-defined tones.
 */
#include "report/CsvChannelRows.h"

#include "model/ChannelTable.h"
#include "model/DisplayTexts.h"
#include "model/NonStdCtcss.h"
#include "model/NonStdDcs.h"
#include "report/CsvValues.h"

namespace report {
namespace {

// First index that means a user-defined tone: 0 to 49 go to the CTCSS list, 50 is user-defined
// entry 0. The DCS limit below works the same way with 106.
constexpr int kStdCtcss = 50;
constexpr int kStdDcs = 106;

// Pads the name to six, so with a two-character prefix the text is eight wide, like the dashes
// printed for no tone.
std::string Mark(const std::string& prefix, const std::string& name) {
  return Printf("%s%-6s", prefix.c_str(), name.c_str());
}

using Cell = CsvChannelCell;
// All must stay the default of a column, as Shown lets through whatever is not Handheld or
// Developer.
enum class Only { All, Handheld, Developer };

// The cell is a plain function pointer, so a lambda in the table must not capture; whatever it
// needs has to come in through the Cell. A column that leaves out the last member is shown on
// every radio.
struct ChannelColumn {
  const char* label;
  std::string (*cell)(const Cell&);
  Only only = Only::All;
};

// Units are 1/100000 of the printed value: 15500000 gives "155.00000 ". The width of ten matches
// the dashes of a channel with transmit off.
std::string Freq(int units) { return Printf("%-10.5f", units / 100000.0); }

// One number holds both signs: 1 to 7 print as plus steps, larger values as minus steps counted
// from 8. So 3 gives "+3 " and 10 gives "-2 ".
std::string Squelch(int v) {
  if (v == 0) return Printf("%-3d", 0);
  if (v >= 1 && v <= 7) return Printf("+%-2d", v);
  return Printf("-%-2d", v - 8);
}

// Without a sub-band unit the setting is not shown at all. A mobile below version 130 prints it as
// a flag; a mobile from 130 on, and a handheld of any version, print it from the word list.
std::string Encryption(const Cell& c) {
  if (c.kind.subBandUnit == 0) return "-";
  if (!c.kind.handheld && c.kind.versionNumber < 130) return Flag(c.channel.encryption);
  return Vocab(VocabChEncryption, c.channel.encryption);
}

// Zero means no number. Under type 3 the stored 10 prints as "0", while under another type it
// stays "10".
std::string SignalNumber(const ChannelData& ch) {
  if (ch.signalNumber == 0) return "-";
  return Printf("%d", ch.signalType == 3 && ch.signalNumber == 10 ? 0 : ch.signalNumber);
}

// Labels are the export's own; cells follow the order of the labels.
constexpr ChannelColumn kColumns[] = {
    {"Chn", [](const Cell& c) { return Printf("%d", c.index + 1); }},
    {"Pri",
     [](const Cell& c) {
       // The priority is stored as a 1-based place within the group, not as a record index. With a
       // group starting at record 100, record 104 has place 5 and gets "P" when the stored
       // priority is 5.
       const int position = c.index - c.table.GroupStart(c.group) + 1;
       return std::string(c.table.priority[c.group] == position ? "P" : "-");
     }},
    {"W/N", [](const Cell& c) { return Vocab(VocabChBandwidth, c.channel.bandwidth); }},
    {"TAG",
     [](const Cell& c) { return c.kind.lcd ? c.channel.tag : Printf("%-15s", "---------"); }},
    {"FREQUENCY Receive", [](const Cell& c) { return Freq(c.channel.rxFreq); }},
    {"FREQUENCY Transmit",
     [](const Cell& c) {
       // The dashes end in a space to keep the width of ten that Freq gives.
       return c.channel.txOff ? std::string("---.----- ") : Freq(c.channel.txFreq);
     }},
    {"Global TGID",
     [](const Cell& c) {
       std::string t;
       c.channel.GetTgidText(t);
       return t;
     }},
    {"RX Mode", [](const Cell& c) { return Vocab(VocabChP25Mode, c.channel.p25RxMode); }},
    {"RX NAC",
     [](const Cell& c) {
       std::string t;
       c.channel.GetRxNacText(t);
       return t;
     }},
    {"SQL", [](const Cell& c) { return Vocab(VocabChSquelchType, c.channel.p25Squelch); }},
    {"RX Monitor", [](const Cell& c) { return Vocab(VocabChRxMonitor, c.channel.p25Monitor); }},
    {"TX Mode", [](const Cell& c) { return Vocab(VocabChP25Mode, c.channel.p25TxMode); }},
    {"TX NAC",
     [](const Cell& c) {
       std::string t;
       c.channel.GetTxNacText(t);
       return t;
     }},
    {"P25 Paging",
     [](const Cell& c) {
       return c.channel.p25Paging == 0 ? std::string("-")
                                       : Vocab(VocabChP25Paging, c.channel.p25Paging);
     }},
    {"SUB AUDIO Dec",
     [](const Cell& c) {
       const ChannelData& ch = c.channel;
       // Kind 2 reads the DCS index and anything else the CTCSS index; for kind 0 the index passed
       // along is ignored.
       return CsvSubAudioText(ch.rxToneKind, ch.rxToneKind == 2 ? ch.rxDcs : ch.rxCtcss, c);
     }},
    {"SUB AUDIO Enc",
     [](const Cell& c) {
       const ChannelData& ch = c.channel;
       return CsvSubAudioText(ch.txToneKind, ch.txToneKind == 2 ? ch.txDcs : ch.txCtcss, c);
     }},
    {"Power Save RX", [](const Cell& c) { return Flag(c.channel.rxPowerSave); }, Only::Handheld},
    {"Power Save TX", [](const Cell& c) { return Flag(c.channel.txPowerSave); }, Only::Handheld},
    {"Power H",
     [](const Cell& c) {
       return Printf("%-2s", Vocab(VocabChPowerHigh, c.channel.powerSelect).c_str());
     }},
    {"Power L",
     [](const Cell& c) {
       // Handheld and mobile name the same stored level from different lists, so the list has to
       // follow the radio kind.
       const VocabId low = c.kind.handheld ? VocabChPowerLowHandheld : VocabChPowerLowMobile;
       return Printf("%-4s", Vocab(low, c.channel.lowPowerLevel).c_str());
     }},
    {"SC", [](const Cell& c) { return Vocab(VocabChScan, (c.channel.flags >> 4) & 0xF); }},
    {"Auto Scan", [](const Cell& c) { return Flag(c.channel.autoScan); }, Only::Handheld},
    {"TOT", [](const Cell& c) { return Flag(c.channel.tot); }},
    {"SQ", [](const Cell& c) { return Squelch(c.channel.squelchLevel & 0xF); }},
    {"DTMF ANI", [](const Cell& c) { return Flag(c.channel.dtmfAni); }},
    {"Encr", Encryption},
    {"Lock Out", [](const Cell& c) { return Vocab(VocabChLockOut, c.channel.lockOut); }},
    {"Signalling Type",
     [](const Cell& c) {
       // Only types 1 to 4 are looked up; 0 and values outside the range print six dashes.
       const int t = c.channel.signalType;
       return t >= 1 && t <= 4 ? Vocab(VocabChSignallingType, t) : std::string("------");
     }},
    {"Signalling No", [](const Cell& c) { return SignalNumber(c.channel); }},
    {"Clock Shift TX", [](const Cell& c) { return Flag(c.channel.txClockShift); }},
    {"Clock Shift RX", [](const Cell& c) { return Flag(c.channel.rxClockShift); }},
    {"RX LCHK", [](const Cell& c) { return Flag(c.channel.lchk); }},
    {"Emp", [](const Cell& c) { return Flag(c.channel.emphasis); }},
    {"Cmpd", [](const Cell& c) { return Flag(c.channel.compander); }},
    {"Flat AF", [](const Cell& c) { return Vocab(VocabChFlatAf, c.channel.flatAudio); }},
    {"Ext MIC", [](const Cell& c) { return Flag(c.channel.extMic); }, Only::Developer},
    {"ST TBL",
     [](const Cell& c) {
       const ChannelData& ch = c.channel;
       // The tone table is shown only when both directions have a tone; a channel with receive
       // tone alone prints "-".
       return ch.rxToneKind != 0 && ch.txToneKind != 0 ? Vocab(VocabChToneTable, ch.toneTable)
                                                       : std::string("-");
     }},
    {"ANI Moni", [](const Cell& c) { return Flag(c.channel.aniMonitor); }},
};

// Both the header and the row ask here, so a new condition belongs in this function and not in
// either loop.
bool Shown(const ChannelColumn& column, const CsvChannelKind& kind) {
  switch (column.only) {
    case Only::Handheld:
      return kind.handheld;
    case Only::Developer:
      return kind.developer;
    default:
      return true;
  }
}

}  // namespace

std::vector<std::string> CsvChannelHeader(const CsvChannelKind& kind) {
  std::vector<std::string> row;
  for (const auto& column : kColumns)
    if (Shown(column, kind)) row.emplace_back(column.label);
  return row;
}

// Must be given the kind the header was built from, otherwise cells slide under the wrong labels.
std::vector<std::string> CsvChannelRow(const CsvChannelCell& cell) {
  std::vector<std::string> row;
  for (const auto& column : kColumns)
    if (Shown(column, cell.kind)) row.push_back(column.cell(cell));
  return row;
}

// The group is 0-based and indexes the table unchecked, so the caller keeps it in range. Group 0
// prints as "GROUP 1", and a scan mode of 4 or more leaves its place empty.
std::string CsvGroupLine(const ChannelTable& table, int group) {
  static constexpr auto kScanModes = VocabSpan(VocabGroupScanModes);
  const int mode = table.groupScanMode[group];
  return Printf("GROUP %d:  %s  %s ", group + 1, table.groupTags[group].c_str(),
                mode < 4 ? kScanModes[mode] : "");
}

// A channel refers to a user-defined tone by its place among the four, as
// the channel grid and the tone picker read the index; an index past them
// names no tone.
std::string CsvSubAudioText(int kind, int index, const CsvChannelCell& cell) {
  if (kind == 1) {
    if (index >= 0 && index < kStdCtcss) return Mark("C-", Vocab(VocabCtcssTones, index));
    // Index 52 becomes user-defined entry 2. An index outside both ranges keeps the "C-" with six
    // blanks after it.
    const int n = index - kStdCtcss;
    return Mark("C-", n >= 0 && n < NonStdCtcss::kCount ? cell.ctcss.tones[n] : std::string());
  }
  if (kind == 2) {
    if (index >= 0 && index < kStdDcs) return Mark("D-", Vocab(VocabDcsCodes, index));
    const int n = index - kStdDcs;
    // Checked before the entry is bound below, since a reference past the array must not be
    // formed. Index 107 gives n = 1.
    if (n < 0 || n >= NonStdDcs::kCount) return Mark("D-", "");
    // A handheld's channels use its own codes, as its grid shows them.
    const NonStdDcs::Entry& e = cell.dcs.entries[n];
    return Mark("D-", cell.kind.handheld ? e.handheldCode : e.code);
  }
  // Any kind other than 1 or 2 ends here.
  return Printf("%-8s", "------");
}

}  // namespace report
