// The tuning steps: test states, automatic searches, stores and the channel
// model tables that follow a new value.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "align/AlignServicePort.h"
#include "align/CAlignEngine.h"
#include "align/LineArithmetic.h"
#include "dialogs/700_align.h"
#include "model/AlignDataAccessors.h"
#include "model/Codecs.h"
#include "model/ModelGlobals.h"
#include "platform/MessageBox.h"

namespace {
// D/A search limits for the low, middle and high measuring points, indexed by point. The ranges
// overlap, so 70 to 100 is covered by both point 0 and point 1.
constexpr int kVcoStart[3] = {40, 70, 130};
constexpr int kVcoEnd[3] = {100, 180, 225};
// The receive sweep starts higher for higher points and may run up to 255.
constexpr int kRxTuneStart[3] = {0, 48, 100};
constexpr int kNoSubAudio3 = 0x58;
constexpr int kNoSubAudio4 = 0x60;
constexpr int kLockLevel = 200;
constexpr int kVcoMid = 128;
constexpr int kPeakDrop = 10;
// Flash block 1 byte 29 (image 669 mobile, 2205 handheld).
constexpr int kMicGainInKeptBlock = 29;
// Test channels by item.
constexpr int kModBalChannel[3] = {13, 16, 22};
constexpr int kModBalByte[3] = {18, 19, 23};
constexpr int kModBalTable[3] = {AlignModBalWide, AlignModBalNarrow, AlignModBalP25Narrow};
constexpr int kDeviationChannel[3] = {1, 4, 10};
constexpr int kDeviationByte[3] = {18, 19, 23};
// Ordered by item, high power first, to match kTxPowerTable below. The bytes 14 to 17 fill EEPROM
// words 7 and 8, which StoreItemText writes as one range.
constexpr int kTxPowerByte[4] = {17, 14, 15, 16};
constexpr int kTxPowerTable[4] = {AlignTxPowerHigh, AlignTxPowerLow0, AlignTxPowerLow1,
                                  AlignTxPowerLow2};

int ClampByte(int v) { return std::clamp(v, 0, 255); }
// Text that is not a number becomes 0 through atoi, and numbers outside a byte are cut to 0 or
// 255.
int TextValue(const std::string& text) { return ClampByte(std::atoi(text.c_str())); }

// The slopes of a line are magnitudes: an entry keeps the side of the centre
// value that its old entry had, and takes its size from the line.
int OnSideOf(int old, int lineValue) {
  // An old entry of 0 has no side, so the line's own sign is kept. Otherwise -20 with a line value
  // of 25 becomes -25.
  if (old == 0) return lineValue;
  return old < 0 ? -std::abs(lineValue) : std::abs(lineValue);
}

// Deviation tables by bandwidth: 1 or 2 wide, 0 narrow, other super narrow.
int BandwidthColumn(int base, int bandwidth) {
  // Relies on the wide, narrow and super narrow tables having consecutive column numbers:
  // bandwidth 0 gives base + 1 and bandwidth 3 gives base + 2.
  if (bandwidth == 1 || bandwidth == 2) return base;
  return base + (bandwidth == 0 ? 1 : 2);
}
}  // namespace

// Splits a deviation of 0 to 51 into two codes of three bits each. Above 31 the value jumps by 12,
// so 32 to 43 are never sent: 31 gives 0x5B and 0x67, 32 becomes 44 and gives 0x5D and 0x64, and
// 51 becomes 63 and gives 0x5F and 0x67.
void SubAudioCode(int deviation, int& third, int& fourth) {
  int d = std::clamp(deviation, 0, 51);
  if (d > 31) d += 12;
  third = 0x58 + (d / 8) % 8;
  fourth = 0x60 + d % 8;
}

// Handhelds use the two-part tone code and its limit of 51; mobiles take the value as one byte in
// the second result, with the first left at 0.
void CAlignEngine::DcsDeviationCode(int value, int& first, int& second) const {
  if (IsHandheld()) {
    SubAudioCode(std::clamp(value, 0, 51), first, second);
  } else {
    first = 0;
    second = ClampByte(value);
  }
}

int CAlignEngine::ServiceWord() const { return IsHandheld() ? 0x1400 : 0x0D55; }

// Setting changed makes the next ChangeChannel store the engine's values in its image before it
// reloads them.
void CAlignEngine::StoreAndChecksum() {
  changed = 1;
  WriteAdjustChecksum();
}

