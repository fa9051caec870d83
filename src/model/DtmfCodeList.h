#pragma once
#include <array>
#include <string>

// The ten DTMF codes of the DTMF Code screen, up to 15 DTMF digits each.
struct DtmfCodeList {
  static constexpr int kCodes = 10;
  std::array<std::string, kCodes> codes;
};
