#pragma once
#include <array>
#include <cstdint>

#include "model/AniSetting.h"
#include "model/DtmfCodeList.h"
#include "model/DtmfSetting.h"

// The Paging Code screen's buffer: codes i = 0-9 as three DTMF characters
// and a NUL in bytes 4i to 4i+3, their flags (0 "ENC Only", 1 "ENC & DEC")
// in bytes 40 + i.
using PagingCodeBuffer = std::array<char, 50>;

// Moves the DTMF, ANI and paging settings between the image and the
// records of the screens; keeps nothing itself.
class DtmfData {
 public:
  DtmfData() = default;
  virtual ~DtmfData() = default;

  void LoadAni(AniSetting& ani, const std::uint8_t* img) const;
  void StoreAni(const AniSetting& ani, std::uint8_t* img) const;
  void LoadDtmfSetting(DtmfSetting& setting, const std::uint8_t* img) const;
  void StoreDtmfSetting(const DtmfSetting& setting, std::uint8_t* img) const;
  void LoadDtmfCodes(DtmfCodeList& codes, const std::uint8_t* img) const;
  void StoreDtmfCodes(const DtmfCodeList& codes, std::uint8_t* img) const;
  void LoadPagingCodes(PagingCodeBuffer& buffer, const std::uint8_t* img) const;
  void StorePagingCodes(const PagingCodeBuffer& buffer, std::uint8_t* img) const;
};
