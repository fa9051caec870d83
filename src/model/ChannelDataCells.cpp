#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/ChannelColumns.h"
#include "model/ChannelData.h"
#include "model/ChannelDataShared.h"
#include "model/ChannelTable.h"
#include "model/DisplayTexts.h"
#include "model/NonStdCtcss.h"
#include "model/NonStdDcs.h"
#include "model/OtarAccessors.h"
#include "model/RadioSetup.h"

using namespace channel_data_shared;

namespace {
int IdFormat() { return TheChannelTable ? TheChannelTable->idDisplayFormat : 0; }

std::string FormatId(const char* hexFormat, int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, IdFormat() == 1 ? "%d" : hexFormat, v);
  return buf;
}

// Reads an ID typed in the display format: leading digits of the base.
bool ParseId(const std::string& text, long lo, long hi, long& v) {
  const char* s = text.c_str();
  char* end = nullptr;
  errno = 0;
  long r = std::strtol(s, &end, IdFormat() == 1 ? 10 : 16);
  if (end == s) return false;
  v = r < lo ? lo : (r > hi ? hi : r);
  return true;
}

// Digits with at most one decimal point (',' or '.'), blanks around.
bool IsFrequencyText(const std::string& text) {
  std::size_t a = text.find_first_not_of(' ');
  std::size_t b = text.find_last_not_of(' ');
  if (a == std::string::npos) return false;
  int digits = 0, points = 0;
  for (std::size_t i = a; i <= b; ++i) {
    char c = text[i];
    if (c >= '0' && c <= '9')
      ++digits;
    else if (c == '.' || c == ',')
      ++points;
    else
      return false;
  }
  return digits > 0 && points <= 1;
}

}  // namespace

void ChannelData::GetRxNacText(std::string& text) const { text = FormatId("%03X", rxNac); }
void ChannelData::GetTxNacText(std::string& text) const { text = FormatId("%03X", txNac); }
void ChannelData::GetTgidText(std::string& text) const { text = FormatId("%04X", tgid); }

bool ChannelData::GetCellText(int column, std::string& text) const {
  if (!IsUsed()) return false;
  switch (column) {
    case kColTag:
      if (CurrentRadioSetup().lcdType == 0) return false;
      GetTagText(text);
      return true;
    case kColRxFreq:
      GetRxFreqText(text);
      return true;
    case kColTxFreq:
      GetTxFreqText(text);
      return true;
    case kColRxNac:
      GetRxNacText(text);
      return true;
    case kColTxNac:
      GetTxNacText(text);
      return true;
    case kColTgid:
      GetTgidText(text);
      return true;
    default:
      return false;
  }
}

namespace {
std::string Vocab(VocabId v, int value) {
  const char* t = VocabText(v, value);
  return t ? t : "";
}

std::string Number(int v) { return std::to_string(v); }

std::string ToneText(int kind, int ctcss, int dcs, const std::uint8_t* img) {
  const bool handheld = GetProductType() != 0;
  if (kind == 1) {
    if (ctcss < kStdCtcss) return "C-" + Vocab(VocabCtcssTones, ctcss);
    if (!handheld || !img || ctcss - kStdCtcss >= NonStdCtcss::kCount) return "";
    NonStdCtcss user;
    user.LoadFromImage(img);
    return "C-" + user.tones[ctcss - kStdCtcss];
  }
  if (kind == 2) {
    if (dcs < kStdDcs) return "D-" + Vocab(VocabDcsCodes, dcs);
    if (!img || dcs - kStdDcs >= NonStdDcs::kCount) return "D-";
    NonStdDcs user;
    user.LoadFromImage(img);
    const NonStdDcs::Entry& e = user.entries[dcs - kStdDcs];
    if (!handheld) return "D-" + e.code;
    std::string text = "D-" + e.handheldCode;
    if (e.mode == 1 && e.subCode != "000") text += "/" + e.subCode;
    return text;
  }
  return "-----";
}
}  // namespace

int ChannelData::GetCheckValue(int column) const {
  switch (column) {
    case kColOtar:
      return otarDisabled == 0 ? 1 : 0;
    case kColTxLcf:
      return txLcf;
    case kColRxPowerSave:
      return rxPowerSave;
    case kColTxPowerSave:
      return txPowerSave;
    case kColAutoScan:
      return autoScan;
    case kColTot:
      return tot;
    case kColDtmfAni:
      return dtmfAni;
    case kColTxClockShift:
      return txClockShift;
    case kColTalkAround:
      return talkAround;
    case kColRxClockShift:
      return rxClockShift;
    case kColLchk:
      return lchk;
    case kColEmphasis:
      return emphasis;
    case kColCompander:
      return compander;
    case kColExtMic:
      return extMic;
    case kColSubBand:
      return subBand != 0 ? 1 : 0;
    case kColAniMonitor:
      return aniMonitor;
    default:
      return 0;
  }
}

bool ChannelData::SetCheckValue(int column, int value) {
  value = value ? 1 : 0;
  switch (column) {
    case kColOtar:
      otarDisabled = value ? 0 : 1;
      return true;
    case kColTxLcf:
      txLcf = static_cast<std::uint8_t>(value);
      return true;
    case kColRxPowerSave:
      rxPowerSave = value;
      return true;
    case kColTxPowerSave:
      txPowerSave = value;
      return true;
    case kColAutoScan:
      autoScan = value;
      return true;
    case kColTot:
      tot = value;
      return true;
    case kColDtmfAni:
      dtmfAni = value;
      return true;
    case kColTxClockShift:
      txClockShift = value;
      return true;
    case kColTalkAround:
      talkAround = value;
      return true;
    case kColRxClockShift:
      rxClockShift = value;
      return true;
    case kColLchk:
      lchk = value;
      return true;
    case kColEmphasis:
      emphasis = value;
      return true;
    case kColCompander:
      compander = value;
      return true;
    case kColExtMic:
      extMic = value;
      return true;
    case kColSubBand:
      subBand = value;
      return true;
    case kColAniMonitor:
      aniMonitor = value;
      return true;
    default:
      return false;
  }
}

