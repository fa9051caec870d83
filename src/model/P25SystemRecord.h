#pragma once
#include <cstdint>

// The radio's P25 system data: source ID, four options and the STUN,
// REVIVE and KILL identities (written only in edition K).
class P25SystemRecord {
 public:
  P25SystemRecord() = default;
  virtual ~P25SystemRecord() = default;

  void Clear() { *this = P25SystemRecord(); }
  void LoadFromImage(const std::uint8_t* img);
  void StoreToImage(std::uint8_t* img) const;

  std::int32_t sourceId = 1;
  std::uint8_t rssiBeepMid = 0;
  std::uint8_t rssiBeepLow = 0;
  std::uint8_t pagingBell = 0;
  std::uint8_t callerId = 0;
  std::int32_t stunEncodingSid = 1;
  std::int32_t reviveEncodingSid = 1;
  std::int32_t killEncodingSid = 1;
  std::int32_t stunDecodingId = 1;
  std::int32_t reviveDecodingId = 1;
  std::int32_t killDecodingId = 1;
};