// Transmitter off, the test channel, transmitter on and the main D/A pair.
bool CAlignEngine::TxTestState(int t, int first, int vcv) {
  // The transmitter goes off before the channel changes and on again only if the change was
  // accepted; the D/A pair is set last. Any refusal ends the chain with false.
  return port_->TransmitOff() && port_->SelectTestChannel(0, t) && port_->TransmitOn() &&
         port_->SetDacValue(first, vcv);
}

// ---- VCO

int CAlignEngine::SearchVcoLock(int p) {
  p = std::clamp(p, 0, 2);
  // The VCO level after settling at d; -1 when the radio did not answer.
  auto settle = [this](int d) {
    if (!port_->SetVcoDac(d)) return -1;
    int level = 0, lock = 0;
    for (int i = 0; i < 4; ++i) {
      Wait(150);
      if (!port_->ReadVcoStatus(level, lock)) return -1;
      // Leaves the wait early once the lock reading exceeds 200. After four tries it goes on
      // without lock, and the level is then read once more so that the result is a settled one.
      if (lock > kLockLevel) break;
    }
    return port_->ReadVcoStatus(level, lock) ? level : -1;
  };
  int up = -1, down = -1;
  for (int d = kVcoStart[p]; d <= kVcoEnd[p]; d += 4) {
    const int level = settle(d);
    if (level < 0) return -1;
    if (level <= kVcoMid) {
      up = d;
      break;
    }
  }
  // Coming down from the other end balances the error of the coarse steps of 4, since each pass
  // stops up to one step beyond the crossing.
  for (int d = kVcoEnd[p]; d >= kVcoStart[p]; d -= 4) {
    const int level = settle(d);
    if (level < 0) return -1;
    if (level >= kVcoMid) {
      down = d;
      break;
    }
  }
  if (up >= 0 && down >= 0) return (up + down) / 2;
  if (up >= 0) return up;
  return down >= 0 ? down : 0;
}

// Side 0 is receive, side 1 transmit. Each measurement begins with TransmitOff because a previous
// side 1 run ends with the transmitter still on. The stored point changes only on success; the
// result is 0 for success and 1 for failure.
int CAlignEngine::MeasureVcoPoint(int side, int point) {
  side &= 1;
  point = std::clamp(point, 0, 2);
  if (!port_->TransmitOff() || !port_->SelectTestChannel(0, point)) return 1;
  if (side == 1 && !port_->TransmitOn()) return 1;
  const int d = SearchVcoLock(point);
  if (d < 0) return 1;
  vcoPoints[side][point] = d;
  return 0;
}

int CAlignEngine::MeasureSubVcoPoint(int set, int point) {
  set &= 1;
  point = std::clamp(point, 0, 2);
  // The sub sets have three test channels each: set 0 uses 28 to 30 and set 1 uses 31 to 33.
  if (!port_->TransmitOff() || !port_->SelectTestChannel(0, 28 + 3 * set + point)) return 1;
  const int d = SearchVcoLock(point);
  if (d < 0) return 1;
  subVcoPoints[set][point] = d;
  return 0;
}

// Turns the measured points into lines, the lines into tables and the tables into channel values,
// in that order, since each stage reads the one before. It changes memory only; SaveVcoToRadio
// does the writing.
void CAlignEngine::SaveVcoLines() {
  BuildVcoLine(0);
  BuildVcoLine(1);
  ChannelTable& t = *TheChannelTable;
  for (int i = 0; i < kAlignPoints; ++i) {
    for (int side = 0; side < 2; ++side) {
      const int* l = lines[side];
      const int v = LineValue(l[0], l[1], l[2], l[3], t.alignPoints[i], 1.0);
      const int column = side == 0 ? AlignRxVcv : AlignTxVcv;
      t.alignTable[column][i] = v;
      // The engine's own channel copy gets the same numbers, so the two tables do not drift apart.
      channelCopy.alignTable[column][i] = v;
    }
  }
  for (int j = 0; j < kAlignChannels; ++j) {
    ChannelData& c = t.records[j];
    // Receive and transmit may lie on different frequencies, so each value is interpolated at its
    // own.
    c.rxVcv = InterpolateAlignValue(c.rxFreq, t.alignPoints, t.alignTable[AlignRxVcv]);
    c.txVcv = InterpolateAlignValue(c.txFreq, t.alignPoints, t.alignTable[AlignTxVcv]);
  }
}

