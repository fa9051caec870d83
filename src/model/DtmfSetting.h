#pragma once
#include <cstdint>
#include <string>

// The DTMF setting record of the DTMF screen. The last two fields are
// copies that are only read.
struct DtmfSetting {
  std::string pauseCharacter;      // at most one DTMF digit; empty for none
  std::uint8_t pauseTime = 0;      // 0 for 0.5 s, 1-7 s
  std::uint8_t transmitSpeed = 0;  // 0 50 ms, 1 100 ms
  std::uint8_t monitorMode = 0;
  std::uint8_t answerBack = 0;
  std::uint8_t callTimes = 0;  // 0 off, 1-3 for 1, 3, 5 times
  std::uint8_t dtmfKeypad = 0;
  std::uint8_t aniType = 0;
  std::uint8_t modelVariant = 0;
};
