#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/AlignLineAccessors.h"
#include "model/ChannelBlock.h"
#include "model/ChannelData.h"
#include "model/ChannelDataShared.h"
#include "model/ChannelTable.h"
#include "model/Codecs.h"
#include "model/RadioSetup.h"
#include "model/SetupAccessors.h"
#include "model/SubBandUnit.h"
#include "platform/MessageBox.h"
#include "strings/120_channel_data.h"

using namespace channel_data_shared;

namespace {

int RoundTo5(int units) { return units % 5 ? units + 1 : units; }

std::string DecimalPoint(std::string text) {
  for (char& c : text)
    if (c == ',') c = '.';
  return text;
}

// RX tune or sub-band VCV from a reference line, held to 0-255.
int LineValue(int f, int refFreq, int value, int above, int below) {
  long long r = static_cast<long long>(refFreq) * 10000;
  if (r < f) {
    long long v = value + (f - r) * above / 1000000;
    return v >= 256 ? 255 : static_cast<int>(v);
  }
  long long t = (r - f) * below / 1000000;
  return t > value ? 0 : static_cast<int>(value - t);
}

int DeviationColumn(int base, int p25TxMode, int bandwidth) {
  int col = bandwidth == 0 ? 1 : (bandwidth == 3 ? 2 : 0);
  return base + (p25TxMode != 0 ? 3 : 0) + col;
}

}  // namespace

void ChannelData::ReadFrequencies(const std::uint8_t* b, const std::uint8_t* img, int& rx,
                                  int& tx) {
  const RadioSetup& rs = CurrentRadioSetup();
  const int sub = BlockSubBand(b, img);
  const int side = sub == 0 ? rs.localOffsetSide : rs.subLocalOffsetSide;
  // With the first IF the image will hold: what the next Open reads.
  const double firstIf = LocalOffsetFreqAsStored(rs.firstIfMHz);
  double mhz = fgetChRxFrequency(b, fgetChRxStep(b), rs.spacing, rs.band, firstIf, side) / 100000.0;
  rs.SnapFrequency(mhz, sub);
  rx = FreqToUnits(mhz);
  mhz = fgetChTxFrequency(b, fgetChTxStep(b), rs.spacing, rs.band) / 100000.0;
  rs.SnapFrequency(mhz, 0);
  tx = FreqToUnits(mhz);
}

void ChannelData::StoreFrequencies(std::uint8_t* b) const {
  const RadioSetup& rs = CurrentRadioSetup();
  fsetChRxStep(b, rxStep);
  fsetChTxStep(b, txStep);
  fsetChSubBand(b, subBand ? 1 : 0);
  const int side = subBand == 0 ? rs.localOffsetSide : rs.subLocalOffsetSide;
  fsetChRxFrequency(b, rxFreq, rxStep, rs.spacing, rs.band, rs.firstIfMHz, side, subBand);
  fsetChTxFrequency(b, txFreq, txStep, rs.spacing, rs.band, subBand);
}

int ChannelData::ReadBackMismatch(const std::uint8_t* b, const std::uint8_t* img) const {
  int rx = 0, tx = 0;
  ReadFrequencies(b, img, rx, tx);
  int bad = 0;
  if (rx != rxFreq || PllCode::IsEmpty(b + kRxPllOffset)) bad |= kRxChanged;
  if (tx != txFreq || PllCode::IsEmpty(b + kTxPllOffset)) bad |= kTxChanged;
  return bad;
}

int ChannelData::StorableMismatch(const std::uint8_t* img) const {
  ChannelBlock block{};
  StoreFrequencies(block.data());
  return ReadBackMismatch(block.data(), img);
}

int ChannelData::MakeFrequenciesStorable(const std::uint8_t* img) {
  const int bad = StorableMismatch(img);
  if (bad == 0) return 0;
  const RadioSetup& rs = CurrentRadioSetup();
  // A sub-band channel's default changes only its RX.
  ChannelData rxDefault, txDefault;
  rxDefault.subBand = subBand;
  rxDefault.SetBandDefault(rs.band);
  txDefault.SetBandDefault(rs.band);

  struct Candidate {
    int bit;
    int& freq;
    int& step;
    int sub;
    int fallbackFreq;
  };
  const Candidate candidates[] = {{kRxChanged, rxFreq, rxStep, subBand, rxDefault.rxFreq},
                                  {kTxChanged, txFreq, txStep, 0, txDefault.txFreq}};
  int changed = 0;
  for (const Candidate& c : candidates) {
    if (!(bad & c.bit)) continue;
    const int freq = c.freq, step = c.step;
    // As typed: into the band, onto the grid the step row then follows; when
    // the first IF leaves that row's codes between grid points, another row
    // the family offers may hold the frequency.
    auto tryValue = [&](int f) {
      if (c.sub == 0) f = f < BandLowLimit ? BandLowLimit : (f > BandHighLimit ? BandHighLimit : f);
      double mhz = f / 100000.0;
      const int snapped = rs.SnapFrequency(mhz, c.sub);
      c.freq = FreqToUnits(mhz);
      const int family = rs.spacing & 3;
      const int rows[] = {snapped, 0, 1, c.sub == 0 && family == 1 ? 2 : snapped,
                          c.sub == 0 && family == 2 ? 3 : snapped};
      for (int row : rows) {
        c.step = row;
        if (!(StorableMismatch(img) & c.bit)) return true;
      }
      return false;
    };
    // Refused as typed: the band's default, which the record held before.
    if (tryValue(freq) || tryValue(c.fallbackFreq)) {
      if (c.freq != freq) changed |= c.bit;
    } else {
      c.freq = freq;
      c.step = step;
    }
  }
  return changed;
}