// A sub set's points were tuned on its own three test channels.
void CAlignEngine::SubSetLine(int line[4], int set, const int v[3]) const {
  // Takes the frequencies from the test channels themselves, so the line runs through the places
  // where the points were measured.
  auto f = [&](int k) { return Test(28 + 3 * set + k).rxFreq / 10000; };
  LineThrough(line, f(0), f(1), f(2), v);
}

void CAlignEngine::SaveSubVcoLine(int set) {
  set &= 1;
  // Both sets share one line in the engine and in the channel table, so the set saved last is the
  // one that stays.
  SubSetLine(subVcoLine, set, subVcoPoints[set]);
  ChannelTable& t = *TheChannelTable;
  t.subVcoFreq = subVcoLine[0];
  t.subVcoValue = subVcoLine[1];
  t.subVcoSlopeAbove = subVcoLine[2];
  t.subVcoSlopeBelow = subVcoLine[3];
}

// The order matters: tables into RadioImage, then the pages that are sent from it, then the
// restart that brings the radio back into test mode.
void CAlignEngine::SaveVcoToRadio() {
  TheChannelTable->StoreToImage(RadioImage);
  WriteTestChannelPages();
  WriteAlignmentPages();
  ReenterTestMode();
}

// Tests the channel's present VCV without searching. The result is 0 only with lock and a level
// from 116 to 140, which is 128 plus or minus 12.
int CAlignEngine::CheckChannelVco(int side) {
  side &= 1;
  const int vcv = side == 0 ? currentChannel->rxVcv : currentChannel->txVcv;
  if (!port_->TransmitOff()) return 1;
  if (side == 1 && !port_->TransmitOn()) return 1;
  if (!port_->SetVcoDac(vcv)) return 1;
  int level = 0, lock = 0;
  port_->ReadVcoStatus(level, lock);
  if (lock <= kLockLevel) {
    // One short second chance for the lock before the check counts as failed.
    Wait(50);
    port_->ReadVcoStatus(level, lock);
    if (lock <= kLockLevel) return 1;
  }
  // The tried value becomes the middle point as soon as lock is found, even if the level then
  // falls outside the window.
  vcoPoints[side][1] = vcv;
  if (level > kVcoEnd[1] || level < kVcoStart[1]) MessageById(IDS_LIMIT, MB_OK, MB_ICONSTOP);
  return (level < 116 || level > 140) ? 1 : 0;
}

// ---- RX tune

namespace {
// Middle of the run of readings equal to the peak.
int PeakMiddle(const int table[256], int peak) {
  int lo = 0;
  while (lo < 254 && table[lo] != peak) ++lo;
  int hi = 255;
  while (hi > 0 && table[hi] != peak) --hi;
  // Readings equal to the peak at 90 and 97 as outermost positions give 93, by integer division.
  // Taking the middle avoids settling on the edge of a flat top.
  return (lo + hi) / 2;
}
}  // namespace

// Sweeps the RX tune D/A upwards from start until the RSSI has fallen more
// than 10 below its peak; false on a read that failed its retries.
bool CAlignEngine::SweepRxTune(int start, int vcv, int& result) {
  // Starts at zero so that positions the sweep does not reach cannot match a peak above zero in
  // PeakMiddle.
  int table[256] = {};
  Wait(20);
  int peak = 0;
  for (int d = start; d <= 255; ++d) {
    port_->SetDacValue(d, vcv);
    Wait(50);
    int v = 0;
    if (!port_->ReadRssiRetry(v, 10)) return false;
    table[d] = v;
    if (v > peak) peak = v;
    // A drop of exactly 10 continues the sweep: with a peak of 90 a reading of 80 goes on and 79
    // stops it. The margin keeps small dips from ending the search early.
    if (peak - v > kPeakDrop) break;
  }
  // Written only after a complete sweep, so a failed read leaves the previous point as it was.
  result = PeakMiddle(table, peak);
  return true;
}

bool CAlignEngine::SearchRxTunePeak(int p) {
  p = std::clamp(p, 0, 2);
  return SweepRxTune(kRxTuneStart[p], Test(p).rxVcv, rxTunePoints[p]);
}

bool CAlignEngine::SearchSubRxTunePeak(int p) {
  p = std::clamp(p, 0, 5);
  // One index covers both sub sets: p = 4 means test channel 32, set 1, point 1 and a start at 48.
  return SweepRxTune(kRxTuneStart[p % 3], Test(28 + p).rxVcv, subRxTunePoints[p / 3][p % 3]);
}

