#pragma once
#include <cstdint>
#include <string>

// The radio's hardware set-up and the band rules. TheRadioSetup is the
// layout selector of the whole image.
class RadioSetup {
 public:
  RadioSetup();
  virtual ~RadioSetup() = default;

  void LoadFromImage(const std::uint8_t* img);
  void StoreToImage(std::uint8_t* img) const;

  // Sets the band's hardware defaults and returns its limits (10 Hz units).
  void SetupBand(int band, double& autoTxOffset, int& lowLimit, int& highLimit, int& subLow,
                 int& subHigh);
  // The same limits without changing the object.
  void GetBandLimits(int band, double& autoTxOffset, int& lowLimit, int& highLimit, int& subLow,
                     int& subHigh) const;
  // The limits SetupBand gives an image of this product type: its sub-band
  // unit may narrow the sub band.
  void GetImageBandLimits(const std::uint8_t* img, int band, double& autoTxOffset, int& lowLimit,
                          int& highLimit, int& subLow, int& subHigh) const;
  // Clamps mhz into the band (subBand 0) or the sub band and snaps it to the
  // channel-step grid; returns the grid kind 0-3.
  int SnapFrequency(double& mhz, int subBand) const;

  std::uint8_t squelchDelay = 5;
  std::uint8_t dcsPolarity = 0;
  std::uint8_t squelchRelease = 0;
  std::uint8_t noiseAttack = 0;
  std::uint8_t noiseHysteresis = 0;
  std::uint8_t scanPllB = 0;
  std::uint8_t productType = 0;
  double masterOscMHz = 16.8;
  std::uint8_t band = 0;
  std::uint8_t spacing = 0;
  std::uint8_t localOffsetSide = 0;
  double firstIfMHz = 50.85;
  std::uint8_t txPowerMid = 0;
  std::uint8_t lcdType = 0;
  std::uint8_t handheldLcdType = 0;
  std::uint8_t mobileLcdType = 0;
  std::uint8_t subDcsRxPolarity = 0;
  std::uint8_t subLocalOffsetSide = 0;
  std::uint8_t subSqlOffset = 0;
  std::uint8_t subSqlDelay = 0;
  std::string modemVersion;
};

// 1 near a whole megahertz / near a harmonic of the radio's clock, else 0.
int IsNearWholeMegahertz(double mhz);
int IsNearClockHarmonic(double mhz);

// The highest band limit a data file or the Hardware screen holds (10 Hz units).
inline constexpr int kMaxLimitUnits = 99999999;
// True when low-high (10 Hz units) can be band limits: a range that holds
// frequencies, not all below 1 MHz, none above the highest limit. Any other
// range reads every channel as one frequency (0.00000 MHz for a zeroed high
// limit).
bool LimitsHoldBand(int low, int high);
