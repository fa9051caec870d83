/*
 * Puts cell text on the clipboard and pastes text into the selected rows of one column.
 * PasteToSelection makes each row current in turn and calls PasteCell, which takes its target from
 * the grid's column and the table's currentChannelIndex, checks the text by the rules of that
 * column, changes the channel record and refreshes the cell. A channel number pasted into the
 * channel column instead copies that whole channel through CopyVisibleColumns, limited mostly to
 * the groups switched on in ItemVisible. The status value carries the user's answer to the copy
 * question from row to row.
 */
#include "channel/ChannelClipboard.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

#include "Inc/CharFilter.h"
#include "channel/CKM31View.h"
#include "dialogs/400_channel.h"
#include "model/ChannelColumns.h"
#include "model/ChannelTable.h"
#include "model/Codecs.h"
#include "model/DisplayTexts.h"
#include "model/KeyAccessors.h"
#include "model/ModelGlobals.h"
#include "model/OptionState.h"
#include "model/OtarAccessors.h"
#include "model/ProductAdaptation.h"
#include "model/RadioSetup.h"
#include "model/ShellGlobals.h"
#include "platform/Host.h"

namespace {

ChannelTable* Table() { return TheChannelTable; }
int Lcd() { return CurrentRadioSetup().lcdType; }

std::string Format(const char* format, int v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}

// Position of text in vocabulary v, -1 when absent.
int VocabMatch(VocabId v, const std::string& text) {
  for (int i = 0; i < VocabSize(v); ++i)
    if (text == VocabText(v, i)) return i;
  return -1;
}
}  // namespace

ChannelClipboard::ChannelClipboard(CKM31View& view) : view_(view) {}

void ChannelClipboard::CopyToClipboard(const std::string& text) {
  // A lone space is replaced by "v", the text PasteCell takes as a set check mark.
  SetClipboardText(text == " " ? "v" : text);
}

std::string ChannelClipboard::ReadClipboardText() { return GetClipboardText(); }

void ChannelClipboard::PasteToSelection(const std::string& text) {
  CKmwinGrid& grid = view_.Grid();
  if (!Table() || grid.GetRows() <= CKM31View::kFixedRows) return;
  // A selection can be dragged either way, so the ends are sorted first and the heading rows cut
  // off. Only the leftmost selected column receives the text.
  const long top = std::max<long>(CKM31View::kFixedRows, std::min(grid.GetRow(), grid.GetRowSel()));
  const long bottom = std::min(grid.GetRows() - 1, std::max(grid.GetRow(), grid.GetRowSel()));
  const long col = std::min(grid.GetCol(), grid.GetColSel());
  grid.SetCol(col);
  int status = 0;
  // A row that refuses the text keeps its value, without a message.
  for (long r = top; r <= bottom; ++r) {
    // The scroll position is put back after each row, so that stepping through the selection does
    // not move the view.
    const long topRow = grid.GetTopRow();
    grid.SetRedraw(false);
    grid.SetRow(r);
    PasteCell(text, status);
    grid.SetRedraw(true);
    grid.SetTopRow(topRow);
    // 9 means the user declined the channel copy. The question comes before the first copy, so
    // nothing has changed and DataModified stays as it was.
    if (status == 9) return;
  }
  DataModified = 1;
}