int CAlignEngine::MeasureRxTunePoint(int point) {
  point = std::clamp(point, 0, 2);
  // Receive tuning needs the transmitter off and the matching test channel chosen before the
  // sweep, which itself sends only D/A values.
  if (!port_->TransmitOff() || !port_->SelectTestChannel(0, point)) return 1;
  Wait(50);
  return SearchRxTunePeak(point) ? 0 : 1;
}

int CAlignEngine::MeasureSubRxTunePoint(int point) {
  point = std::clamp(point, 0, 5);
  if (!port_->TransmitOff() || !port_->SelectTestChannel(0, 28 + point)) return 1;
  Wait(50);
  return SearchSubRxTunePeak(point) ? 0 : 1;
}

void CAlignEngine::SaveRxSensLine() {
  LineThrough(rxSensLine, Fl(), Fc(), Fh(), rxTunePoints);
  ChannelTable& t = *TheChannelTable;
  // Index 0 of the sensitivity fields holds the main line, and index 1 the line saved by
  // SaveSubRxSensLine.
  t.rxSensFreq[0] = rxSensLine[0];
  t.rxSensValue[0] = rxSensLine[1];
  t.rxSensSlopeAbove[0] = rxSensLine[2];
  t.rxSensSlopeBelow[0] = rxSensLine[3];
}

void CAlignEngine::SaveSubRxSensLine(int set) {
  set &= 1;
  SubSetLine(subRxSensLine, set, subRxTunePoints[set]);
  ChannelTable& t = *TheChannelTable;
  t.rxSensFreq[1] = subRxSensLine[0];
  t.rxSensValue[1] = subRxSensLine[1];
  t.rxSensSlopeAbove[1] = subRxSensLine[2];
  t.rxSensSlopeBelow[1] = subRxSensLine[3];
}

void CAlignEngine::SaveRxTuneToRadio() {
  // Only the alignment tables are stored here, where SaveVcoToRadio stores the whole channel
  // table; the pages are then sent in the same order.
  TheChannelTable->StoreAlignTables(RadioImage);
  WriteTestChannelPages();
  WriteAlignmentPages();
  ReenterTestMode();
}

// ---- Items of the two basic pages

bool CAlignEngine::PrepareItem(int page, int item) {
  if (page == kAlignPageVco && item == 9) {
    return TxTestState(1, work[15], lines[1][1]) && port_->SendCmd3B(work[37], 0, 0);
  }
  if (page != kAlignPageTxPwr) return false;
  // The four power items share test channel 1 and differ only in the working byte that drives the
  // D/A: item 0 uses byte 17, items 1 to 3 use bytes 14 to 16.
  if (item >= 0 && item <= 3) return TxTestState(1, work[kTxPowerByte[item]], Test(1).txVcv);
  if (item >= 4 && item <= 6) {
    const int k = item - 4;
    const ChannelData& t = Test(kModBalChannel[k]);
    const int dev = ClampByte(t.maxDeviation + work[kModBalByte[k]]);
    // Entry 8 is the one that StoreModBalance sets exactly to the user's value, so the item opens
    // with the value last stored.
    const int balance = TheChannelTable->alignTable[kModBalTable[k]][8];
    return TxTestState(kModBalChannel[k], work[15], t.txVcv) && port_->SendCmd3B(work[37], 0, 0) &&
           port_->SendCmd39Off() && port_->SetDacQuad(dev, balance, kNoSubAudio3, kNoSubAudio4) &&
           port_->SetServiceWord(0);
  }
  if (item >= 10 && item <= 12) {
    const int j = item - 10;
    const ChannelData& t = Test(kDeviationChannel[j]);
    if (!TxTestState(kDeviationChannel[j], work[15], t.txVcv) ||
        !port_->SetDacQuad(work[kDeviationByte[j]], t.modBalance, kNoSubAudio3, kNoSubAudio4))
      return false;
    if (!port_->SendCmd3B(IsHandheld() ? work[37] : 0, 0xFF, 0)) return false;
    // Item 12 skips the service word; items 10 and 11 need it accepted as well.
    return j == 2 || port_->SetServiceWord(ServiceWord());
  }
  if (item >= 13 && item <= 16) {
    const bool dcs = item >= 15;
    // The odd or even position within each pair selects narrow or wide: item 16 gives DCS and
    // narrow, hence test channel 27 and working bytes 29 and 19.
    const int narrow = (item - 13) & 1;
    const int t = (dcs ? 26 : 24) + narrow;
    const int byte = (dcs ? 28 : 26) + narrow;
    const ChannelData& ch = Test(t);
    int dev = ch.maxDeviation + work[18 + narrow];
    const int sub = ch.toneDeviation + work[byte];
    int third = 0, fourth = 0;
    if (dcs) {
      DcsDeviationCode(sub, third, fourth);
    } else {
      dev = ClampByte(dev);
      SubAudioCode(sub, third, fourth);
    }
    return TxTestState(t, work[15], ch.txVcv) &&
           port_->SetDacQuad(dev & 0xFF, ch.modBalance, third, fourth) &&
           (!dcs || port_->DcsModulationOn());
  }
  if (item == 17)
    return TxTestState(1, 50, lines[1][1]) && port_->SendCmd3B(work[37], work[38], micGain);
  if (item == 18) {
    if (!port_->TransmitOff()) return false;
    const ChannelData& t = Test(1);
    const int dev = t.maxDeviation + work[18];
    return port_->SelectTestChannel(0, 1) && port_->TransmitOn() &&
           port_->SetDacValue(work[15], lines[1][1]) &&
           port_->SetDacQuad(dev & 0xFF, t.modBalance, kNoSubAudio3, kNoSubAudio4) &&
           port_->SendCmd3B(work[37], work[38], 0) && port_->SetServiceWord(ServiceWord());
  }
  return false;
}

