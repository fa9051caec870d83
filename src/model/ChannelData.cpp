/*
 * Converts one channel between its packed block and typed fields, and applies the grid's cell
 * actions to those fields. LoadFromBlock decodes a block and replaces values the set-up does not
 * allow; CellAction, PickTone and RemapDcs then edit the record and raise the global DataModified;
 * StoreToBlock normalises the record and packs it again. Loading leaves flags, encOption and
 * p25TestMode alone, so encOption has to be set before a load or store for the OTAR setting to
 * survive. Limits depend on shared state: the product type, the radio set-up, the option state and
 * the image.
 */
#include "model/ChannelData.h"

#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "model/AlignLineAccessors.h"
#include "model/ChannelBlock.h"
#include "model/ChannelColumns.h"
#include "model/ChannelDataShared.h"
#include "model/ChannelPicker.h"
#include "model/ChannelTable.h"
#include "model/Codecs.h"
#include "model/DtmfAccessors.h"
#include "model/KeyAccessors.h"
#include "model/OptionAccessors.h"
#include "model/OptionState.h"
#include "model/OptionUnitAccessors.h"
#include "model/OtarAccessors.h"
#include "model/RadioSetup.h"
#include "model/SetupAccessors.h"
#include "model/SubBandUnit.h"
#include "platform/Host.h"

// PickTone copies an entry straight into a NAC field. The values are not sorted (1598 follows
// 2503) and 2065 and 2291 occur twice, so a value does not lead back to one index. The closing 0
// at index 52 lies outside the range PickTone accepts.
const int CtcssNacTable[53] = {670,  693,  719,  744,  770,  797,  825,  854,  885,  915,  948,
                               974,  1000, 1035, 1072, 1109, 1148, 1188, 1230, 1273, 1318, 1365,
                               1413, 1462, 1514, 1567, 1622, 1679, 1738, 1799, 1862, 1928, 2035,
                               2065, 2107, 2181, 2257, 2291, 2336, 2418, 2503, 1598, 1655, 1713,
                               1773, 1835, 1899, 1966, 1995, 2065, 2291, 2541, 0};

namespace channel_data_shared {
// The block holds only whether a sub band is set. For product type 2 a set flag is replaced by the
// unit kind from the image; a clear flag stays 0, and without an image the flag is returned as it
// is.
int BlockSubBand(const std::uint8_t* b, const std::uint8_t* img) {
  int sub = static_cast<int>(fgetChSubBand(b));
  if (GetProductType() == 2 && sub && img) sub = static_cast<int>(fgetSubBandUnitKind(img));
  return sub;
}
}  // namespace channel_data_shared

using namespace channel_data_shared;

namespace {
constexpr int kDcsIndices = 110;

const int kDcsPartner[kStdDcs] = {
    7,  39, 78,  92,  8,  31,  72, 0,   4,  74, 67, 50, 52, 40, 82, 32, 99, 26, 105, 36, 63,  62,
    87, 35, 66,  51,  17, 101, 48, 81,  43, 5,  15, 47, 61, 23, 19, 65, 60, 1,  13,  84, 42,  30,
    77, 73, 102, 33,  28, 75,  11, 25,  12, 97, 68, 85, 79, 76, 86, 90, 38, 34, 21,  20, 103, 37,
    24, 10, 54,  100, 83, 38,  6,  45,  9,  49, 57, 44, 2,  56, 96, 29, 14, 70, 41,  55, 58,  22,
    98, 93, 59,  94,  3,  89,  91, 104, 80, 53, 88, 16, 69, 27, 46, 64, 95, 18};

// The option unit counts as the shared option state holds it: after a
// default file is opened it can differ from what the image says.
int OptionVariant() { return TheOptionState ? TheOptionState->unitVariant : 0; }
}  // namespace

// The fallback is built on the first call and lives until the program ends. A reference taken
// while TheRadioSetup is null keeps pointing at the fallback, so fetch it anew for each operation,
// as the methods here do.
const RadioSetup& CurrentRadioSetup() {
  static const RadioSetup fallback;
  return TheRadioSetup ? *TheRadioSetup : fallback;
}

// Index 0 gives 7 and 7 gives 0. An index outside the table comes back unchanged, which RemapDcs
// reads as nothing to do.
int DcsPartner(int index) { return (index >= 0 && index < kStdDcs) ? kDcsPartner[index] : index; }

