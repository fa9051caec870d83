#pragma once
#include <cstdint>
#include <string>

// The ANI setting record of the ANI screen.
struct AniSetting {
  std::uint8_t aniType = 0;            // 0 DTMF, 1 MDC1200
  std::uint8_t aniTransmitMethod = 0;  // 0 on PTT pressed, 1 on PTT released
  std::uint8_t aniDelay = 0;           // 0-3: 50, 100, 300, 500 ms
  std::uint8_t aniDigitTime = 0;       // 0-3: 25, 33, 50, 66 ms
  std::string aniCode;                 // up to 15 DTMF digits
};