// Rewrites one byte of an EEPROM word; the working byte changes only when
// the radio took the word.
bool CAlignEngine::StoreAdjustWord(int word, int position, int value) {
  // The EEPROM is written in words of two bytes, so the word is read first to preserve the other
  // byte. Word 18, position 1 is working byte 37.
  std::uint8_t w[2] = {};
  if (port_->EepromRead(word, w) != 0) return false;
  w[position] = static_cast<std::uint8_t>(value);
  if (port_->EepromWrite(word, w) != 0) return false;
  work[2 * word + position] = value;
  StoreAndChecksum();
  return true;
}

// Takes the text of an edit field, stores it in the radio or the tables by item, and returns false
// for items that have no store. Most items go on to a helper that also updates the tables
// depending on the value.
bool CAlignEngine::StoreItemText(int page, int item, const std::string& text) {
  const int v = TextValue(text);
  if (page == kAlignPageVco) return item == 9 && StoreAdjustWord(18, 1, v);
  if (page != kAlignPageTxPwr) return false;
  if (item >= 0 && item <= 3) {
    std::uint8_t b[4] = {};
    bool ok = port_->EepromReadRange(7, 4, b) == 0;
    if (ok) {
      // Words 7 and 8 are working bytes 14 to 17, so item 0 (byte 17) is position 3 and items 1 to
      // 3 are positions 0 to 2. Reading all four first preserves the other levels.
      b[item == 0 ? 3 : item - 1] = static_cast<std::uint8_t>(v);
      ok = port_->EepromWriteRange(7, 4, b) == 0;
    }
    if (ok) {
      // Working byte and tables follow only after the radio has taken the new value, so a failed
      // write leaves them as they were.
      work[kTxPowerByte[item]] = v;
      RecomputeTxPowerTables(item, v);
      StoreAndChecksum();
    }
    port_->TransmitOff();
    return ok;
  }
  if (item >= 4 && item <= 6) return StoreModBalance(item - 4, v);
  if (item >= 10 && item <= 12) return StoreDeviation(item - 10, v);
  // Passes the plain number on, because StoreSubAudio applies its own limits: 0 to 51 for tones, 0
  // to 255 for DCS.
  if (item >= 13 && item <= 16) return StoreSubAudio(item, std::atoi(text.c_str()));
  if (item == 17) {
    StoreMicGain(v);
    return true;
  }
  if (item == 18) {
    const bool ok = StoreAdjustWord(19, 0, v);
    port_->TransmitOff();
    return ok;
  }
  return false;
}