bool IsSignalCodeDefined(int& number, const int defined[10]) {
  if (number > 10) {
    number = 0;
    return true;
  }
  // The lower bound must be tested first: 0 would otherwise read defined[-1]. Number 3 is looked
  // up at defined[2].
  return number >= 1 && defined[number - 1] != 0;
}

ChannelData::ChannelData() { SetDefaults(); }

// Sets every field, so an object can be reused without traces of its former channel. With flags at
// 0 the record counts as unused, and the cell edits refuse it until bit 0 is set.
void ChannelData::SetDefaults() {
  // In units of 10 Hz this is 160.1 MHz.
  rxFreq = txFreq = 16010000;
  txOff = rxPowerSave = txPowerSave = txToneKind = rxToneKind = 0;
  txCtcss = rxCtcss = txDcs = rxDcs = 0;
  powerSelect = 0;
  lowPowerLevel = 1;
  talkAround = txClockShift = rxClockShift = 0;
  tot = 1;
  lockOut = squelchLevel = encryption = dtmfAni = lchk = signalNumber = signalType = 0;
  flags = autoScan = 0;
  bandwidth = 1;
  reservedFlag6 = reservedFlag7 = 0;
  rxTune = rxVcv = txVcv = txPowerHigh = txPowerLow = maxDeviation = toneDeviation = 0;
  modBalance = rxCorrection = txCorrection = rxStep = txStep = 0;
  tag.assign(12, ' ');
  byte2Nibble = 0;
  emphasis = 1;
  compander = flatAudio = extMic = subBand = toneTable = aniMonitor = 0;
  p25TxMode = p25RxMode = 0;
  p25Priority = p25Squelch = txLcf = statusSymbol = p25Paging = p25Monitor = 0;
  p25TestMode = 0;
  rxNac = txNac = kNacDefault;
  tgid = byte43Nibble = keySlot = otarDisabled = encOption = 0;
}

