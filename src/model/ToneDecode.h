#pragma once
#include <cstdint>
#include <string>

#include "model/ToneCode.h"

// The columns of the 5-tone decode grid, which are also the column codes
// the entries' cell functions take (the 2-tone pages' tone digits too).
struct DecodeColumn {
  enum : int {
    kNumber,
    kCode,
    kTag,
    kTranspond,
    kIdDisplay,
    kLedBlink,
    kLedColor,
    kLedBright,
    kCallDisplay,
    kMuteMode,
    kScan,
    kBeepTone,
    kBeepMode,
    kStun,
    kAutoTx,
    kEmergency,
    kEmergencyOff,
    kPttInhibit,
    kStatusRequest,
    kFirstAcc,
    kLastAcc = kFirstAcc + 3,
    kFirstTone = 102,
    kSecondTone
  };
};

// One entry of the decode table: what the radio does on receiving a code.
class ToneDecode {
 public:
  ToneDecode();
  virtual ~ToneDecode() = default;

  // Record to entry and back; the record format follows the current layout
  // unless handheld is given.
  void extract(const std::uint8_t* record);
  void extract(const std::uint8_t* record, bool handheld);
  void format(std::uint8_t* record) const;
  void format(std::uint8_t* record, bool handheld) const;

  void SetDefaults(bool groupEntry, bool twoTone);

  void CellAction(int column);
  bool GetCellText(int column, std::string& text);
  void SetCellText(int column, const std::string& text);

  void GetTagText(std::string& text) const { text = tag; }
  // The code blank-padded to 8 characters; pads the entry's own code too.
  void GetIdText(std::string& text);

  // LED colour 0-6: Blue, Green, Red, Aqua, Pink, Yellow, White.
  int GetLedColor() const;
  void SetLedColor(int color);

  int decodeNo = 0;
  int transpond = 0;
  char code[9] = {};
  int idDisplay = 0;
  int callDisplay = 0;
  int muteMode = 0;
  int scan = 0;
  int beepTone = 0;
  int beepMode = 0;
  int stun = 0;
  int autoTx = 0;
  int emergency = 0;
  int emergencyOff = 0;
  int pttInhibit = 0;
  int statusRequest = 0;
  int accControl[4] = {};
  std::string tag;
  int ledBlink = 0;
  int ledBlue = 0;
  int ledGreen = 0;
  int ledRed = 0;
  int ledBright = 0;

 private:
  bool IsGroupRow() const;
  void PickToneDigit(int column);
};