void CAlignEngine::RecomputeTxPowerTables(int level, int value) {
  ChannelTable& t = *TheChannelTable;
  int* table = t.alignTable[kTxPowerTable[std::clamp(level, 0, 3)]];
  // Both slopes from the table as it was, before its points are rewritten.
  const int below = LineSlopeTruncated(Fc(), Fl(), 0, value - table[0]);
  const int above = LineSlopeTruncated(Fc(), Fh(), 0, value - table[14]);
  for (int i = 0; i < kAlignPoints - 1; ++i)
    table[i] = LineOffset(Fc(), 0, above, below, t.alignPoints[i], 1.0);
  for (int j = 0; j < kAlignChannels; ++j) {
    ChannelData& c = t.records[j];
    c.txPowerHigh = InterpolateAlignValue(c.rxFreq, t.alignPoints, t.alignTable[AlignTxPowerHigh]);
    // The low power value comes from the table of the channel's own level: level 2 selects entry 3
    // of kTxPowerTable. The clamp keeps other levels inside that list.
    const int low = std::clamp(c.lowPowerLevel, 0, 2);
    c.txPowerLow =
        InterpolateAlignValue(c.rxFreq, t.alignPoints, t.alignTable[kTxPowerTable[1 + low]]);
  }
}

// Writes the shared table and the engine's channel copy together so that both hold the same
// balance.
void CAlignEngine::SetModBalTable(int column, const int table[kAlignPoints]) {
  std::copy(table, table + kAlignPoints, TheChannelTable->alignTable[column]);
  std::copy(table, table + kAlignPoints, channelCopy.alignTable[column]);
}

bool CAlignEngine::StoreModBalance(int k, int value) {
  ChannelTable& t = *TheChannelTable;
  int table[kAlignPoints];
  std::copy(t.alignTable[kModBalTable[k]], t.alignTable[kModBalTable[k]] + kAlignPoints, table);
  // The whole curve shifts by the change at entry 8, keeping its shape except where a byte limit
  // cuts it. With 120 at entry 8 and a new value of 130, an entry of 250 becomes 255.
  const int delta = value - table[8];
  for (int i = 0; i < kAlignPoints; ++i) table[i] = i == 8 ? value : ClampByte(table[i] + delta);
  SetModBalTable(kModBalTable[k], table);
  // Every channel value is derived from the tables, so all of them are interpolated again, each
  // from the table of its bandwidth.
  for (int j = 0; j < kAlignChannels; ++j) {
    ChannelData& c = t.records[j];
    const int column = BandwidthColumn(AlignModBalWide, c.bandwidth);
    c.modBalance = InterpolateAlignValue(c.rxFreq, t.alignPoints, t.alignTable[column]);
  }
  // No radio command is sent in this method; the flag records that the data in memory has changed.
  DataModified = 1;
  return true;
}

bool CAlignEngine::StoreDeviation(int j, int value) {
  // The working byte is set first, because both the EEPROM words and the recomputed tables are
  // built from it.
  work[kDeviationByte[j]] = value;
  port_->SetServiceWord(0);
  port_->TransmitOff();
  // Two bytes make one word: word 9 holds bytes 18 and 19, word 11 holds 22 and 23. The neighbour
  // byte is sent again from the working data.
  const std::uint8_t w[2] = {static_cast<std::uint8_t>(work[j == 2 ? 22 : 18]),
                             static_cast<std::uint8_t>(work[j == 2 ? 23 : 19])};
  const bool ok = port_->EepromWriteRange(j == 2 ? 11 : 9, 2, w) == 0;
  if (ok) changed = 1;
  RecomputeDeviationTables(j);
  WriteAdjustChecksum();
  // The restart comes last, after the EEPROM and the checksum have been written.
  ReenterTestMode();
  return ok;
}