bool ChannelClipboard::PasteCell(const std::string& text, int& status) {
  CKmwinGrid& grid = view_.Grid();
  ChannelTable* t = Table();
  const int ch = t->currentChannelIndex;
  const int c = static_cast<int>(grid.GetCol());
  if (ch < 0 || ch >= kChannelRecords) return false;
  ChannelData& d = t->records[ch];
  // An unused channel accepts only a paste into the channel column, which can fill it from another
  // channel.
  if (c != kColChn && !d.IsUsed()) return false;
  const bool dec = t->idDisplayFormat == 1;
  // Stores the text's position in the vocabulary; text that is not in it leaves the field
  // unchanged.
  auto match = [&](VocabId v, auto& field) {
    const int i = VocabMatch(v, text);
    if (i < 0) return false;
    field = static_cast<std::remove_reference_t<decltype(field)>>(i);
    return true;
  };
  // Backspace is refused even where FilterByMode lets it through. Empty text passes, so a column
  // that needs content has to test for that itself.
  auto allPass = [&](const std::string& s, FilterMode mode) {
    return std::all_of(s.begin(), s.end(), [mode](char x) {
      return FilterByMode(mode, static_cast<unsigned char>(x)) != 0 && x != '\b';
    });
  };
  bool ok = false;
  switch (c) {
    case kColChn: {
      // The test for a point keeps a frequency such as "146.520" from being taken as channel 146.
      // Copying a channel onto itself is refused too.
      const int n = std::atoi(text.c_str());
      if (n <= 0 || text.find('.') != std::string::npos || n > t->totalChannels ||
          n > kChannelRecords || n - 1 == ch)
        return false;
      // Asked once per paste: status 1 lets the remaining rows go through without another
      // question.
      if (status == 0) {
        if (MessageById2(IDS_ASK_CHANNEL_COPY, MB_YESNO, MB_ICONQUESTION, text, grid.GetText()) !=
            IDYES) {
          status = 9;
          return false;
        }
        status = 1;
      }
      CopyVisibleColumns(n - 1, ch);
      {
        // Quiet lasts only to the end of this block, so it is gone before the RefreshCell call at
        // the end.
        CKM31View::Quiet quiet(view_);
        const int from = view_.RowOfChannel(n - 1);
        if (from >= CKM31View::kFixedRows && from < grid.GetRows()) {
          view_.WriteRow(n - 1, from);
          view_.PaintRowState(n - 1, from);
        }
        view_.WriteRow(ch, view_.RowOfChannel(ch));
        // The group's priority may have moved to or from any row.
        for (long r = CKM31View::kFixedRows; r < grid.GetRows(); ++r)
          view_.WriteCell(view_.ChannelOfRow(r), static_cast<int>(r), kColPri);
      }
      ok = true;
      break;
    }
    case kColPri: {
      const int g = t->currentGroup;
      // PriorityToChannel counts channels from 1, with 0 taken as none, hence the ch + 1 here and
      // the old - 1 below.
      const int old = t->PriorityToChannel(g, t->priority[g]);
      if (text == "P")
        t->priority[g] = static_cast<std::uint8_t>(t->ChannelToPriority(g, ch + 1));
      else if (text == "-") {
        // Clears the priority only if this channel holds it; a "-" pasted on any other channel
        // changes nothing.
        if (old == ch + 1) t->priority[g] = 0;
      } else {
        return false;
      }
      const int now = t->PriorityToChannel(g, t->priority[g]);
      // A group has a single priority channel, so the channel that lost it must be redrawn as
      // well; the pasted one is refreshed at the end.
      if (now != old && old != 0) view_.RefreshCell(old - 1, view_.RowOfChannel(old - 1), kColPri);
      ok = true;
      break;
    }
    case kColBandwidth:
      ok = match(VocabChBandwidth, d.bandwidth);
      break;
    case kColTag: {
      // 14 allows for 12 characters and a 0xA0 at each end.
      if (Lcd() == 0 || text.size() > 14) return false;
      std::string tag = text;
      // A leading 0xA0 means the text is framed, so the first and last characters are dropped: six
      // characters with "BASE" inside the frame become "BASE".
      if (!tag.empty() && static_cast<unsigned char>(tag[0]) == 0xA0)
        tag = tag.size() >= 2 ? tag.substr(1, tag.size() - 2) : std::string();
      for (char x : tag)
        if (static_cast<unsigned char>(x) != 0xA0 &&
            FilterByMode(FilterMode::Printable, static_cast<unsigned char>(x)) == 0)
          return false;
      // The tag field holds 12 characters, as the in-place edit does.
      ok = t->SetCellText(ch, kColTag, tag.substr(0, 12));
      break;
    }
    case kColRxFreq:
      ok = text.size() <= 9 && allPass(text, FilterMode::Decimal) &&
           t->SetCellText(ch, kColRxFreq, text);
      break;
    case kColTxFreq:
      if (text == "---.-----") {
        d.txOff = 1;
        ok = true;
      } else if (text.size() <= 9 && allPass(text, FilterMode::Decimal)) {
        // The transmit-off mark is lifted before the text is set and put back if the text is
        // refused, so a bad paste does not switch transmitting on.
        const int off = d.txOff;
        d.txOff = 0;
        ok = t->SetCellText(ch, kColTxFreq, text);
        if (!ok) d.txOff = off;
      }
      break;
    case kColP25RxMode:
      // Pasting the receive mode sets the transmit mode as well; the transmit column below changes
      // only its own.
      if ((ok = match(VocabChP25Mode, d.p25RxMode))) d.p25TxMode = d.p25RxMode;
      // With both modes at 0 the channel has no use for encryption, so its type and key slot go
      // back to 0.
      if (ok && d.p25RxMode == 0 && d.p25TxMode == 0) d.encryption = d.keySlot = 0;
      break;
    case kColP25TxMode:
      ok = match(VocabChP25Mode, d.p25TxMode);
      if (ok && d.p25RxMode == 0 && d.p25TxMode == 0) d.encryption = d.keySlot = 0;
      break;
    case kColRxNac:
    case kColTxNac:
    case kColTgid: {
      const ChannelColumnInfo& info = ChannelColumnAt(c);
      // The length limit and the permitted digits both follow the display format, so text copied
      // in hex can be refused while the grid shows decimal.
      const std::size_t limit = dec ? info.decLimit : info.hexLimit;
      ok = !text.empty() && text.size() <= limit &&
           allPass(text, dec ? FilterMode::Digits : FilterMode::Hex) && t->SetCellText(ch, c, text);
      break;
    }
    case kColP25Squelch:
      ok = match(VocabChSquelchType, d.p25Squelch);
      break;
    case kColP25Monitor:
      ok = match(VocabChRxMonitor, d.p25Monitor);
      break;
    case kColStatusSymbol:
      ok = match(VocabChStatusSymbol, d.statusSymbol);
      break;
    case kColP25Paging:
      ok = match(VocabChP25Paging, d.p25Paging);
      break;
    case kColSln: {
      // The record holds the slot, not the number, so each slot is formatted as the grid would
      // show it and compared whole. Number 26 matches "   26" in decimal or "001A" in hex, but not
      // "26". Of equal slots the first wins, so "----" picks the first blank one.
      for (int slot = 0; slot < 16 && !ok; ++slot) {
        const unsigned sln = fgetSln(RadioImage, slot);
        std::string s = sln < 1 ? "----" : Format(dec ? "%5d" : "%04X", static_cast<int>(sln));
        if (s == text) {
          d.keySlot = slot;
          ok = true;
        }
      }
      break;
    }
    case kColEncType:
      ok = match(VocabChEncryption, d.encryption);
      break;
    case kColDecTone:
    case kColEncTone: {
      // The first two characters choose the kind and the rest, without trailing spaces, must be in
      // the standard vocabulary. A user tone is therefore refused, and the channel keeps its tone.
      if (text.size() < 2) return false;
      const std::string prefix = text.substr(0, 2);
      std::string value = text.substr(2);
      while (!value.empty() && value.back() == ' ') value.pop_back();
      const bool rx = c == kColDecTone;
      int& kind = rx ? d.rxToneKind : d.txToneKind;
      int& ctcss = rx ? d.rxCtcss : d.txCtcss;
      int& dcs = rx ? d.rxDcs : d.txDcs;
      int i = -1;
      if (prefix == "C-" && (i = VocabMatch(VocabCtcssTones, value)) >= 0) {
        kind = 1;
        ctcss = i;
      } else if (prefix == "D-" && (i = VocabMatch(VocabDcsCodes, value)) >= 0) {
        kind = 2;
        dcs = i;
      } else if (text == "-------" || text == "-----") {
        kind = 0;
        ctcss = 0;
      } else {
        return false;
      }
      // Both directions are recomputed, whichever side received the tone.
      d.ComputeRxAlignment(d.rxFreq);
      d.ComputeTxAlignment(d.txFreq);
      ok = true;
      break;
    }
    case kColPowerSelect:
      ok = match(VocabChPowerHigh, d.powerSelect);
      break;
    case kColLowPower:
      ok = match(GetProductType() == 0 ? VocabChPowerLowMobile : VocabChPowerLowHandheld,
                 d.lowPowerLevel);
      break;
    case kColScan: {
      int v = 0;
      // The scan setting sits in the upper four bits and the lower four are kept: flags 0x03 with
      // setting 1 become 0x13.
      if ((ok = match(VocabChScan, v))) d.flags = (d.flags & 0xF) | (v << 4);
      break;
    }
    case kColSquelch: {
      const long v = std::strtol(text.c_str(), nullptr, 10);
      // strtol also gives 0 for text that is no number, so zero counts only when written as the
      // grid or a user would write it.
      if (v == 0 && text != " 0" && text != "0") return false;
      if (v > 7 || v < -7) return false;
      // Negative levels are stored as 8 plus their size: -3 becomes 11, and 8 itself is never
      // produced.
      d.squelchLevel = static_cast<int>(v < 0 ? -v + 8 : v);
      ok = true;
      break;
    }
    case kColLockOut:
      ok = match(VocabChLockOut, d.lockOut);
      break;
    case kColSignalType:
      // Signalling type 2 excludes DTMF ANI, so the mark is cleared here and refused in the check
      // columns below.
      if ((ok = match(VocabChSignallingType, d.signalType)) && d.signalType == 2) d.dtmfAni = 0;
      break;
    case kColSignalNumber: {
      if (text == "-") {
        d.signalNumber = 0;
        ok = true;
        break;
      }
      long n = std::strtol(text.c_str(), nullptr, 10);
      if ((n == 0 && text != "0") || n < 0) return false;
      // The number's range follows the channel's signalling type: pages
      // 1-10 (10 shown as 0), signal codes 1-16.
      if (d.signalType == 3) {
        if (n > 10) return false;
        // On a pager channel "0" stands for page 10, while "-" above stores 0 for no number.
        if (n == 0) n = 10;
      } else if (n > (d.signalType == 2 ? 16 : 10)) {
        return false;
      }
      d.signalNumber = static_cast<int>(n);
      ok = true;
      break;
    }
    case kColFlatAudio:
      ok = match(VocabChFlatAf, d.flatAudio);
      break;
    case kColToneTable:
      ok = match(VocabChToneTable, d.toneTable);
      break;
    case kColP25Priority:
    case kColP25Lockout:
    case kColTxLcf:
    case kColTestMode:
    case kColRxClockShift:
      ok = true;
      break;
    default: {
      if (!IsCheckColumn(c) || (text != "-" && text != "v")) return false;
      const int v = text == "v" ? 1 : 0;
      if (c == kColDtmfAni && d.signalType == 2) return false;
      // Needs a DCS tone (kind 2) on at least one side.
      if (c == kColLchk && d.rxToneKind != 2 && d.txToneKind != 2) return false;
      ok = d.SetCheckValue(c, v);
      if (ok && c == kColSubBand) d.SetBandDefault(CurrentRadioSetup().band);
      break;
    }
  }
  if (!ok) return false;
  view_.RefreshCell(ch, view_.RowOfChannel(ch), c);
  return true;
}

