/*
 * Holds the radio's set-up: loads and stores its hardware fields, supplies the constants of the
 * six bands and fits frequencies to the channel grid. A band change goes through SetupBand, which
 * returns the band's limits and sets the matching hardware fields, leaving the image untouched
 * until StoreToImage. SnapFrequency works from the global limits, the spacing and band of this
 * object and the sub-band unit in RadioImage, so these have to be current before it is called. The
 * last two functions test a frequency for closeness to whole megahertz and to multiples of a clock
 * step.
 */
#include "model/RadioSetup.h"

#include <algorithm>
#include <cmath>

#include "model/Codecs.h"
#include "model/ModelGlobals.h"
#include "model/SetupAccessors.h"
#include "model/SubBandUnit.h"

namespace {
using namespace SetupField;

constexpr int kUnitsPerMHz = 100000;
constexpr unsigned kMinSquelchDelay = 5;

// Hardware constants of each band; limits in 10 Hz units.
struct BandConstants {
  int low, high, subLow, subHigh;
  std::uint8_t spacing;
  double firstIfMHz;
  std::uint8_t side, subSide;
  double masterOscMHz;
  std::uint8_t squelchRelease;
};

// Indexed by band number, so the order of the rows is fixed and kBandCount must match their count.
constexpr BandConstants kBands[] = {
    {13400000, 17800000, 45000000, 52000000, 2, 50.85, 1, 0, 16.8, 47},  // VHF
    {40000000, 47000000, 13400000, 17800000, 0, 50.85, 0, 1, 16.8, 31},  // UHF A
    {38000000, 45000000, 13400000, 17800000, 0, 50.85, 0, 1, 16.8, 31},  // UHF H
    {45000000, 52000000, 13400000, 17800000, 0, 50.85, 0, 1, 16.8, 31},  // UHF D
    {2970000, 4000000, 38000000, 45000000, 0, 16.8, 1, 0, 21.6, 47},     // Low Band A
    {4000000, 5400000, 38000000, 45000000, 0, 16.8, 1, 0, 21.6, 47},     // Low Band B
};
constexpr int kBandCount = 6;
// VHF sets with the 380-450 MHz sub-band unit (handheld type 2 only).
constexpr int kLowUhfSubLow = 38000000;
constexpr int kLowUhfSubHigh = 45000000;
constexpr unsigned kLowUhfUnitKind = 2;

// Sub-band range in whole MHz without a unit-defined sub band.
constexpr int kFreeSubLow = 380;
constexpr int kFreeSubHigh = 450;
constexpr int kFreeSubHighDeveloper = 520;

// Grids in 10 Hz units by channel-step family.
constexpr int kFirstGrid[] = {500, 500, 500, 1000};
constexpr int kSecondGrid[] = {625, 625, 625, 1250};
constexpr int kFineGrid25 = 250;
constexpr int kFineGrid125 = 125;
enum GridKind { kGridFirst = 0, kGridSecond = 1, kGridFine25 = 2, kGridFine125 = 3 };

// A channel may not sit on the radio's 406.0-406.1 MHz exclusion.
bool InExclusion(double mhz) { return mhz >= 406.0 && mhz <= 406.1; }

// Rounds up to a multiple of grid: 15500300 on grid 500 gives 15500500. Division truncates toward
// zero, which already rounds a negative n up.
int NextGridPoint(int n, int grid) {
  int q = n >= 0 ? (n + grid - 1) / grid : n / grid;
  return q * grid;
}
}  // namespace

RadioSetup::RadioSetup() = default;