void CAlignEngine::RecomputeDeviationTables(int j) {
  ChannelTable& t = *TheChannelTable;
  const int v = work[18];
  lines[4][0] = tuneCopies[2][0] = Fc();
  lines[4][1] = tuneCopies[2][1] = v;
  // Slope above towards the next narrower table, below towards the item's own.
  static const int kAboveTable[3] = {AlignMaxDevNarrow, AlignMaxDevSuperNarrow,
                                     AlignMaxDevP25SuperNarrow};
  static const int kBelowTable[3] = {AlignMaxDevWide, AlignMaxDevNarrow, AlignMaxDevP25Narrow};
  j = std::clamp(j, 0, 2);
  const int above = LineSlope(Fc(), Fl(), v, t.alignTable[kAboveTable[j]][0]);
  const int below = LineSlope(Fc(), Fh(), v, t.alignTable[kBelowTable[j]][0]);
  lines[4][2] = tuneCopies[2][2] = above;
  lines[4][3] = tuneCopies[2][3] = below;
  for (int i = 0; i < kAlignPoints; ++i)
    for (int k = 0; k < 3; ++k) {
      // The line gives a size scaled by the ratio for this bandwidth and point. The ratio's sign
      // is dropped because OnSideOf takes the side from the old entry.
      const int value =
          LineOffset(Fc(), 0, above, below, t.alignPoints[i], std::abs(deviationRatios[k][i]));
      // The analogue and the P25 table of the same bandwidth get the same size, each keeping its
      // own signs; k = 1 updates both narrow tables.
      for (int table : {AlignMaxDevWide + k, AlignMaxDevP25Wide + k}) {
        int& entry = t.alignTable[table][i];
        entry = OnSideOf(entry, value);
      }
    }
  for (int c = 0; c < kAlignChannels; ++c) {
    ChannelData& ch = t.records[c];
    // P25 transmit channels read their own group of three tables, in which the bandwidth then
    // picks the column.
    const int base = ch.p25TxMode != 0 ? AlignMaxDevP25Wide : AlignMaxDevWide;
    ch.maxDeviation = InterpolateAlignValue(ch.rxFreq, t.alignPoints,
                                            t.alignTable[BandwidthColumn(base, ch.bandwidth)]);
  }
}

bool CAlignEngine::StoreSubAudio(int item, int value) {
  const bool dcs = item >= 15;
  const int byte = (dcs ? 28 : 26) + ((item - 13) & 1);
  work[byte] = dcs ? ClampByte(value) : std::clamp(value, 0, 51);
  std::uint8_t w[4];
  // Bytes 26 to 29, words 13 and 14, are sent as a group from the working data, so the edited byte
  // must already be there.
  for (int i = 0; i < 4; ++i) w[i] = static_cast<std::uint8_t>(work[26 + i]);
  const bool ok = port_->EepromWriteRange(13, 4, w) == 0;
  if (ok) changed = 1;
  WriteAdjustChecksum();
  ReenterTestMode();
  return ok;
}

// Mic Gain is one byte of a 128-byte flash block, so the block is read, changed and written back.
// The member, RadioImage and the kept block then follow, so that a later write from one of them
// does not bring back the old value.
void CAlignEngine::StoreMicGain(int value) {
  std::uint8_t block[128];
  // A block that did not arrive is not written back: it would overwrite the
  // radio's settings with whatever the buffer held.
  if (port_->FlashReadBlock(1, block) == 0) {
    block[29] = static_cast<std::uint8_t>(value);
    port_->FlashWriteBlock(1, block);
  }
  micGain = static_cast<std::uint8_t>(value);
  changed = 1;
  fsetMicGainByte(RadioImage, value);
  // The block kept aside for leaving alignment holds Mic Gain too.
  keptBlock[kMicGainInKeptBlock] = micGain;
}

// ---- Squelch and battery

bool CAlignEngine::PrepareSquelchItem(int k) {
  // Items 0 to 3 are set on test channel 1, items 4 to 7 on test channel 4.
  return port_->TransmitOff() && port_->SelectTestChannel(0, std::clamp(k, 0, 7) < 4 ? 1 : 4);
}

bool CAlignEngine::StoreSql(int k, const std::string& text) {
  k = std::clamp(k, 0, 7);
  // Two squelch bytes share each word from word 3 on: k = 5 is word 5, position 1, which is
  // working byte 11.
  return StoreAdjustWord(3 + k / 2, k % 2, TextValue(text));
}

bool CAlignEngine::PrepareBatteryItem() {
  return port_->TransmitOff() && port_->SelectTestChannel(0, 1);
}

// Sends the levels already placed in working bytes 30 and 31, so the caller must set them first.
// They form word 15.
bool CAlignEngine::WriteBatteryLevels() {
  const std::uint8_t w[2] = {static_cast<std::uint8_t>(work[30]),
                             static_cast<std::uint8_t>(work[31])};
  const bool ok = port_->EepromWriteRange(15, 2, w) == 0;
  // The flag is set only when the radio took the word, while the checksum is written and the
  // transmitter switched off in either case.
  if (ok) changed = 1;
  WriteAdjustChecksum();
  port_->TransmitOff();
  return ok;
}
