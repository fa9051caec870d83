#pragma once
#include <cstdint>
#include <string>

// Four user-defined CTCSS tones, as texts "%5.1f" of Hz ("  0.0": none).
// Storing also writes the generator and decoder timers of each tone.
class NonStdCtcss {
 public:
  static constexpr int kCount = 4;
  static constexpr double kMaxHz = 300.0;

  NonStdCtcss() { SetDefaults(); }
  virtual ~NonStdCtcss() = default;

  void SetDefaults();
  void LoadFromImage(const std::uint8_t* img);
  void StoreToImage(std::uint8_t* img) const;

  // A timer pair (prescaler p, count q) with (p + 1) x (q + 1) close to c.
  static void TimerPair(int c, std::uint8_t& p, std::uint8_t& q);
  // The radio's code of the nearest standard tone at or above hz.
  static int NearestToneCode(double hz);

  std::string tones[kCount];
};