void RadioSetup::LoadFromImage(const std::uint8_t* img) {
  // The product type first: on the shared record it selects the layout of
  // every field read after it.
  productType = static_cast<std::uint8_t>(fgetProductType(img));
  squelchDelay = static_cast<std::uint8_t>(std::max(SquelchDelay.Get(img), kMinSquelchDelay));
  // Bit 0 holds the transmit polarity and bit 4 the receive polarity, so both inverted gives 0x11;
  // StoreToImage splits them again.
  dcsPolarity = static_cast<std::uint8_t>(DcsTxInverted.Get(img) | DcsRxInverted.Get(img) << 4);
  squelchRelease = static_cast<std::uint8_t>(SquelchRelease.Get(img));
  noiseAttack = static_cast<std::uint8_t>(NoiseAttack.Get(img));
  noiseHysteresis = static_cast<std::uint8_t>(NoiseHysteresis.Get(img));
  scanPllB = static_cast<std::uint8_t>(ScanPllB.Get(img));
  masterOscMHz = fgetMasterOscFreq(img);
  band = static_cast<std::uint8_t>(fgetFreqBand(img));
  spacing = static_cast<std::uint8_t>(fgetChannelSpacing(img));
  localOffsetSide = static_cast<std::uint8_t>(fgetLocalOffsetSide(img));
  firstIfMHz = fgetLocalOffsetFreq(img);
  txPowerMid = static_cast<std::uint8_t>(fgetModelVariant(img));
  handheldLcdType = static_cast<std::uint8_t>(fgetHandheldLcdType(img));
  mobileLcdType = static_cast<std::uint8_t>(fgetMobileLcdType(img));
  subDcsRxPolarity = static_cast<std::uint8_t>(SubDcsRxPolarity.Get(img));
  subLocalOffsetSide = static_cast<std::uint8_t>(fgetSubLocalOffsetSide(img));
  subSqlOffset = static_cast<std::uint8_t>(SubSqlOffset.Get(img));
  subSqlDelay = static_cast<std::uint8_t>(SubSqlDelay.Get(img));
  modemVersion = fgetModemVersion(img);

  lcdType = productType != 0 ? handheldLcdType : mobileLcdType;
  // Mobile sets have no power saving.
  if (productType == 0) ItemVisible[kItemPwrSave] = 0;
}

void RadioSetup::StoreToImage(std::uint8_t* img) const {
  fsetChannelSpacing(img, spacing);
  fsetMasterOscFreq(img, masterOscMHz);
  // The sides before the first IF, whose registers share their bytes.
  fsetLocalOffsetSide(img, localOffsetSide);
  fsetSubLocalOffsetSide(img, subLocalOffsetSide);
  fsetLocalOffsetFreq(img, firstIfMHz);
  SquelchDelay.Set(img, squelchDelay);
  DcsTxInverted.Set(img, dcsPolarity & 1u);
  DcsRxInverted.Set(img, (dcsPolarity >> 4) & 1u);
  SquelchRelease.Set(img, squelchRelease);
  NoiseAttack.Set(img, noiseAttack);
  NoiseHysteresis.Set(img, noiseHysteresis);
  ScanPllB.Set(img, scanPllB);
  fsetFreqBand(img, band);
  fsetProductType(img, productType);
  fsetModelVariant(img, txPowerMid);
  // Both LCD fields are derived from lcdType, the one in use: 2 is stored as 2 for the handheld
  // and 1 for the mobile.
  fsetHandheldLcdType(img, lcdType);
  fsetMobileLcdType(img, lcdType != 0 ? 1u : 0u);
  SubDcsRxPolarity.Set(img, subDcsRxPolarity);
  SubSqlOffset.Set(img, subSqlOffset);
  SubSqlDelay.Set(img, subSqlDelay);
}

void RadioSetup::GetBandLimits(int bandIndex, double& autoTxOffset, int& lowLimit, int& highLimit,
                               int& subLow, int& subHigh) const {
  // An unknown band leaves the outputs as they were, so callers need to give them values
  // beforehand.
  if (bandIndex < 0 || bandIndex >= kBandCount) return;
  const BandConstants& b = kBands[bandIndex];
  autoTxOffset = 0.0;
  lowLimit = b.low;
  highLimit = b.high;
  subLow = b.subLow;
  subHigh = b.subHigh;
}

// Starts from the band table, then on product type 2 replaces the VHF sub band 45000000-52000000
// with 38000000-45000000 if the image reports unit kind 2. A null img keeps the table's values.
void RadioSetup::GetImageBandLimits(const std::uint8_t* img, int bandIndex, double& autoTxOffset,
                                    int& lowLimit, int& highLimit, int& subLow,
                                    int& subHigh) const {
  GetBandLimits(bandIndex, autoTxOffset, lowLimit, highLimit, subLow, subHigh);
  // The VHF band's sub band depends on the image's sub-band unit.
  if (bandIndex == 0 && productType == 2 && img &&
      SubBandUnitKindOfBand(img, bandIndex) == kLowUhfUnitKind) {
    subLow = kLowUhfSubLow;
    subHigh = kLowUhfSubHigh;
  }
}

// No band of these radios lies below 1 MHz.
bool LimitsHoldBand(int low, int high) {
  // Refuses equal or reversed limits and a high limit under 100000 units; a low limit of 0 passes.
  return low >= 0 && high > low && high >= kUnitsPerMHz && high <= kMaxLimitUnits;
}