bool ChannelData::GetGridText(int column, std::string& text, const std::uint8_t* img) const {
  if (IsCheckColumn(column)) {
    text = GetCheckValue(column) > 0 ? " " : "-";
    return true;
  }
  char buf[32];
  switch (column) {
    case kColBandwidth:
      text = Vocab(VocabChBandwidth, bandwidth);
      return true;
    case kColTag:
      text = CurrentRadioSetup().lcdType == 0 ? std::string(12, ' ') : tag;
      text = "\xA0" + text + "\xA0";
      return true;
    case kColRxFreq:
      GetRxFreqText(text);
      return true;
    case kColTxFreq:
      if (txOff)
        text = "---.-----";
      else
        GetTxFreqText(text);
      return true;
    case kColP25RxMode:
      text = Vocab(VocabChP25Mode, p25RxMode);
      return true;
    case kColRxNac:
      GetRxNacText(text);
      return true;
    case kColP25Squelch:
      text = Vocab(VocabChSquelchType, p25Squelch);
      return true;
    case kColP25Monitor:
      text = Vocab(VocabChRxMonitor, p25Monitor);
      return true;
    case kColP25Priority:
      text = Vocab(VocabChP25Priority, p25Priority);
      return true;
    case kColP25TxMode:
      text = Vocab(VocabChP25Mode, p25TxMode);
      return true;
    case kColTxNac:
      GetTxNacText(text);
      return true;
    case kColStatusSymbol:
      text = Vocab(VocabChStatusSymbol, statusSymbol);
      return true;
    case kColTgid:
      GetTgidText(text);
      return true;
    case kColP25Paging:
      text = p25Paging == 0 ? "-" : Number(p25Paging);
      return true;
    case kColSln: {
      const unsigned sln = img && keySlot >= 0 && keySlot < 16 ? fgetSln(img, keySlot) : 0;
      if (sln < 1)
        text = "----";
      else {
        std::snprintf(buf, sizeof buf, IdFormat() == 1 ? "%5d" : "%04X", static_cast<int>(sln));
        text = buf;
      }
      return true;
    }
    case kColEncType:
      text = encryption == 0 ? "-" : Number(encryption);
      return true;
    case kColDecTone:
      text = ToneText(rxToneKind, rxCtcss, rxDcs, img);
      return true;
    case kColEncTone:
      text = ToneText(txToneKind, txCtcss, txDcs, img);
      return true;
    case kColPowerSelect:
      text = Vocab(VocabChPowerHigh, powerSelect);
      return true;
    case kColLowPower:
      text = Vocab(GetProductType() == 0 ? VocabChPowerLowMobile : VocabChPowerLowHandheld,
                   lowPowerLevel);
      return true;
    case kColScan:
      text = Vocab(VocabChScan, (flags >> 4) & 0xF);
      return true;
    case kColSquelch:
      text = Vocab(VocabChSquelchLevel, squelchLevel & 0xF);
      return true;
    case kColLockOut:
      text = Vocab(VocabChLockOut, lockOut);
      return true;
    case kColSignalType:
      text = Vocab(VocabChSignallingType, signalType);
      return true;
    case kColSignalNumber:
      if (signalNumber == 0)
        text = "-";
      else
        text = Number(signalType == 3 && signalNumber == 10 ? 0 : signalNumber);
      return true;
    case kColFlatAudio:
      text = Vocab(VocabChFlatAf, flatAudio);
      return true;
    case kColToneTable:
      text = rxToneKind == 0 && txToneKind == 0 ? "-" : Vocab(VocabChToneTable, toneTable);
      return true;
    default:
      return false;  // Chn and Pri belong to the table; 11 and 19 show nothing
  }
}

bool ChannelData::SetCellText(int column, const std::string& text) {
  DataModified = 1;
  long v = 0;
  switch (column) {
    case kColTag:
      if (CurrentRadioSetup().lcdType == 0) return false;
      tag = text;
      return true;
    case kColRxFreq:
    case kColTxFreq: {
      if (!IsFrequencyText(text) && !(column == kColTxFreq && text == "---.-----")) return false;
      const ChannelData before = *this;
      if (column == kColRxFreq)
        SetRxFreqFromText(text);
      else
        SetTxFreqFromText(text);
      return KeepStorableFrequencies(before);
    }
    case kColRxNac: {
      if (!ParseId(text, -0x7FFFFFFFL, 0x7FFFFFFFL, v)) return false;
      if (v == 0xF7F) v = kNacDefault;
      v = v < 0 ? 0 : (v > 0xFFF ? 0xFFF : v);
      rxNac = static_cast<int>(v);
      if (p25TxMode != 0) txNac = v == 0xF7E ? kNacDefault : rxNac;
      return true;
    }
    case kColTxNac:
      if (!ParseId(text, -0x7FFFFFFFL, 0x7FFFFFFFL, v)) return false;
      if (v == 0xF7E || v == 0xF7F) v = kNacDefault;
      txNac = static_cast<int>(v < 0 ? 0 : (v > 0xFFF ? 0xFFF : v));
      return true;
    case kColTgid:
      if (!ParseId(text, 0, 0xFFFF, v)) return false;
      tgid = static_cast<int>(v);
      return true;
    default:
      return false;
  }
}