void ChannelData::LoadFromBlock(const std::uint8_t* b, const std::uint8_t* img) {
  const RadioSetup& rs = CurrentRadioSetup();
  const int pt = GetProductType();

  rxStep = fgetChRxStep(b);
  txStep = fgetChTxStep(b);
  subBand = BlockSubBand(b, img);
  ReadFrequencies(b, img, rxFreq, txFreq);

  talkAround = fgetChTalkAround(b);
  txClockShift = fgetChTxClockShift(b);
  rxClockShift = fgetChRxClockShift(b);
  lchk = fgetChLchk(b);
  tot = fgetChTot(b);
  lockOut = fgetChLockOut(b);
  if (lockOut == 3) lockOut = 0;

  autoScan = fgetChAutoScan(b);
  txOff = fgetChTxOff(b);
  encryption = fgetChEncryption(b);
  bandwidth = fgetChBandwidth(b);
  powerSelect = fgetChPowerSelect(b);
  lowPowerLevel = fgetChLowPowerLevel(b);
  // Product type 0 has levels 0 and 1, the others 0 to 2; the low power cell cycles through the
  // same ranges.
  if ((pt == 0 && lowPowerLevel == 2) || lowPowerLevel > 2) lowPowerLevel = 0;

  // Clears all three outputs before looking at the block, so at most one of the two indices is
  // non-zero and an absent tone leaves nothing behind.
  auto tone = [&](bool present, bool dcs, int stored, int& kind, int& ctcss, int& dcsIndex) {
    kind = ctcss = dcsIndex = 0;
    if (!present) return;
    if (dcs) {
      kind = 2;
      dcsIndex = stored > kDcsIndices ? 0 : stored;
    } else {
      kind = 1;
      // Stored codes skip five places after the standard tones. StoreToBlock adds 5 to an index
      // from kStdCtcss upwards, and this takes it off again.
      ctcss = stored >= kStdCtcss ? stored - 5 : stored;
      // The limit is applied to the index after the shift. One beyond it falls back to tone 0,
      // while the kind stays 1.
      if (ctcss >= (pt != 0 ? 55 : 51)) ctcss = 0;
    }
  };
  tone(fgetChTxTonePresent(b), fgetChTxToneDcs(b), fgetChTxToneIndex(b), txToneKind, txCtcss,
       txDcs);
  tone(fgetChRxTonePresent(b), fgetChRxToneDcs(b), fgetChRxToneIndex(b), rxToneKind, rxCtcss,
       rxDcs);

  const int ani = static_cast<int>((img ? fgetAniType(img) : 0u));
  dtmfAni = fgetChDtmfAni(b);
  signalType = fgetChSignalType(b, ani);
  int n = fgetChSignalNumber(b);
  // Types above 1 store the number counted from 0, so a stored 4 becomes 5 here; type 1 keeps its
  // number as stored. That leaves 0 free to mean that no number is chosen.
  signalNumber = signalType == 0 ? 0 : (signalType == 1 ? n : n + 1);
  if (signalType == 3 && signalNumber > 10) signalNumber = 0;
  // The highest type is 4 with ANI type 1 and 3 with ANI type 0. This has to precede the next
  // line, which judges dtmfAni by the final type.
  if ((ani == 1 && signalType > 4) || (ani == 0 && signalType > 3)) signalType = signalNumber = 0;
  if (signalType == 1 || signalType == 2) dtmfAni = 0;

  rxPowerSave = fgetChRxPowerSave(b);
  txPowerSave = fgetChTxPowerSave(b);
  squelchLevel = fgetChSquelchLevel(b);
  reservedFlag6 = fgetChReservedFlag6(b);
  reservedFlag7 = fgetChReservedFlag7(b);
  rxTune = fgetChRxTune(b);
  rxVcv = fgetChRxVcv(b);
  txVcv = fgetChTxVcv(b);
  rxCorrection = fgetChRxCorrection(b);
  txCorrection = fgetChTxCorrection(b);
  txPowerHigh = fgetChTxPowerHigh(b);
  txPowerLow = fgetChTxPowerLow(b);
  maxDeviation = fgetChMaxDeviation(b);
  toneDeviation = fgetChCtcssDeviation(b);
  modBalance = fgetChModBalance(b);

  tag = fgetChTag(b);

  byte2Nibble = fgetChByte2Nibble(b);
  emphasis = fgetChEmphasisOff(b) ? 0 : 1;
  compander = fgetChCompander(b);
  flatAudio = fgetChFlatAudio(b);
  extMic = fgetChExtMic(b);
  toneTable = fgetChToneTable(b);
  aniMonitor = fgetChAniMonitor(b);
  unsigned option = img ? fgetDtmfOption(img) : 0;
  // The ANI monitor is kept only with DTMF option 0 or 2. Without an image the option counts as 0,
  // so the stored bit stands.
  if (option != 0 && option != 2) aniMonitor = 0;
  if (rs.lcdType == 0) toneTable = 0;

  p25TxMode = fgetChP25TxMode(b);
  p25RxMode = fgetChP25RxMode(b);
  p25Priority = static_cast<std::uint8_t>(fgetChP25Priority(b));
  p25Squelch = static_cast<std::uint8_t>(fgetChP25Squelch(b));
  txLcf = static_cast<std::uint8_t>(fgetChTxLcf(b));
  statusSymbol = static_cast<std::uint8_t>(fgetChStatusSymbol(b));
  p25Paging = static_cast<std::uint8_t>(fgetChP25Paging(b));
  unsigned moni = fgetChP25Monitor(b);
  // Stored code 3 is value 2 in the record; StoreToBlock maps 2 back to 3.
  p25Monitor = static_cast<std::uint8_t>(moni == 3 ? 2 : moni);
  rxNac = fgetChRxNac(b);
  txNac = fgetChTxNac(b);
  tgid = fgetChTgid(b);
  byte43Nibble = fgetChByte43Nibble(b);
  keySlot = fgetChKeySlot(b);

  // OTAR can be enabled only with the encryption option present and both P25 modes non-zero. In
  // any other case the field is forced to 1, whatever the block says.
  otarDisabled = (encOption && p25TxMode && p25RxMode) ? fgetChOtarDisabled(b) : 1;
}

