#pragma once
#include <cstdint>
#include <string>

// Four user-defined DCS codes: a DCS word each on mobile sets; a code, a
// sub code and a mode each on handhelds. Codes are three octal digits.
class NonStdDcs {
 public:
  static constexpr int kCount = 4;

  struct Entry {
    std::string code;          // mobile
    int mode = 0;              // handheld: 0 "Normal", 1 "Multi"
    std::string handheldCode;  // handheld
    std::string subCode;       // handheld, second code of a "Multi" entry
  };

  NonStdDcs() { SetDefaults(); }
  virtual ~NonStdDcs() = default;

  void SetDefaults();
  // Only the fields of the current radio kind are read and written.
  void LoadFromImage(const std::uint8_t* img);
  void StoreToImage(std::uint8_t* img) const;

  Entry entries[kCount];
};