void ChannelData::SetBandDefault(int band) {
  if (subBand != 0) {
    if (band == 0 || band == 4 || band == 5)
      rxFreq = 44000000;
    else if (band >= 1 && band <= 3)
      rxFreq = 15000000;
    return;
  }
  static const int kBandDefault[6] = {15000000, 44000000, 40000000, 48000000, 3500000, 4800000};
  if (band < 0 || band > 5) return;
  rxFreq = txFreq = kBandDefault[band];
}

void ChannelData::ComputeRxAlignment(int f, const ChannelTable* t) {
  if (!t) return;
  const int* points = t->alignPoints;
  rxCorrection = subBand ? 0 : InterpolateAlignValue(f, points, t->alignTable[AlignRxCorrection]);
  int k = subBand ? 1 : 0;
  rxTune = LineValue(f, t->rxSensFreq[k], t->rxSensValue[k], t->rxSensSlopeAbove[k],
                     t->rxSensSlopeBelow[k]);
  rxVcv = subBand ? LineValue(f, t->subVcoFreq, t->subVcoValue, t->subVcoSlopeAbove,
                              t->subVcoSlopeBelow)
                  : InterpolateAlignValue(f, points, t->alignTable[AlignRxVcv]);
}

void ChannelData::ComputeTxAlignment(int f, const ChannelTable* t) {
  if (!t) return;
  auto at = [&](int column) {
    return InterpolateAlignValue(f, t->alignPoints, t->alignTable[column]);
  };
  txCorrection = at(AlignTxCorrection);
  txVcv = at(AlignTxVcv);
  maxDeviation = at(DeviationColumn(AlignMaxDevWide, p25TxMode, bandwidth));
  toneDeviation =
      txToneKind == 1 ? at(AlignCtcssDeviation) : (txToneKind == 2 ? at(AlignDcsDeviation) : 0);
  modBalance = at(DeviationColumn(AlignModBalWide, p25TxMode, bandwidth));
  txPowerHigh = at(AlignTxPowerHigh);
  txPowerLow = at(lowPowerLevel == 2 ? AlignTxPowerLow2
                                     : (lowPowerLevel == 1 ? AlignTxPowerLow1 : AlignTxPowerLow0));
}

void ChannelData::GetRxFreqText(std::string& text) const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%9.5f", rxFreq / 100000.0);
  text = buf;
}

void ChannelData::GetTxFreqText(std::string& text) const {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%9.5f", txFreq / 100000.0);
  text = buf;
}

void ChannelData::SetRxFreqFromText(const std::string& text) {
  const RadioSetup& rs = CurrentRadioSetup();
  rxFreq = FreqTextToUnits(DecimalPoint(text));
  flags |= 1;

  const int k = static_cast<int>(SubBandUnitKindOfBand(RadioImage, rs.band));
  const int f = rxFreq;
  if (k == 0)
    subBand = 0;
  else if (rs.band == 0)
    subBand = std::abs(f - BandHighLimit) < std::abs(f - SubBandLowLimit) ? 0 : k;
  else
    subBand = std::abs(f - BandLowLimit) < std::abs(f - SubBandHighLimit) ? 0 : 1;

  double x = rxFreq / 100000.0;
  rxStep = rs.SnapFrequency(x, subBand);
  rxClockShift = IsNearWholeMegahertz(x);
  ComputeRxAlignment(FreqToUnits(x));
  if (x != 0 && subBand == 0) {
    double t = x + AutoTxOffset;
    txStep = rs.SnapFrequency(t, 0);
    if (rs.band == 0) txClockShift = IsNearClockHarmonic(t);
    int u = FreqToUnits(t);
    ComputeTxAlignment(u);
    txFreq = RoundTo5(u);
  }
  rxFreq = RoundTo5(FreqToUnits(x));
  // A sub-band RX leaves the TX as it was; one the channel never had (no
  // code) becomes the band's default, as a new channel holds it.
  if (subBand != 0 && (StorableMismatch(RadioImage) & kTxChanged)) {
    ChannelData fresh;
    fresh.SetBandDefault(rs.band);
    double t = fresh.txFreq / 100000.0;
    txStep = rs.SnapFrequency(t, 0);
    txFreq = FreqToUnits(t);
    ComputeTxAlignment(txFreq);
  }
}

void ChannelData::SetTxFreqFromText(const std::string& text) {
  const RadioSetup& rs = CurrentRadioSetup();
  if (text != "---.-----") txFreq = FreqTextToUnits(DecimalPoint(text));
  double t = txFreq / 100000.0;
  txStep = rs.SnapFrequency(t, 0);
  if (rs.band == 0) txClockShift = IsNearClockHarmonic(t);
  txFreq = FreqToUnits(t);
  ComputeTxAlignment(txFreq);
  txFreq = RoundTo5(txFreq);
}

bool ChannelData::KeepStorableFrequencies(const ChannelData& before) {
  // The test Save applies: the codes must hold the frequencies and read
  // back as them.
  const int bad = StorableMismatch(RadioImage);
  if (bad == 0) return true;
  const int refused = (bad & kRxChanged) ? rxFreq : txFreq;
  *this = before;
  char mhz[32];
  std::snprintf(mhz, sizeof mhz, "%.5f", refused / 100000.0);
  MessageById1(IDS_UNSTORABLE_FREQUENCY, MB_OK, MB_ICONEXCLAMATION, mhz);
  return false;
}
