#pragma once
#include <cstdint>

// The columns of the 5-tone system grid, which are also the column codes
// the entries' CellAction takes.
struct SystemColumn {
  enum : int {
    kNumber,
    kMonitorSwitch,
    kChannelSwitch,
    kPttSwitch,
    kRepeater,
    kRepeaterTable,
    kRepeaterTone,
    kCallTable,
    kCallTone,
    kCallBack,
    kIdTone,
    kFlow,
    kAniTransmit,
    kAutoReset,
    kCompare,
    kDuty,
    kStatusMode,
    kStatusDigit,
    kFirstDecode,
    kLastDecode = kFirstDecode + 15
  };
};

// One entry of the system table: how a call is built.
class ToneSystem {
 public:
  ToneSystem();
  virtual ~ToneSystem() = default;

  void LoadFromRecord(const std::uint8_t* record);
  // Drops encode references to unused entries first.
  void StoreToRecord(std::uint8_t* record);

  void SetDefaults(bool twoTone);
  void CellAction(int column);

  int monitorSwitch = 0;
  int channelSwitch = 0;
  int pttSwitch = 0;
  int repeaterOff = 0;
  int repeaterTable = 0;
  int repeaterTone = 0;
  int callTable = 0;
  int callTone = 0;
  int callBack = 0;
  int idTable = 0;
  int idTone = 0;
  int flow = 0;
  int aniTransmit = 0;
  int autoReset = 0;
  int compare = 0;
  int duty = 0;
  int decodeOff[16] = {};
  int statusMode = 0;
  int statusDigit = 0;

 private:
  void DropUnusedEncodeReferences();
  bool PickValue(int column, int& value);
};