// Leaves band itself unchanged. An unknown index returns before anything is altered.
void RadioSetup::SetupBand(int bandIndex, double& autoTxOffset, int& lowLimit, int& highLimit,
                           int& subLow, int& subHigh) {
  if (bandIndex < 0 || bandIndex >= kBandCount) return;
  GetImageBandLimits(RadioImage, bandIndex, autoTxOffset, lowLimit, highLimit, subLow, subHigh);
  const BandConstants& b = kBands[bandIndex];
  spacing = b.spacing;
  firstIfMHz = b.firstIfMHz;
  localOffsetSide = b.side;
  subLocalOffsetSide = b.subSide;
  masterOscMHz = b.masterOscMHz;
  squelchRelease = b.squelchRelease;
}

// Clamps mhz to its range, moves it to the nearer of two grid points above it and returns the grid
// kind. With family 0, 155.003 MHz is 15500300 units; the next points are 15500500 and 15500625,
// so it becomes 155.005 with kGridFirst.
int RadioSetup::SnapFrequency(double& mhz, int subBand) const {
  int low, high;
  if (subBand == 0) {
    low = BandLowLimit / kUnitsPerMHz;
    high = BandHighLimit / kUnitsPerMHz;
  } else if (SubBandUnitKindOfBand(RadioImage, band) == 1) {
    low = SubBandLowLimit / kUnitsPerMHz;
    high = SubBandHighLimit / kUnitsPerMHz;
  } else {
    low = kFreeSubLow;
    high = DeveloperMode ? kFreeSubHighDeveloper : kFreeSubHigh;
  }
  double f = mhz;
  if (f < low) f = low;
  if (f > high) f = high;
  if (InExclusion(f)) f = low;

  const int family = spacing & 3;
  const int gridA = kFirstGrid[family];
  const int gridB = kSecondGrid[family];
  int kind = kGridFirst;
  // A second pass only when the band's own lower edge falls in the
  // exclusion; the value then stays there instead of looping for ever.
  for (int pass = 0; pass < 2; ++pass) {
    kind = kGridFirst;
    if (f != 0.0) {
      int n = FreqToUnits(f);
      // Tested first, so a point on both grids, such as 15500000, counts as the second grid.
      if (n % gridB == 0) {
        kind = kGridSecond;
      } else if (n % gridA != 0) {
        // Finer steps are kept unrounded on the main band: in family 1, 15500250 is on neither
        // grid but is a multiple of 250.
        if (subBand == 0 && family == 1 && n % kFineGrid25 == 0) {
          mhz = f;
          return kGridFine25;
        }
        if (subBand == 0 && family == 2 && n % kFineGrid125 == 0) {
          mhz = f;
          return kGridFine125;
        }
        int nA = NextGridPoint(n, gridA);
        int nB = NextGridPoint(n, gridB);
        // On a tie the first grid wins. Whole megahertz lie on both grids in each family, so
        // rounding up can't pass high.
        if (std::abs(nA - n) > std::abs(nB - n)) {
          n = nB;
          kind = kGridSecond;
        } else {
          n = nA;
        }
      }
      f = static_cast<double>(n) / kUnitsPerMHz;
    }
    // Rounding up can enter the exclusion: in family 0, 405.998 becomes 406.0 and then falls to
    // the low edge, where the second pass works out the kind again.
    if (!InExclusion(f)) break;
    f = low;
  }
  mhz = f;
  return kind;
}

// Takes the hertz past the last whole megahertz and tests for less than 10 kHz on either side:
// 155.995 gives about 995000 and returns 1, 155.5 gives 500000 and returns 0.
int IsNearWholeMegahertz(double mhz) {
  long long h = static_cast<long long>(std::trunc(mhz * 1000000.0)) % 1000000;
  return (h > 990000 || h < 10000) ? 1 : 0;
}

// The step is about 80659.7 Hz. At 150 MHz the nearest multiple is the 1860th, about 27 kHz above
// and outside the 17.5 kHz allowed, so the result is 0.
int IsNearClockHarmonic(double mhz) {
  const double a = mhz * 1000000.0;
  // Zero would match the zeroth multiple, so it is answered first.
  if (a == 0.0) return 0;
  const double step = 4194304.0 / 52.0;
  const double g = std::trunc(a / step + 0.5) * step;
  // Within 10 kHz plus 50 ppm of a multiple of the clock step.
  const double lo = a - 10000.0 - (a - 10000.0) / 20000.0;
  const double hi = a + 10000.0 + (a + 10000.0) / 20000.0;
  return (lo <= g && g <= hi) ? 1 : 0;
}
