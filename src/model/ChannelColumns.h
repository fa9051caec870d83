#pragma once
// The 47 columns of the channel grid: the one key that the grid, the view,
// the channel model's cell operations, the pickers and the paste share.
#include <cstdint>
#include <string>

enum ChannelColumn : int {
  kColChn,
  kColPri,
  kColBandwidth,
  kColTag,
  kColRxFreq,
  kColTxFreq,
  kColP25RxMode,
  kColRxNac,
  kColP25Squelch,
  kColP25Monitor,
  kColP25Priority,
  kColP25Lockout,
  kColP25TxMode,
  kColTxNac,
  kColStatusSymbol,
  kColTgid,
  kColP25Paging,
  kColOtar,
  kColTxLcf,
  kColTestMode,
  kColSln,
  kColEncType,
  kColDecTone,
  kColEncTone,
  kColRxPowerSave,
  kColTxPowerSave,
  kColPowerSelect,
  kColLowPower,
  kColScan,
  kColAutoScan,
  kColTot,
  kColSquelch,
  kColDtmfAni,
  kColLockOut,
  kColSignalType,
  kColSignalNumber,
  kColTxClockShift,
  kColTalkAround,
  kColRxClockShift,
  kColLchk,
  kColEmphasis,
  kColCompander,
  kColFlatAudio,
  kColExtMic,
  kColSubBand,
  kColToneTable,
  kColAniMonitor,
  kChannelColumns
};

// What a cell shows.
enum class CellKind : std::uint8_t {
  Text,   // the record's text
  Check,  // a check picture; text "-" unset, " " set
  Blank,  // nothing is written (P25 lockout and test mode)
};

// What Enter, a double click and typing do (Space always runs the action).
enum class CellEdit : std::uint8_t {
  Action,    // double click runs the cell action
  Edit,      // Enter, double click and typing open the in-place edit
  NacPick,   // Enter picks; double click and typing edit
  TonePick,  // Enter and double click pick
};

// Column groups of ItemVisible that no rule of their own decides.
enum : int {
  kColGroupAlways = -1,  // always shown (Chn)
  kColGroupNever = -2,   // never shown
};
// Groups named by the visibility rules.
enum : int {
  kItemPri = 0,
  kItemBandwidth = 1,
  kItemTag = 2,
  kItemFrequency = 3,
  kItemSubAudio = 4,
  kItemPower = 6,
  kItemScan = 7,
  kItemTot = 8,
  kItemSquelch = 9,
  kItemAni = 10,
  kItemEncryption = 11,
  kItemLockOut = 12,
  kItemSignalling = 13,
  kItemClockShift = 14,
  kItemLchk = 15,
  kItemEmphasis = 16,
  kItemCompander = 17,
  kItemSubBand = 20,
  kItemToneTable = 21,
  kItemAniMonitor = 22,
  kItemP25 = 23,
  kItemTalkAround = 24,
};

struct ChannelColumnInfo {
  const char* header0;
  const char* header1;
  int width;  // twips
  int group;  // ItemVisible group, or kColGroupAlways / kColGroupNever
  CellKind kind;
  CellEdit edit;
  // In-place edit: filter mode and length for the hexadecimal, then the
  // decimal ID display format (equal where the format does not matter).
  std::uint8_t hexMode, hexLimit, decMode, decLimit;
};

const ChannelColumnInfo& ChannelColumnAt(int column);
bool IsCheckColumn(int column);
