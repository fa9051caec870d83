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
  // A typed tone ("123,5", "50", "") as the tone text: 0 stays 0 (none),
  // below 67.0 Hz reads 67.0, above 259.0 reads 259.0, else rounded to
  // one decimal, halves up.
  static std::string ToneTextOf(const std::string& typed);
  // The radio's code of the nearest standard tone at or above hz.
  static int NearestToneCode(double hz);

  std::string tones[kCount];
};
