/*
 * Builds the text of the channel pages: which group and position a page starts at, the column
 * header, and one fixed-width line per channel. FindChannelPage uses the same counting rule and
 * page size as CPrintReport::CountPages, so page numbers and page total agree. ChannelLine joins
 * fields of fixed width, with small helpers for those that depend on several values, and its
 * columns must match the header chosen by ChannelColumnHeader for the same radio. A change to a
 * field's width therefore needs the same change in the headers.
 */
#include "report/ChannelPageLines.h"

#include <span>

#include "model/ChannelTable.h"
#include "model/DisplayTexts.h"
#include "model/NonStdCtcss.h"
#include "model/NonStdDcs.h"
#include "model/OtarAccessors.h"
#include "report/CPrintReport.h"
#include "report/ReportColumns.h"

namespace report {

namespace {

using Texts = std::span<const char* const>;

// The stored channel values index these lists directly through Pick, so the order of a list's
// entries is part of its meaning.
constexpr auto kFlag = VocabSpan(VocabClearSet);
constexpr auto kBandwidth = VocabSpan(VocabChBandwidth);
constexpr auto kMode = VocabSpan(VocabChP25Mode);
constexpr auto kSquelchType = VocabSpan(VocabChSquelchType);
constexpr auto kRxMonitor = VocabSpan(VocabChRxMonitor);
constexpr auto kEncryption = VocabSpan(VocabChEncryption);
constexpr auto kPowerHigh = VocabSpan(VocabChPowerHigh);
constexpr auto kMobilePowerLow = VocabSpan(VocabChPowerLowMobile);
constexpr auto kHandheldPowerLow = VocabSpan(VocabChPowerLowHandheld);
constexpr auto kScan = VocabSpan(VocabChScan);
constexpr auto kLockOut = VocabSpan(VocabChLockOut);
constexpr auto kFlatAf = VocabSpan(VocabChFlatAf);
constexpr auto kStTable = VocabSpan(VocabChToneTable);

// A value outside its list (a damaged image) prints blanks in its field.
const char* Pick(Texts texts, int value) {
  if (value < 0 || value >= int(texts.size())) return "";
  return texts[std::size_t(value)];
}
// Any value other than 0 counts as set, so a flag never falls outside its list.
const char* Flag(int value) { return Pick(kFlag, value != 0 ? 1 : 0); }

// The column headers stand over the fields of each variant; the lines are
// printed as they stand, trailing blanks included.
constexpr const char* kHeaderDeveloperHandheld[] = {
    "                                                    R X       T X    P25Encrption             "
    "            A               S I G  CLK       F        ",
    "                                                  M        M M       P       S                "
    " Pwr        U         L         T  SFT L   C L  E    M",
    "    P W                                           o      S O o       a       ei               "
    "  Sv        T  T    A oO        o      C E m A  xM T o",
    "    r /                    FREQUENCY       Global d      Q N d       g       tn  SUB AUDIO    "
    " R T Pwr   SOS O    N cu        n  T R H m p TA tI B n",
    "Chn i N       TAG         Receive  Transmit TGID  e  NAC L I e  NAC  e  Code tg  Dec     Enc  "
    " X X H L   C C T SQ I kt  Type  e  X X K p d  F  C L i",
};
// Two adjacent literals join into one header line, and the comma ends it, so each table holds five
// lines. The mobile tables lack the columns for receive and transmit power saving and for auto
// scan, which ChannelLine adds for handhelds alone.
constexpr const char* kHeaderDeveloperMobile[] = {
    "                                                    R X       T X    P25Encrption             "
    "                      S I G  CLK       F        ",
    "                                                  M        M M       P       S                "
    "                L         T  SFT L   C L  E    M",
    "    P W                                           o      S O o       a       ei               "
    "         T    A oO        o      C E m A  xM T o",
    "    r /                    FREQUENCY       Global d      Q N d       g       tn  SUB AUDIO    "
    " Pwr   S O    N cu        n  T R H m p TA tI B n",
    "Chn i N       TAG         Receive  Transmit TGID  e  NAC L I e  NAC  e  Code tg  Dec     Enc  "
    " H L   C T SQ I kt  Type  e  X X K p d  F  C L i",
};
// The tables without the developer columns are three characters narrower near the end, where
// ChannelLine leaves out the extMic field.
constexpr const char* kHeaderHandheld[] = {
    "                                                   R X        T X    P25Encrption             "
    "            A               S I G  CLK       F     ",
    "                                                  M        M M       P       S                "
    " Pwr        U         L         T  SFT L   C L    M",
    "    P W                                           o      S O o       a       ei               "
    "  Sv        T  T    A oO        o      C E m A  T o",
    "    r /                    FREQUENCY       Global d      Q N d       g       tn  SUB AUDIO    "
    " R T Pwr   SOS O    N cu        n  T R H m p TA B n",
    "Chn i N       TAG         Receive  Transmit TGID  e  NAC L I e  NAC  e  Code tg  Dec     Enc  "
    " X X H L   C C T SQ I kt  Type  e  X X K p d  F L i",
};
constexpr const char* kHeaderMobile[] = {
    "                                                    R X       T X    P25Encrption             "
    "                      S I G  CLK       F     ",
    "                                                  M        M M       P       S                "
    "                L         T  SFT L   C L    M",
    "    P W                                           o      S O o       a       ei               "
    "         T    A oO        o      C E m A  T o",
    "    r /                    FREQUENCY       Global d      Q N d       g       tn  SUB AUDIO    "
    " Pwr   S O    N cu        n  T R H m p TA B n",
    "Chn i N       TAG         Receive  Transmit TGID  e  NAC L I e  NAC  e  Code tg  Dec     Enc  "
    " H L   C T SQ I kt  Type  e  X X K p d  F L i",
};

// Indexes below these two limits name standard tones or codes; from the limit on they name the
// user's own entries, counted from 0.
constexpr int kStdCtcss = 50;
constexpr int kStdDcs = 106;

// A user tone is the entry the channel names, as the channel grid shows
// it; a handheld's DCS entries are its own codes. An index past the four
// entries names none.
std::string SubAudio(int kind, int ctcss, int dcs, bool handheld, const NonStdDcs& userDcs,
                     const NonStdCtcss& userCtcss) {
  // A missing text becomes an empty string, since a null pointer must not reach a %s format.
  const auto name = [](VocabId v, int i) {
    const char* text = VocabText(v, i);
    return text ? text : "";
  };
  if (kind == 1) {
    if (ctcss < kStdCtcss) return Printf("C-%-6s", name(VocabCtcssTones, ctcss));
    // Index 52 gives n = 2, the third user tone. Past the user entries the "C-" stays and the rest
    // is blank, so the field still takes eight characters.
    const int n = ctcss - kStdCtcss;
    return Printf("C-%-6s", n < NonStdCtcss::kCount ? userCtcss.tones[n].c_str() : "");
  }
  if (kind == 2) {
    if (dcs < kStdDcs) return Printf("D-%-6s", name(VocabDcsCodes, dcs));
    // Index 106 gives n = 0, the first user entry.
    const int n = dcs - kStdDcs;
    if (n >= NonStdDcs::kCount) return Printf("D-%-6s", "");
    const NonStdDcs::Entry& e = userDcs.entries[n];
    return Printf("D-%-6s", (handheld ? e.handheldCode : e.code).c_str());
  }
  return Printf("%-8s", "------");
}

std::string Sln(const ChannelData& c, const std::uint8_t* img, int idFormat) {
  // The slot is checked before the image is read, and a missing image, a slot outside 0 to 15 and
  // a stored 0 all print as dashes.
  const unsigned sln = img && c.keySlot >= 0 && c.keySlot < 16 ? fgetSln(img, c.keySlot) : 0;
  if (sln == 0) return "----- ";
  // Both formats fill six characters, like the dashes: 255 prints as "  255 " in decimal and as "
  // 00FF " in hexadecimal.
  return Printf(idFormat == 1 ? "%5d " : " %04X ", sln);
}

// Every path gives 35 characters as long as the texts fit their fields, so the sub-audio columns
// that follow stay in place. Blanks replace the fields of a direction whose mode is 0.
std::string P25Block(const ChannelData& c, const std::uint8_t* img, int idFormat) {
  std::string tgid, rxNac, txNac;
  c.GetTgidText(tgid);
  c.GetRxNacText(rxNac);
  c.GetTxNacText(txNac);
  const char* rxMode = Pick(kMode, c.p25RxMode);
  const char* txMode = Pick(kMode, c.p25TxMode);
  // With both modes 0 the talk group and paging are left blank too, even if the channel holds
  // values for them. The widths 6 + 2 + 9 + 3 + 15 make the same 35.
  if (c.p25RxMode == 0 && c.p25TxMode == 0)
    return Printf("%6s%-2s%9s%-3s%15s", "", rxMode, "", txMode, "");
  std::string block = Printf("%-6s%-2s", tgid.c_str(), rxMode);
  if (c.p25RxMode != 0)
    block += Printf("%-5s%-2s%-2s", rxNac.c_str(), Pick(kSquelchType, c.p25Squelch),
                    Pick(kRxMonitor, c.p25Monitor));
  else
    block += std::string(9, ' ');
  block += Printf("%-3s", txMode);
  block += c.p25TxMode != 0 ? Printf("%-5s", txNac.c_str()) : std::string(5, ' ');
  block += Printf("%-2s", c.p25Paging == 0 ? "-" : std::to_string(c.p25Paging).c_str());
  if (c.p25TxMode != 0)
    block += Sln(c, img, idFormat) + Printf("%-2s", Pick(kEncryption, c.encryption));
  else
    block += std::string(8, ' ');
  return block;
}

std::string Squelch(int level) {
  // Only the low four bits count, as a sign and a size: 3 prints "+3", 11 prints "-3" and 8 prints
  // "-0".
  const int v = level & 0xF;
  if (v == 0) return Printf("%-3d", 0);
  if (v < 8) return Printf("+%-2d", v);
  return Printf("-%-2d", v - 8);
}

std::string SignalNumber(int type, int number) {
  if (number == 0) return Printf("%-3s", "-");
  // For type 3 the number 10 prints as 0, while a stored 0 has already printed as "-", so the two
  // stay distinct.
  return Printf("%-3d", type == 3 && number == 10 ? 0 : number);
}

const char* SignalType(int type) {
  switch (type) {
    case 3:
      return "Page";
    case 2:
      return "Signal";
    case 1:
      return "Option";
    default:
      return "------";
  }
}

}  // namespace

// Walks the groups and adds up their pages until the asked page is reached. With 70 printable
// channels in group 0 and 10 in group 1, pages 6 and 7 belong to group 0 and page 8 to group 1.
// Page numbers are expected from 6 on, because the fixed pages come first; a page past the last
// group returns the default place.
ChannelPagePlace FindChannelPage(const ChannelTable& table, int page) {
  ChannelPagePlace place;
  int last = CPrintReport::kFixedPages;
  for (int g = 0; g < CPrintReport::kPrintedGroups; ++g) {
    const int n = CPrintReport::PrintableChannels(table, g);
    const int pages = (n + CPrintReport::kChannelsPerPage - 1) / CPrintReport::kChannelsPerPage;
    last += pages;
    // An empty group adds no pages, so last does not move and the search goes on.
    if (page > last) continue;
    place.group = g;
    place.lastPageOfGroup = last;
    // The page's index within its group, from 0. In the example page 7 gives 7 - (7 - 2) - 1 = 1.
    const int k = page - (last - pages) - 1;
    if (k > 0) {
      // The first position at which the count of printable channels
      // passes 64 k.
      const int start = table.GroupStart(g);
      int count = 0;
      for (int p = 0; p < table.groupCounts[g] && start + p < kChannelRecords; ++p) {
        if (CPrintReport::IsPrintable(table.records[start + p])) ++count;
        // For k = 1 this is first true at the 65th printable channel. The position also counts the
        // unprintable records before it, so it can be larger than 64.
        if (count > CPrintReport::kChannelsPerPage * k) {
          place.firstPosition = p;
          break;
        }
      }
    }
    return place;
  }
  return place;
}

// The header lines are copied and a rule is added below, its length taken from the last header
// line.
std::vector<std::string> ChannelColumnHeader(const ChannelPageRadio& radio) {
  const Texts lines =
      radio.developer
          ? (radio.Handheld() ? Texts(kHeaderDeveloperHandheld) : Texts(kHeaderDeveloperMobile))
          : (radio.Handheld() ? Texts(kHeaderHandheld) : Texts(kHeaderMobile));
  std::vector<std::string> header(lines.begin(), lines.end());
  // The rule stops five characters short of the header.
  header.push_back(std::string(header.back().size() - 5, '-'));
  return header;
}

// The index is the record's place in the whole table, and group must be the one that contains it,
// since the priority mark is worked out from the group's start. Format widths pad but do not cut,
// so a text longer than its field pushes the later columns to the right.
std::string ChannelLine(const ChannelTable& table, int index, int group,
                        const ChannelPageRadio& radio, const NonStdDcs& dcs,
                        const NonStdCtcss& ctcss) {
  const ChannelData& c = table.records[index];
  const bool handheld = radio.Handheld();
  // Priority is stored as a position within the group, from 1. With a group start of 100, record
  // 104 prints as channel 105 and gets the "P" when the group's priority is 5.
  const int position = index - table.GroupStart(group) + 1;
  std::string line = Printf("%-4d", index + 1);
  line += Printf("%-2s", table.priority[group] == position ? "P" : "-");
  line += Printf("%-3s", Pick(kBandwidth, c.bandwidth));
  line += Printf("%-15s", radio.lcdType == 1 ? c.tag.c_str() : "---------");
  // Frequencies are stored as whole numbers of 0.00001 of the printed unit: 15512500 prints as
  // 155.12500 and one blank.
  line += Printf("%-10.5f", c.rxFreq / 100000.0);
  // The placeholder is ten characters wide, like the number it replaces.
  line += c.txOff ? std::string("---.----- ") : Printf("%-10.5f", c.txFreq / 100000.0);
  line += P25Block(c, radio.img, table.idDisplayFormat);
  line += SubAudio(c.rxToneKind, c.rxCtcss, c.rxDcs, handheld, dcs, ctcss);
  line += SubAudio(c.txToneKind, c.txCtcss, c.txDcs, handheld, dcs, ctcss);
  if (handheld) line += Printf("%-2s%-2s", Flag(c.rxPowerSave), Flag(c.txPowerSave));
  line +=
      Printf("%-2s%-4s", Pick(kPowerHigh, c.powerSelect),
             Pick(handheld ? Texts(kHandheldPowerLow) : Texts(kMobilePowerLow), c.lowPowerLevel));
  // The scan value is in the high four bits of flags: 0x10 picks entry 1.
  line += Printf("%-2s", Pick(kScan, (c.flags >> 4) & 0xF));
  if (handheld) line += Printf("%-2s", Flag(c.autoScan));
  line += Printf("%-2s", Flag(c.tot));
  line += Squelch(c.squelchLevel);
  line += Printf("%-2s%-3s", Flag(c.dtmfAni), Pick(kLockOut, c.lockOut));
  line += Printf("%-7s", SignalType(c.signalType));
  line += SignalNumber(c.signalType, c.signalNumber);
  line += Printf("%-2s%-2s", Flag(c.txClockShift), Flag(c.rxClockShift));
  line += Printf("%-2s%-2s%-2s", Flag(c.lchk), Flag(c.emphasis), Flag(c.compander));
  // The developer line puts extMic between the flat audio and tone table fields, in the order of
  // its header.
  if (radio.developer)
    line += Printf("%-3s%-3s%-2s", Pick(kFlatAf, c.flatAudio), Flag(c.extMic),
                   Pick(kStTable, c.toneTable));
  else
    line += Printf("%-3s%-2s", Pick(kFlatAf, c.flatAudio), Pick(kStTable, c.toneTable));
  line += Printf("%-2s", Flag(c.aniMonitor));
  return line;
}

}  // namespace report