// Resets the settings that do not apply to the chosen modes. Mode 0 on a side drops its P25 values
// and mode 1 drops its tone settings; another mode keeps both sets. With transmit 1 and receive 0,
// for example, the transmit tone and DTMF ANI go, and the receive NAC returns to its default.
void ChannelData::NormalizeP25() {
  const int t = p25TxMode, r = p25RxMode;
  if (t == 1 && r == 1) {
    signalType = signalNumber = 0;
    lchk = 0;
    ClearRxTone();
    ClearTxTone();
    dtmfAni = 0;
    toneTable = 0;
    emphasis = 1;
    aniMonitor = 0;
    return;
  }
  auto analogRx = [&] {
    p25Squelch = 0;
    p25Monitor = 0;
    rxNac = kNacDefault;
  };
  if (t == 0 && r == 0) {
    tgid = 1;
    statusSymbol = 0;
    analogRx();
    txNac = kNacDefault;
    return;
  }
  // Reached only when at least one side is not 0 and the two are not both 1; emphasis is then
  // forced on, as in the case where both are 1.
  emphasis = 1;
  if (t == 1) {
    ClearTxTone();
    dtmfAni = 0;
    if (r == 0) analogRx();
    return;
  }
  if (r == 1) {
    ClearRxTone();
    aniMonitor = 0;
  } else if (r == 0) {
    analogRx();
  }
  // Transmit mode 1 has already returned, so a transmit NAC in use is not touched here.
  if (t == 0) txNac = kNacDefault;
}

// Changes the record as well as the block: the normalising, the alignment, the signalling check,
// the status symbol and the OTAR rule all write back to the fields. The record may therefore
// differ afterwards from what was edited.
void ChannelData::StoreToBlock(std::uint8_t* b, const std::uint8_t* img,
                               const ChannelTable* tables) {
  NormalizeP25();

  fsetChTalkAround(b, talkAround);
  fsetChTxClockShift(b, txClockShift);
  fsetChRxClockShift(b, rxClockShift);
  fsetChLchk(b, lchk);
  fsetChTot(b, tot);
  fsetChLockOut(b, lockOut);

  // The alignment is worked out before the setters further down, so the block receives values for
  // the present frequencies.
  ComputeRxAlignment(rxFreq, tables);
  ComputeTxAlignment(txFreq, tables);

  StoreFrequencies(b);

  fsetChAutoScan(b, autoScan);
  fsetChTxOff(b, txOff);
  fsetChEncryption(b, encryption);
  fsetChBandwidth(b, bandwidth);
  fsetChPowerSelect(b, powerSelect);
  fsetChLowPowerLevel(b, lowPowerLevel);
  auto tone = [](int kind, int ctcss, int dcs, unsigned& present, unsigned& isDcs,
                 unsigned& index) {
    present = (kind == 1 || kind == 2) ? 1 : 0;
    isDcs = kind == 2 ? 1 : 0;
    index = kind == 2 ? dcs : (kind == 1 ? (ctcss < kStdCtcss ? ctcss : ctcss + 5) : 0);
  };
  unsigned present, isDcs, index;
  tone(txToneKind, txCtcss, txDcs, present, isDcs, index);
  fsetChTxTonePresent(b, present);
  fsetChTxToneDcs(b, isDcs);
  fsetChTxToneIndex(b, index);
  tone(rxToneKind, rxCtcss, rxDcs, present, isDcs, index);
  fsetChRxTonePresent(b, present);
  fsetChRxToneDcs(b, isDcs);
  fsetChRxToneIndex(b, index);

  const int ani = static_cast<int>((img ? fgetAniType(img) : 0u));
  // Signalling type 1 needs option unit variant 3 or 4; with another variant the type and number
  // are dropped from the record too.
  if (signalType == 1) {
    int variant = OptionVariant();
    if (variant != 3 && variant != 4) signalType = signalNumber = 0;
  }
  // The type and number are written below only when the number is not 0, so old contents of this
  // byte have to be cleared first or they would outlive a removed signalling setting. The mask
  // also keeps bit 0x80 for ANI type 0, where dtmfAni is then written separately.
  b[4] &= ani == 0 ? 0x90 : 0x10;
  if (ani == 0) fsetChDtmfAni(b, dtmfAni);
  if (signalNumber != 0) {
    fsetChSignalType(b, ani, signalType);
    fsetChSignalNumber(b, signalType == 1 ? signalNumber : signalNumber - 1);
  }

  fsetChRxPowerSave(b, rxPowerSave);
  fsetChTxPowerSave(b, txPowerSave);
  fsetChSquelchLevel(b, squelchLevel);
  fsetChReservedFlag6(b, reservedFlag6);
  fsetChReservedFlag7(b, reservedFlag7);
  fsetChRxTune(b, rxTune);
  fsetChRxVcv(b, rxVcv);
  fsetChTxPowerHigh(b, txPowerHigh);
  fsetChTxPowerLow(b, txPowerLow);
  fsetChMaxDeviation(b, maxDeviation);
  fsetChCtcssDeviation(b, toneDeviation);
  fsetChModBalance(b, modBalance);
  fsetChTxVcv(b, txVcv);
  fsetChRxCorrection(b, rxCorrection);
  fsetChTxCorrection(b, txCorrection);
  fsetChTag(b, tag);

  fsetChByte2Nibble(b, byte2Nibble);
  fsetChCompander(b, compander);
  fsetChEmphasisOff(b, emphasis ? 0 : 1);
  fsetChFlatAudio(b, flatAudio);
  fsetChToneTable(b, toneTable);
  fsetChAniMonitor(b, aniMonitor);
  fsetChExtMic(b, extMic);
  fsetChP25TxMode(b, p25TxMode);
  fsetChP25RxMode(b, p25RxMode);
  fsetChP25Priority(b, p25Priority);
  fsetChP25Squelch(b, p25Squelch);
  fsetChTxLcf(b, txLcf);

  // From the codes written, as the next load reads them: a frequency the
  // codes cannot hold exactly would otherwise flip the bit at every save.
  int rxRead = 0, txRead = 0;
  ReadFrequencies(b, img, rxRead, txRead);
  // Must follow StoreFrequencies, because it compares what the block now holds. Any status symbol
  // picked in the grid or reset by NormalizeP25 is replaced here: equal frequencies give 0,
  // different ones 1.
  statusSymbol = rxRead != txRead ? 1 : 0;
  fsetChStatusSymbol(b, statusSymbol);

  fsetChP25Paging(b, p25Paging);
  fsetChP25Monitor(b, p25Monitor == 2 ? 3 : p25Monitor);
  fsetChRxNac(b, rxNac);
  fsetChTxNac(b, txNac);
  fsetChTgid(b, tgid);
  fsetChByte43Nibble(b, byte43Nibble);
  fsetChKeySlot(b, keySlot);

  if (!(encOption && p25TxMode && p25RxMode)) otarDisabled = 1;
  fsetChOtarDisabled(b, otarDisabled);
}

