#pragma once
#include <cstdint>
#include <string>

#include "model/ToneCode.h"

// The columns of the 5-tone encode grid, which are also the column codes
// the entries' cell functions take (the 2-tone page's tone digits too).
struct EncodeColumn {
  enum : int {
    kNumber,
    kCode,
    kTag,
    kMuteMode,
    kSelected,
    kFirstExtended,
    kOverwrite,
    kTranspondDecode,
    kTranspondBeep,
    kGroupDigit,
    kFirstInputDigit,
    kLastInputDigit = kFirstInputDigit + 7,
    kFirstTone = 102,
    kSecondTone
  };
};

// One entry of the encode table: a code the radio can send.
class ToneEncode {
 public:
  ToneEncode();
  virtual ~ToneEncode() = default;

  void LoadFromRecord(const std::uint8_t* record);
  // An empty code marks the record unused; in the 5-tone family it also
  // clears selected.
  void StoreToRecord(std::uint8_t* record);

  void SetDefaults(bool twoTone);
  void CellAction(int column);

  void GetTagText(std::string& text) const { text = tag; }
  void GetIdText(std::string& text);

  int encodeNo = 0;
  char code[9] = {};
  std::string tag;
  int muteMode = 0;
  int selected = 0;
  int firstExtended = 0;
  int overwrite = 0;
  int transpondDecode = 0;
  int transpondBeep = 0;
  int groupDigit = 0;
  int inputDigit[8] = {};
};
