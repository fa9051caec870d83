#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/AlignTableAccessors.h"
#include "model/ChannelData.h"
#include "model/ChannelGroups.h"
#include "model/StorableChange.h"

class ChannelPicker;

constexpr int kChannelRecords = 512;
constexpr int kMobileChannelRecords = 501;
constexpr int kGroups = 32;
constexpr int kAlignChannels = 34;

// The editable model of all channels: the records, the 32 groups (a group
// is a run of consecutive records), the grid's current group and channel,
// the ID display format and the alignment tables.
class ChannelTable {
 public:
  ChannelTable();
  virtual ~ChannelTable() = default;

  // The state of a new table, keeping the object (and its memory).
  void Renew();
  void Reset();
  void Clear();
  void LoadFromImage(const std::uint8_t* img);
  void StoreToImage(std::uint8_t* img);
  void LoadForAlignment(const std::uint8_t* img);

  // After a load from a data file: the values of channels in a group, scan
  // starts and the home channel (kept in img) that the image cannot store as
  // read become storable values, as the save would otherwise change them.
  std::vector<StorableChange> MakeStorable(std::uint8_t* img);
  // After a store into img: false, with the channel and frequency in
  // `found`, when a channel in a group does not read back as it is held.
  bool FindUnstorableChannel(const std::uint8_t* img, StorableChange& found) const;

  static std::uint8_t* GetBlock(std::uint8_t* area, int j) { return area + ChannelBlockOffset(j); }
  static const std::uint8_t* GetBlock(const std::uint8_t* area, int j) {
    return area + ChannelBlockOffset(j);
  }
  static std::uint8_t* NextBlock(std::uint8_t* block, int j) {
    return block + (ChannelBlockOffset(j + 1) - ChannelBlockOffset(j));
  }
  static const std::uint8_t* NextBlock(const std::uint8_t* block, int j) {
    return block + (ChannelBlockOffset(j + 1) - ChannelBlockOffset(j));
  }
  // Records of the layout: 501 mobile, 512 handheld.
  static int LayoutRecords();

  void DecodeChannel(int j, const std::uint8_t* block, const std::uint8_t* img = RadioImage);
  void EncodeChannel(int j, std::uint8_t* block, const std::uint8_t* img = RadioImage);
  bool IsUsed(int j) const { return j >= 0 && j < kChannelRecords && records[j].IsUsed(); }
  void ApplyBandDefaults(int band);

  int GroupStart(int g) const;
  int GroupOfChannel(int index) const;
  int PriorityToChannel(int group, int position) const;
  int ChannelToPriority(int group, int channelNumber) const;
  void ValidatePriority(int group);
  bool GroupHasUsedChannel(int group) const;
  void FixScanStart();

  void UpdateGroupWindow();
  void NextGroup();
  void SetGroup(int group);

  void ClearPageCode(int code);
  // Turns off the sub-audio, per direction, of every channel of the layout
  // that uses CTCSS index `ctcss` (kind 1) or DCS index `dcs` (kind 2);
  // -1 matches none. A channel of another kind keeps its sub-audio.
  void ClearSubAudio(int ctcss, int dcs);

  // The channel grid's text of record j in a column (see ChannelData).
  bool GetGridText(int j, int column, std::string& text) const;
  bool IsPriorityChannel(int j) const;
  bool GetCellText(int j, int column, std::string& text) const;
  bool SetCellText(int j, int column, const std::string& text);
  void CellAction(int j, int column, ChannelPicker* picker = nullptr);
  void PickTone(int j, int column, ChannelPicker* picker);
  void RemapDcs(int j, int column);

  void LoadAlignTables(const std::uint8_t* img);
  void StoreAlignTables(std::uint8_t* img) const;
  void ClearAlignTables();
  void LoadAlignChannels(const std::uint8_t* buffer);
  void StoreAlignChannels(std::uint8_t* buffer);

  int usedTotal = 0;
  int encOption = 0;
  ChannelData records[kChannelRecords];
  std::string groupTags[kGroups];
  std::uint8_t priority[kGroups] = {};
  std::uint8_t groupScanMode[kGroups] = {};
  std::uint8_t scanStart[kGroups] = {};
  int maxPerGroup = 0;
  int totalChannels = 0;
  int groupCount = 0;

  // Alignment references ([0] main band, [1] sub band) and the point table.
  int rxSensFreq[2] = {};
  int rxSensValue[2] = {};
  int rxSensSlopeAbove[2] = {};
  int rxSensSlopeBelow[2] = {};
  int subVcoFreq = 0;
  int subVcoValue = 0;
  int subVcoSlopeAbove = 0;
  int subVcoSlopeBelow = 0;
  int alignPoints[kAlignPoints] = {};
  int alignTable[kAlignColumns][kAlignPoints] = {};

  int groupWindowFirst = 1;
  int groupWindowLast = 0;
  int radioSelectedGroup = 0;
  int radioSelectedChannel = 0;
  std::uint8_t groupCounts[kGroups] = {};
  int currentChannelNumber = 1;
  int currentChannelIndex = 0;
  int currentGroup = 0;
  int pool = 0;
  int idDisplayFormat = 0;

 private:
  void SetLimits(bool lcdOnly);
  void LoadGroups(const std::uint8_t* img, bool withScanStart);
  void DecodeAll(const std::uint8_t* img);
  void StoreBitmaps(std::uint8_t* img) const;
  void StoreGroups(std::uint8_t* img);
  void CorrectChannelReferences(std::uint8_t* img) const;
  bool IsUsedInGroup(int group, int index) const;
  void KeepLoadedBlocks(const std::uint8_t* img);
  bool IsAsLoaded(int j, const std::uint8_t* img) const;
  void MakeHomeChannelStorable(std::uint8_t* img, std::vector<StorableChange>& changes) const;
  // The home channel (ordinal, 1-based group) that stays as the next load
  // reads it: home itself when it is programmed in the group that holds it,
  // else channel 1 in the group that holds it, or in group 1 when that group
  // lies past the group count.
  std::pair<int, int> KeptHomeChannel(int ordinal, int group) const;

  // The blocks as the last load read them: a record no group uses is stored
  // back as it was read while it is unchanged.
  std::vector<std::uint8_t> loadedBlocks_;
};