void ChannelData::ClearRxTone() { rxToneKind = rxCtcss = rxDcs = 0; }
void ChannelData::ClearTxTone() { txToneKind = txCtcss = txDcs = 0; }
void ChannelData::CopyRxToneToTx() {
  txToneKind = rxToneKind;
  txCtcss = rxCtcss;
  txDcs = rxDcs;
}

// Runs after a mode pick and overrides the bandwidth chosen before: 0 as soon as one side is
// non-zero, 1 when both are 0. In the latter case encryption and key slot are cleared too.
void ChannelData::ApplyP25ModeRule() {
  if (p25RxMode != 0 || p25TxMode != 0) {
    bandwidth = 0;
  } else {
    bandwidth = 1;
    encryption = 0;
    keySlot = 0;
  }
}

bool ChannelData::PickList(ChannelPicker* picker, int column, int& value, int channelIndex) {
  return picker && picker->PickList(column, value, channelIndex, signalType);
}

void ChannelData::CellAction(int column, ChannelPicker* picker, int channelIndex) {
  if (Act(column, picker, channelIndex)) DataModified = 1;
}

// Returns true when the action was carried out, which is what makes CellAction set DataModified. A
// cancelled list, a refused action or an unused channel returns false and leaves the record as it
// was.
bool ChannelData::Act(int column, ChannelPicker* picker, int idx) {
  if (column != kColChn && !IsUsed()) return false;
  const RadioSetup& rs = CurrentRadioSetup();
  const std::uint8_t* img = RadioImage;
  auto toggle = [](auto& field) {
    field = field ? 0 : 1;
    return true;
  };
  // The picker works on an int copy, so a cancelled pick leaves the field alone and the byte-sized
  // fields can share this path; the cast brings the value back to the field's own type.
  auto list = [&](auto& field) {
    int v = field;
    if (!PickList(picker, column, v, idx)) return false;
    field = static_cast<std::remove_reference_t<decltype(field)>>(v);
    return true;
  };
  switch (column) {
    case kColBandwidth:
      bandwidth = (bandwidth + 1) % 4;
      // Bandwidth 3 can be reached only in developer mode; otherwise 2 is followed by 0.
      if (bandwidth == 3 && !DeveloperMode) bandwidth = 0;
      return true;
    case kColTxFreq:
      return toggle(txOff);
    case kColP25RxMode:
      if (!list(p25RxMode)) return false;
      // A receive mode pick sets both sides, while a transmit pick changes only its own. Mixed
      // modes are therefore made by picking receive first.
      p25TxMode = p25RxMode;
      ApplyP25ModeRule();
      return true;
    case kColP25TxMode:
      if (!list(p25TxMode)) return false;
      ApplyP25ModeRule();
      return true;
    case kColP25Squelch:
      return toggle(p25Squelch);
    case kColP25Priority:
      return toggle(p25Priority);
    case kColTxLcf:
      return toggle(txLcf);
    case kColP25Monitor:
      return list(p25Monitor);
    case kColStatusSymbol:
      return list(statusSymbol);
    case kColP25Paging:
      return list(p25Paging);
    case kColTestMode:
      return list(p25TestMode);
    case kColSln:
      return list(keySlot);
    case kColEncType:
      return list(encryption);
    case kColOtar:
      return toggle(otarDisabled);
    case kColDecTone:
      if (flatAudio) return false;
      rxToneKind = (rxToneKind + 1) % 3;
      if (rxToneKind == 0) ClearRxTone();
      // The transmit side is about to copy this kind, so neither side will be DCS and no LCHK mode
      // could still allow lchk.
      if (rxToneKind != 2) {
        if (rxCtcss > kStdCtcss) rxCtcss = 0;
        lchk = 0;
      }
      CopyRxToneToTx();
      return true;
    case kColEncTone: {
      if (flatAudio) return false;
      txToneKind = (txToneKind + 1) % 3;
      if (txToneKind == 0) ClearTxTone();
      if (txToneKind != 2) {
        if (txCtcss > kStdCtcss) txCtcss = 0;
        unsigned mode = img ? fgetLchkMode(img) : 0;
        // In LCHK mode 1 only the receive side has to be DCS, so lchk may stay on when transmit
        // leaves DCS. Modes 0 and 2 need DCS on transmit and lose it.
        if (rxToneKind != 2 || mode == 0 || mode == 2) lchk = 0;
      }
      return true;
    }
    case kColRxPowerSave:
      return toggle(rxPowerSave);
    case kColTxPowerSave:
      return toggle(txPowerSave);
    case kColPowerSelect:
      return toggle(powerSelect);
    case kColLowPower:
      lowPowerLevel = (lowPowerLevel + 1) % (GetProductType() == 0 ? 2 : 3);
      return true;
    case kColScan: {
      int v = (flags >> 4) & 0xF;
      if (!PickList(picker, column, v, idx)) return false;
      // Only bits 4-7 are replaced; the low bits, with the programmed flag in bit 0, are kept.
      // With flags 0x21 the list starts at 2, and picking 5 gives 0x51.
      flags = (flags & 0xF) | ((v & 0xF) << 4);
      return true;
    }
    case kColAutoScan:
      return toggle(autoScan);
    case kColTot:
      return toggle(tot);
    case kColSquelch:
      return list(squelchLevel);
    case kColDtmfAni:
      if (signalType == 1 || signalType == 2) return false;
      return toggle(dtmfAni);
    case kColLockOut:
      if (p25RxMode || p25TxMode)
        lockOut = lockOut == 0 ? 1 : 0;
      else
        lockOut = (lockOut + 1) % 3;
      return true;
    case kColSignalType: {
      unsigned ani = (img ? fgetAniType(img) : 0u);
      // Type 1 is skipped: the cycle is 0, 2, 3, 0, with 4 after 3 for ANI type 1. The number is
      // reset since its meaning depends on the type.
      if (signalType >= (ani == 1 ? 4 : 3))
        signalType = 0;
      else
        signalType = signalType == 0 ? 2 : signalType + 1;
      signalNumber = 0;
      if (signalType == 1 || signalType == 2) dtmfAni = 0;
      return true;
    }
    case kColSignalNumber:
      if (signalType == 0) {
        MessageBeep(0);
        return false;
      }
      return list(signalNumber);
    case kColTxClockShift:
      return toggle(txClockShift);
    case kColTalkAround:
      return toggle(talkAround);
    case kColLchk: {
      unsigned mode = img ? fgetLchkMode(img) : 0;
      // Mode 0 needs DCS on both sides, mode 1 on receive, any other mode on transmit.
      bool dcs = mode == 0 ? (rxToneKind == 2 && txToneKind == 2)
                           : (mode == 1 ? rxToneKind == 2 : txToneKind == 2);
      if (!dcs) {
        MessageBeep(0);
        return false;
      }
      return toggle(lchk);
    }
    case kColEmphasis:
      return toggle(emphasis);
    case kColCompander:
      return toggle(compander);
    case kColExtMic:
      return toggle(extMic);
    case kColFlatAudio:
      toggle(flatAudio);
      // Flat audio excludes tones, and the tone cells refuse to act while it is on. Switching it
      // off again does not bring the old tones back.
      if (flatAudio) {
        ClearRxTone();
        ClearTxTone();
        lchk = 0;
      }
      return true;
    case kColSubBand:
      if (!img || !fgetSubBandUnit(img)) return false;
      subBand = subBand ? 0 : 1;
      // The band default comes first, so the alignment uses the receive frequency as that call
      // leaves it.
      SetBandDefault(rs.band);
      ComputeRxAlignment(rxFreq);
      return true;
    case kColToneTable:
      if ((rxToneKind == 0 && txToneKind == 0) || rs.lcdType == 0) return false;
      return toggle(toneTable);
    case kColAniMonitor: {
      unsigned option = img ? fgetDtmfOption(img) : 0;
      if (option != 0 && option != 2) return false;
      return toggle(aniMonitor);
    }
    default:
      return false;  // 0 and 1 act on the group; the rest have no action
  }
}

