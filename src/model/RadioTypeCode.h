#pragma once
#include <cstdint>
#include <string>

#include "model/RadioImage.h"

// The radio's type code (the maker's serial number), market application,
// firmware version and model option bits.
class RadioTypeCode {
 public:
  RadioTypeCode();
  virtual ~RadioTypeCode() = default;

  void SetDefaults();
  void LoadFromImage(const std::uint8_t* img);
  void StoreToImage(std::uint8_t* img) const;

  // The type code; unless plain, preceded by the model prefix of img when
  // the code calls for one.
  std::string FormatCode(int plain, const std::uint8_t* img = RadioImage) const;

  std::string typeCode = "0N010000";
  int marketApplication = 0;
  int firmwareVersion = 0;        // 143 stands for 1.43; not stored back
  std::uint8_t modelOptions = 0;  // not stored back
};

// Two-character model prefix from the product type and band of img ("**"
// for an unknown combination or no image).
std::string GetTypeCodePrefix(const std::uint8_t* img);

// Upper-cased ch when it may stand at position (0-based) of a type code:
// the letter B-N or Q-S at position 1, a digit elsewhere; 0 when refused.
char FilterTypeCodeChar(char ch, int position);