// Both indexes count from 0. Fields of hidden groups keep the destination's values, apart from the
// lower flag bits.
void ChannelClipboard::CopyVisibleColumns(int s, int d) {
  ChannelTable* t = Table();
  if (!t || s < 0 || d < 0 || s >= kChannelRecords || d >= kChannelRecords) return;
  const ChannelData& from = t->records[s];
  ChannelData& to = t->records[d];
  auto on = [](int g) { return ItemVisible[g] != 0; };
  // Copied whatever is visible, except into channel 0, which keeps its own: 0x35 receiving from
  // 0x21 becomes 0x31.
  if (d != 0) to.flags = (to.flags & 0xF0) | (from.flags & 0x0F);
  if (on(kItemPri)) {
    const int g = t->currentGroup;
    const int sg = t->GroupOfChannel(s);
    // Whether the source has priority is judged in its own group, but the result is applied to the
    // group on display. The test against kGroups comes first because it guards the index into
    // priority.
    const bool sourceIsPriority =
        sg < kGroups && t->priority[sg] != 0 && t->PriorityToChannel(sg, t->priority[sg]) == s + 1;
    // A source that is not a priority channel makes the destination none;
    // another channel's priority stays.
    if (sourceIsPriority)
      t->priority[g] = static_cast<std::uint8_t>(t->ChannelToPriority(g, d + 1));
    else if (t->priority[g] != 0 && t->PriorityToChannel(g, t->priority[g]) == d + 1)
      t->priority[g] = 0;
  }
  if (on(kItemBandwidth)) to.bandwidth = from.bandwidth;
  if (on(kItemTag)) to.tag = from.tag;
  if (on(kItemFrequency)) {
    to.txClockShift = from.txClockShift;
    to.talkAround = from.talkAround;
    to.rxClockShift = from.rxClockShift;
    to.rxFreq = from.rxFreq;
    to.txFreq = from.txFreq;
    to.txOff = from.txOff;
    to.subBand = from.subBand;
    // The step rows and corrections belong to the frequencies: copied with them.
    to.rxStep = from.rxStep;
    to.txStep = from.txStep;
    to.rxCorrection = from.rxCorrection;
    to.txCorrection = from.txCorrection;
  }
  if (on(kItemSubAudio)) {
    to.rxToneKind = from.rxToneKind;
    to.txToneKind = from.txToneKind;
    to.rxCtcss = from.rxCtcss;
    to.txCtcss = from.txCtcss;
    to.rxDcs = from.rxDcs;
    to.txDcs = from.txDcs;
  }
  if (on(kItemPwrSave)) {
    to.rxPowerSave = from.rxPowerSave;
    to.txPowerSave = from.txPowerSave;
  }
  if (on(kItemPower)) {
    to.powerSelect = from.powerSelect;
    to.lowPowerLevel = from.lowPowerLevel;
  }
  // The counterpart of the lower bits copied above: here only the upper four move.
  if (on(kItemScan)) to.flags = (to.flags & 0x0F) | (from.flags & 0xF0);
  if (on(kItemTot)) to.tot = from.tot;
  if (on(kItemSquelch)) to.squelchLevel = from.squelchLevel;
  if (on(kItemAni)) to.dtmfAni = from.dtmfAni;
  if (on(kItemLockOut)) to.lockOut = from.lockOut;
  if (on(kItemSignalling)) {
    to.signalType = from.signalType;
    to.signalNumber = from.signalNumber;
  }
  // Repeats three fields of the frequency group, because this group can be visible while that one
  // is hidden.
  if (on(kItemClockShift)) {
    to.txClockShift = from.txClockShift;
    to.talkAround = from.talkAround;
    to.rxClockShift = from.rxClockShift;
  }
  if (on(kItemLchk)) to.lchk = from.lchk;
  if (on(kItemEmphasis)) to.emphasis = from.emphasis;
  if (on(kItemCompander)) to.compander = from.compander;
  if (on(kItemFlatAudio)) to.flatAudio = from.flatAudio;
  if (on(kItemExtMic)) to.extMic = from.extMic;
  if (on(kItemSubBand)) to.subBand = from.subBand;
  if (on(kItemToneTable)) to.toneTable = from.toneTable;
  if (on(kItemAniMonitor)) to.aniMonitor = from.aniMonitor;
  // One flag covers all the P25 fields. The key slot can be copied as it is, since both channels
  // refer to the same sixteen slots of the image.
  if (on(kItemP25)) {
    to.encryption = from.encryption;
    to.keySlot = from.keySlot;
    to.tgid = from.tgid;
    to.p25RxMode = from.p25RxMode;
    to.rxNac = from.rxNac;
    to.p25Squelch = from.p25Squelch;
    to.statusSymbol = from.statusSymbol;
    to.p25Monitor = from.p25Monitor;
    to.p25TxMode = from.p25TxMode;
    to.txNac = from.txNac;
    to.p25Paging = from.p25Paging;
    to.otarDisabled = from.otarDisabled;
  }
}