void ChannelData::PickTone(int column, ChannelPicker* picker) {
  if (!IsUsed() || !picker) return;
  if (column == kColDecTone || column == kColEncTone) {
    const bool rx = column == kColDecTone;
    int kind = rx ? rxToneKind : txToneKind;
    if (kind == 0) {
      MessageBeep(0);
      return;
    }
    // Bound to the index that matches the tone kind, so the accepted pick lands in the right one
    // of four fields. The copy in v keeps a cancelled or out-of-range pick from reaching the
    // record.
    int& index = kind == 1 ? (rx ? rxCtcss : txCtcss) : (rx ? rxDcs : txDcs);
    int v = index;
    const int limit = kind == 1 ? kStdCtcss + 4 : kDcsIndices;
    if (!picker->PickTone(kind, v, column) || v < 0 || v >= limit) return;
    index = v;
    if (rx) CopyRxToneToTx();
    DataModified = 1;
  } else if (column == kColRxNac || column == kColTxNac) {
    int v = column == kColRxNac ? rxNac : txNac;
    // The picker is given the current NAC but must return a table index from 0 to 51: index 2
    // yields NAC 719. A pick in the receive column sets both NACs, one in the transmit column only
    // its own.
    if (!picker->PickTone(3, v, column) || v < 0 || v >= 52) return;
    txNac = CtcssNacTable[v];
    if (column == kColRxNac) rxNac = txNac;
    DataModified = 1;
  }
}

// Swaps a DCS index for its partner on one side only; unlike a pick, a change to receive is not
// copied to transmit. A side without DCS is left alone, and DataModified is set only if the index
// really changes.
void ChannelData::RemapDcs(int column) {
  if (!IsUsed()) return;
  int* index = nullptr;
  if (column == kColDecTone && rxToneKind == 2) index = &rxDcs;
  if (column == kColEncTone && txToneKind == 2) index = &txDcs;
  if (!index) return;
  int partner = DcsPartner(*index);
  if (partner != *index) DataModified = 1;
  *index = partner;
}
