#include "model/ChannelTable.h"

#include <cstdio>
#include <cstring>

#include "model/AlignLineAccessors.h"
#include "model/ChannelBlock.h"
#include "model/ChannelColumns.h"
#include "model/ChannelSwitchTable.h"
#include "model/ChannelTableAccessors.h"
#include "model/DirectChData.h"
#include "model/KeyAccessors.h"
#include "model/OptionState.h"
#include "model/RadioSetup.h"
#include "model/ScanData.h"
#include "model/SqcData.h"

namespace F = ChannelTableFields;

namespace {
const std::uint8_t* ChannelArea(const std::uint8_t* img) {
  return img + FieldOffset(Area::Channel, kChannelAreaMobile);
}
std::uint8_t* ChannelArea(std::uint8_t* img) {
  return img + FieldOffset(Area::Channel, kChannelAreaMobile);
}

// Group bitmaps: group g is bit 7 - (g mod 8) of byte base + g div 8.
bool GroupBit(const std::uint8_t* img, int base, int g) {
  return GetBits(img, base + g / 8, 7 - g % 8, 1) != 0;
}
void SetGroupBit(std::uint8_t* img, int base, int g, bool on) {
  SetBits(img, base + g / 8, 7 - g % 8, 1, on ? 1 : 0);
}
// Settings-area channel bitmaps: channel j is bit j mod 8 of byte base + j div 8.
int ChannelBitOffset(int base, int j) { return FieldOffset(Area::Settings, base + j / 8); }
// U-scan: bit j mod 16 of the big-endian word at 170 + 2 x (j div 16).
int UScanOffset(int j) { return F::kUScanBitmap + 2 * (j / 16) + ((j % 16) < 8 ? 1 : 0); }

bool TagByteEnds(std::uint8_t c) { return c < 0x20 || c >= 0x80; }

struct Limits {
  int total, maxPerGroup, groups;
};
}  // namespace

ChannelTable::ChannelTable() { Reset(); }

void ChannelTable::Renew() {
  for (ChannelData& r : records) r.SetDefaults();
  encOption = 0;
  loadedBlocks_.clear();
  Reset();
}

int ChannelTable::LayoutRecords() {
  return GetProductType() == 0 ? kMobileChannelRecords : kChannelRecords;
}

void ChannelTable::Reset() {
  const RadioSetup& rs = CurrentRadioSetup();
  const int pt = GetProductType();
  currentChannelNumber = 1;
  currentChannelIndex = 0;
  currentGroup = 0;
  groupWindowFirst = 1;
  for (int g = 0; g < kGroups; ++g) priority[g] = groupCounts[g] = 0;

  struct Row {
    int total, max, groups, counted, count, pool, last;
  };
  Row r;
  if (pt == 0 && rs.lcdType == 0)
    r = {8, 8, 1, 1, 8, 0, 8};
  else if (pt == 0)
    r = {501, 255, 20, 1, 16, 485, 501};
  else if (pt == 2 && rs.lcdType == 0)
    r = {48, 16, 3, 3, 16, 464, 48};
  else if (pt == 3 && rs.lcdType == 0)
    r = {16, 16, 1, 1, 16, 496, 16};
  else
    r = {512, 16, 32, 1, 16, 496, 16};
  totalChannels = r.total;
  maxPerGroup = r.max;
  groupCount = r.groups;
  for (int g = 0; g < r.counted; ++g) groupCounts[g] = static_cast<std::uint8_t>(r.count);
  usedTotal = r.counted * r.count;
  pool = r.pool;
  groupWindowLast = r.last;

  const int n = LayoutRecords();
  for (int j = 0; j < n; ++j) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "   CH-%3.3d   ", j + 1);
    records[j].tag = buf;
    records[j].flags = 0;
  }
  records[0].flags = 1;

  for (int g = 0; g < kGroups; ++g) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "GROUP-%2.2d    ", g + 1);
    groupTags[g] = buf;
    groupScanMode[g] = 0;
    scanStart[g] = 0;
  }
  radioSelectedGroup = radioSelectedChannel = 0;
  idDisplayFormat = 0;
  ClearAlignTables();
}

void ChannelTable::Clear() {
  Reset();
  for (int j = 0; j < kChannelRecords; ++j) records[j].flags &= ~1;
  records[0].flags |= 1;
}

void ChannelTable::SetLimits(bool lcdOnly) {
  const RadioSetup& rs = CurrentRadioSetup();
  const int pt = GetProductType();
  Limits l;
  if (lcdOnly)
    l = rs.lcdType == 0 ? Limits{8, 8, 1} : Limits{pt == 0 ? 501 : 512, 255, 32};
  else if (pt == 0)
    l = rs.lcdType == 0 ? Limits{8, 8, 1} : Limits{501, 255, 32};
  else if (pt == 2 && rs.lcdType == 0)
    l = {48, 16, 3};
  else if (pt == 3 && rs.lcdType == 0)
    l = {16, 16, 1};
  else
    l = {512, 255, 32};
  totalChannels = l.total;
  maxPerGroup = l.maxPerGroup;
  groupCount = l.groups;
  pool = totalChannels;
}

void ChannelTable::LoadGroups(const std::uint8_t* img, bool withScanStart) {
  const int n = LayoutRecords();
  for (int j = 0; j < n; ++j) {
    int f = 0;
    if (!GetBits(img, ChannelBitOffset(F::kProgrammedBitmap, j), j % 8, 1)) f = 1;
    if (!GetBits(img, UScanOffset(j), j % 8, 1)) f |= 0x20;
    if (!GetBits(img, ChannelBitOffset(F::kDScanBitmap, j), j % 8, 1)) f |= 0x10;
    records[j].flags = f;
  }

  // VTS scanning needs the unit of the shared option state, not the image's.
  const unsigned unit = TheOptionState ? TheOptionState->unitCode : 0;
  for (int g = 0; g < kGroups; ++g) {
    int mode = (!GroupBit(img, F::kVtsBitmap, g) && (unit == 4 || unit == 6)) ? 1 : 0;
    if (!GroupBit(img, F::kScanBitmap, g)) mode |= 2;
    groupScanMode[g] = static_cast<std::uint8_t>(mode);

    const std::uint8_t* raw = img + FieldOffset(Area::Settings, F::kGroupTags + 12 * g);
    int end = 12;
    for (int i = 11; i >= 0; --i)
      if (TagByteEnds(raw[i])) {
        end = i;
        break;
      }
    std::string tag(reinterpret_cast<const char*>(raw), static_cast<std::size_t>(end));
    groupTags[g] = tag.substr(0, tag.find('\0'));
  }

  usedTotal = 0;
  for (int g = 0; g < kGroups; ++g) {
    groupCounts[g] = img[GroupByteOffset(F::kGroupCounts, g)];
    if (withScanStart) scanStart[g] = img[GroupByteOffset(F::kScanStarts, g)];
    usedTotal += groupCounts[g];
  }
  pool = totalChannels - usedTotal;
  if (usedTotal > totalChannels) {
    usedTotal = 0;
    groupCounts[0] = 0;
  }
  if (usedTotal == 0 && groupCounts[0] == 0) {
    groupCounts[0] = static_cast<std::uint8_t>(maxPerGroup);
    usedTotal = groupCounts[0];
    for (int g = 1; g < kGroups; ++g) groupCounts[g] = 0;
    pool = 0;
  }

  for (int g = 0; g < kGroups; ++g) {
    std::uint8_t b = img[GroupByteOffset(F::kPriorities, g)];
    priority[g] = b == 0xFF ? 0 : static_cast<std::uint8_t>(b + 1);
    ValidatePriority(g);
  }

  radioSelectedGroup = static_cast<int>(fgetSelectedGroup(img));
  if (radioSelectedGroup < 0 || radioSelectedGroup >= groupCount) radioSelectedGroup = 0;
  radioSelectedChannel = static_cast<int>(fgetSelectedChannel(img));
  if (radioSelectedChannel < 0 || radioSelectedChannel > groupCounts[radioSelectedGroup])
    radioSelectedGroup = radioSelectedChannel = 0;
}

void ChannelTable::KeepLoadedBlocks(const std::uint8_t* img) {
  const int n = LayoutRecords();
  loadedBlocks_.resize(static_cast<std::size_t>(n) * kChannelBlockSize);
  const std::uint8_t* area = ChannelArea(img);
  for (int j = 0; j < n; ++j)
    std::memcpy(&loadedBlocks_[static_cast<std::size_t>(j) * kChannelBlockSize], GetBlock(area, j),
                kChannelBlockSize);
}

bool ChannelTable::IsAsLoaded(int j, const std::uint8_t* img) const {
  const std::size_t at = static_cast<std::size_t>(j) * kChannelBlockSize;
  if (at + kChannelBlockSize > loadedBlocks_.size()) return false;
  ChannelData read;
  read.encOption = records[j].encOption;
  read.LoadFromBlock(&loadedBlocks_[at], img);
  // Kept outside the block.
  read.flags = records[j].flags;
  read.p25TestMode = records[j].p25TestMode;
  return read == records[j];
}

void ChannelTable::DecodeAll(const std::uint8_t* img) {
  KeepLoadedBlocks(img);
  const std::uint8_t* block = ChannelArea(img);
  const int n = LayoutRecords();
  for (int j = 0; j < n; ++j) {
    DecodeChannel(j, block, img);
    block = NextBlock(block, j);
  }
}

void ChannelTable::LoadFromImage(const std::uint8_t* img) {
  currentChannelNumber = 1;
  currentChannelIndex = 0;
  encOption = HasP25EncryptionOption(img);
  SetLimits(false);
  ApplyBandDefaults(CurrentRadioSetup().band);
  LoadGroups(img, true);
  LoadAlignTables(img);
  DecodeAll(img);
  currentGroup = 0;
  UpdateGroupWindow();
  idDisplayFormat = static_cast<int>(fgetIdDisplayFormat(img));
}

void ChannelTable::LoadForAlignment(const std::uint8_t* img) {
  currentChannelNumber = 1;
  currentChannelIndex = 0;
  SetLimits(true);
  ApplyBandDefaults(CurrentRadioSetup().band);
  LoadGroups(img, false);
  DecodeAll(img);
  LoadAlignTables(img);
  UpdateGroupWindow();
  idDisplayFormat = static_cast<int>(fgetIdDisplayFormat(img));
}

void ChannelTable::StoreBitmaps(std::uint8_t* img) const {
  const int n = LayoutRecords();
  for (int j = 0; j < kChannelRecords; ++j) {
    const bool beyond = j >= n;
    const int f = beyond ? 0 : records[j].flags;
    SetBits(img, ChannelBitOffset(F::kProgrammedBitmap, j), j % 8, 1, beyond || !(f & 1));
    SetBits(img, ChannelBitOffset(F::kDScanBitmap, j), j % 8, 1, beyond || !(f & 0x10));
    SetBits(img, UScanOffset(j), j % 8, 1, beyond || !(f & 0x20));
  }
  for (int g = 0; g < kGroups; ++g) {
    SetGroupBit(img, F::kVtsBitmap, g, !(groupScanMode[g] & 1));
    SetGroupBit(img, F::kScanBitmap, g, !(groupScanMode[g] & 2));
    SetGroupBit(img, F::kEmptyBitmap, g, groupCounts[g] == 0 || !GroupHasUsedChannel(g));
  }
}

void ChannelTable::StoreGroups(std::uint8_t* img) {
  for (int g = 0; g < kGroups; ++g) {
    std::uint8_t* raw = img + FieldOffset(Area::Settings, F::kGroupTags + 12 * g);
    for (int i = 0; i < 12; ++i) raw[i] = ' ';
    const std::string& tag = groupTags[g];
    for (std::size_t i = 0; i < tag.size() && i < 12; ++i) {
      std::uint8_t c = static_cast<std::uint8_t>(tag[i]);
      if (TagByteEnds(c)) break;
      raw[i] = c;
    }
  }
  for (int g = 0; g < kGroups; ++g) {
    ValidatePriority(g);
    img[GroupByteOffset(F::kPriorities, g)] =
        priority[g] == 0 ? 0xFF : static_cast<std::uint8_t>(priority[g] - 1);
    img[GroupByteOffset(F::kGroupCounts, g)] = groupCounts[g];
    img[GroupByteOffset(F::kScanStarts, g)] = scanStart[g];
  }
  fsetSelectedGroup(img, static_cast<unsigned>(radioSelectedGroup));
  fsetSelectedChannel(img, static_cast<unsigned>(radioSelectedChannel));
}

void ChannelTable::StoreToImage(std::uint8_t* img) {
  FixScanStart();
  StoreBitmaps(img);
  StoreGroups(img);
  std::uint8_t* block = ChannelArea(img);
  const int n = LayoutRecords();
  for (int j = 0; j < n; ++j) {
    if (j >= usedTotal && IsAsLoaded(j, img))
      std::memcpy(block, &loadedBlocks_[static_cast<std::size_t>(j) * kChannelBlockSize],
                  kChannelBlockSize);
    else
      EncodeChannel(j, block, img);
    block = NextBlock(block, j);
  }
  CorrectChannelReferences(img);
  fsetIdDisplayFormat(img, static_cast<unsigned>(idDisplayFormat));
  StoreAlignTables(img);
}

ChannelGroups GroupsOfChannelTable(const ChannelTable& table) {
  ChannelGroups g;
  for (int i = 0; i < kGroups; ++i) g.counts[i] = table.groupCounts[i];
  g.groupCount = table.groupCount;
  g.maxPerGroup = table.maxPerGroup;
  g.totalChannels = table.totalChannels;
  return g;
}

bool ChannelTable::IsUsedInGroup(int group, int index) const {
  return group >= 0 && group < kGroups && groupCounts[group] != 0 && IsUsed(index);
}

// Other settings keep channel references by group and position; a reference
// to an unprogrammed channel or an empty group falls back to a safe one.
void ChannelTable::CorrectChannelReferences(std::uint8_t* img) const {
  const ChannelGroups groups = GroupsOfChannelTable(*this);

  ScanData scan;
  scan.LoadFromImage(img, groups);
  const auto [home, homeGroup] = KeptHomeChannel(scan.homeChannel, scan.homeGroup);
  scan.homeChannel = home;
  scan.homeGroup = static_cast<std::uint8_t>(homeGroup);
  scan.StoreToImage(img, groups);

  ChannelSwitchTable sw;
  sw.LoadFromImage(img, groups);
  const bool emptyGroup =
      sw.groupIndex < 0 || sw.groupIndex >= kGroups || groupCounts[sw.groupIndex] == 0;
  if (emptyGroup) sw.accGroup = sw.groupIndex = 0;
  for (int& p : sw.positions)
    if (emptyGroup || (p != 0 && !IsUsed(sw.firstChannel + p - 1))) p = 0;
  sw.StoreToImage(img);

  SqcData sqc;
  sqc.LoadFromImage(img, groups);
  if (!IsUsedInGroup(sqc.ledGroup, sqc.ledChannel)) sqc.ledGroup = sqc.ledChannel = 0;
  sqc.StoreToImage(img, groups);

  DirectChData direct;
  direct.LoadFromImage(img, groups);
  for (int i = 0; i < DirectChData::kEntries; ++i)
    if (!IsUsedInGroup(direct.group[i], direct.channel[i])) direct.group[i] = direct.channel[i] = 0;
  direct.StoreToImage(img, groups);
}

std::vector<StorableChange> ChannelTable::MakeStorable(std::uint8_t* img) {
  std::vector<StorableChange> changes;
  for (int j = 0; j < usedTotal && j < kChannelRecords; ++j) {
    ChannelData& ch = records[j];
    const int rx = ch.rxFreq, tx = ch.txFreq;
    // Programmed or not: a channel ticked later shows what it holds.
    const int changed = ch.MakeFrequenciesStorable(img);
    const int group = GroupOfChannel(j) + 1;
    if (changed & ChannelData::kRxChanged)
      changes.push_back({StorableChange::RxFrequency, group, j + 1, rx, ch.rxFreq});
    if (changed & ChannelData::kTxChanged)
      changes.push_back({StorableChange::TxFrequency, group, j + 1, tx, ch.txFreq});
  }
  std::uint8_t before[kGroups];
  std::memcpy(before, scanStart, sizeof before);
  FixScanStart();
  // An empty group's scan start shows nowhere.
  for (int g = 0; g < groupCount; ++g)
    if (scanStart[g] != before[g] && groupCounts[g] != 0)
      changes.push_back({StorableChange::ScanStart, g + 1, 0, before[g] + 1, scanStart[g] + 1});
  MakeHomeChannelStorable(img, changes);
  return changes;
}

// As a typed home channel: the ordinal counts, in the group that holds it,
// when that channel is programmed; else the fallback the store writes.
void ChannelTable::MakeHomeChannelStorable(std::uint8_t* img,
                                           std::vector<StorableChange>& changes) const {
  const ChannelGroups groups = GroupsOfChannelTable(*this);
  ScanData scan;
  scan.LoadFromImage(img, groups);
  const int n = scan.homeChannel;
  const int g = scan.homeGroup;
  const auto [newChannel, newGroup] = KeptHomeChannel(n, g);
  if (newGroup == g && newChannel == n) return;
  scan.homeGroup = static_cast<std::uint8_t>(newGroup);
  scan.homeChannel = newChannel;
  scan.StoreToImage(img, groups);
  StorableChange c{StorableChange::HomeChannel, g, 0, n, newChannel};
  c.afterGroup = newGroup;
  changes.push_back(c);
}

std::pair<int, int> ChannelTable::KeptHomeChannel(int ordinal, int group) const {
  const ChannelGroups groups = GroupsOfChannelTable(*this);
  auto programmed = [&](int n) { return n >= 1 && n <= totalChannels && IsUsed(n - 1); };
  if (programmed(ordinal) && groups.GroupOfOrdinal(ordinal) == group && group != 0)
    return {ordinal, group};
  // Channel 1 in the group that holds it: the next load reads "group 1" as
  // the first group that has channels. A group past the group count loads as
  // group 1, so that is where the home stays.
  const int first = groups.GroupOfOrdinal(1);
  return {1, first != 0 && first <= groups.groupCount ? first : 1};
}

bool ChannelTable::FindUnstorableChannel(const std::uint8_t* img, StorableChange& found) const {
  const std::uint8_t* block = ChannelArea(img);
  for (int j = 0; j < usedTotal && j < LayoutRecords(); ++j) {
    const ChannelData& ch = records[j];
    const int bad = ch.ReadBackMismatch(GetBlock(block, j), img);
    if (bad == 0) continue;
    const bool rx = (bad & ChannelData::kRxChanged) != 0;
    found = {rx ? StorableChange::RxFrequency : StorableChange::TxFrequency, GroupOfChannel(j) + 1,
             j + 1, rx ? ch.rxFreq : ch.txFreq, 0};
    return false;
  }
  return true;
}

void ChannelTable::DecodeChannel(int j, const std::uint8_t* block, const std::uint8_t* img) {
  records[j].encOption = encOption;
  records[j].LoadFromBlock(block, img);
}

void ChannelTable::EncodeChannel(int j, std::uint8_t* block, const std::uint8_t* img) {
  records[j].StoreToBlock(block, img, this);
}

void ChannelTable::ApplyBandDefaults(int band) {
  const int n = LayoutRecords();
  for (int j = 0; j < n; ++j) {
    records[j].subBand = 0;
    records[j].SetBandDefault(band);
  }
}

int ChannelTable::GroupStart(int g) const {
  int start = 0;
  for (int i = 0; i < g && i < groupCount && i < kGroups; ++i) start += groupCounts[i];
  return start;
}

int ChannelTable::GroupOfChannel(int index) const {
  int sum = 0;
  for (int g = 0; g < kGroups; ++g) {
    sum += groupCounts[g];
    if (sum > index) return g;
  }
  return kGroups;
}

int ChannelTable::PriorityToChannel(int group, int position) const {
  if (position == 0) return 0;
  int n = position;
  for (int g = 0; g < group && g < kGroups; ++g) n += groupCounts[g];
  return n;
}

int ChannelTable::ChannelToPriority(int group, int channelNumber) const {
  if (channelNumber == 0) return 0;
  int n = channelNumber;
  for (int g = 0; g < group && g < kGroups; ++g) n -= groupCounts[g];
  return n;
}

void ChannelTable::ValidatePriority(int group) {
  if (group < 0 || group >= kGroups || priority[group] == 0) return;
  if (priority[group] > groupCounts[group] ||
      !IsUsed(PriorityToChannel(group, priority[group]) - 1))
    priority[group] = 0;
}

bool ChannelTable::GroupHasUsedChannel(int group) const {
  const int start = GroupStart(group);
  for (int j = start; j < start + groupCounts[group] && j < kChannelRecords; ++j)
    if (IsUsed(j)) return true;
  return false;
}

void ChannelTable::FixScanStart() {
  for (int g = 0; g < kGroups; ++g) {
    if (g >= groupCount) {
      scanStart[g] = 0;
      continue;
    }
    const int start = GroupStart(g);
    // A position past the group's count names a channel of another group.
    if (scanStart[g] < groupCounts[g] && IsUsed(start + scanStart[g])) continue;
    scanStart[g] = 0;
    for (int p = 0; p < groupCounts[g]; ++p)
      if (IsUsed(start + p)) {
        scanStart[g] = static_cast<std::uint8_t>(p);
        break;
      }
  }
}

void ChannelTable::UpdateGroupWindow() {
  if (currentGroup < 0 || currentGroup > kGroups - 1) currentGroup = 0;
  for (int tries = 0; tries < kGroups && groupCounts[currentGroup] == 0; ++tries)
    currentGroup = (currentGroup + 1) % kGroups;
  if (groupCounts[currentGroup] == 0) currentGroup = 0;  // no group has channels
  groupWindowFirst = 1;
  for (int g = 0; g < currentGroup; ++g) groupWindowFirst += groupCounts[g];
  groupWindowLast = groupWindowFirst + groupCounts[currentGroup] - 1;
  currentChannelNumber = groupWindowFirst;
  currentChannelIndex = groupWindowFirst - 1;
}

void ChannelTable::NextGroup() {
  ++currentGroup;
  UpdateGroupWindow();
}

void ChannelTable::SetGroup(int group) {
  currentGroup = group;
  UpdateGroupWindow();
}

void ChannelTable::ClearPageCode(int code) {
  const int n = LayoutRecords();
  for (int j = 0; j < n; ++j)
    if (records[j].signalType == 3 && records[j].signalNumber == code)
      records[j].signalType = records[j].signalNumber = 0;
}

void ChannelTable::ClearSubAudio(int ctcss, int dcs) {
  auto uses = [ctcss, dcs](int kind, int ctcssIndex, int dcsIndex) {
    return (kind == 1 && ctcssIndex == ctcss) || (kind == 2 && dcsIndex == dcs);
  };
  const int n = LayoutRecords();
  for (int j = 0; j < n; ++j) {
    ChannelData& c = records[j];
    if (uses(c.rxToneKind, c.rxCtcss, c.rxDcs)) c.rxToneKind = c.rxCtcss = c.rxDcs = 0;
    if (uses(c.txToneKind, c.txCtcss, c.txDcs)) c.txToneKind = c.txCtcss = c.txDcs = 0;
  }
}

bool ChannelTable::IsPriorityChannel(int j) const {
  const int g = GroupOfChannel(j);
  return g < kGroups && priority[g] != 0 && PriorityToChannel(g, priority[g]) == j + 1;
}

bool ChannelTable::GetGridText(int j, int column, std::string& text) const {
  if (j < 0 || j >= kChannelRecords) return false;
  char buf[16];
  switch (column) {
    case kColChn:
      std::snprintf(buf, sizeof buf, "%3d", j + 1);
      text = buf;
      return true;
    case kColPri:
      text = IsPriorityChannel(j) ? "P" : "-";
      return true;
    default:
      return records[j].GetGridText(column, text);
  }
}

bool ChannelTable::GetCellText(int j, int column, std::string& text) const {
  return j >= 0 && j < kChannelRecords && records[j].GetCellText(column, text);
}

bool ChannelTable::SetCellText(int j, int column, const std::string& text) {
  if (j < 0 || j >= kChannelRecords) return false;
  return records[j].SetCellText(column, text);
}

void ChannelTable::CellAction(int j, int column, ChannelPicker* picker) {
  if (j < 0 || j >= kChannelRecords) return;
  ChannelData& ch = records[j];
  if (column == kColChn) {
    // The table's first channel always stays programmed.
    if (j == 0 && ch.IsUsed()) return;
    ch.flags ^= 1;
    const int g = currentGroup;
    if (!ch.IsUsed() && priority[g] && PriorityToChannel(g, priority[g]) == j + 1) priority[g] = 0;
    DataModified = 1;
  } else if (column == kColPri) {
    if (!ch.IsUsed()) return;
    const int g = currentGroup;
    if (priority[g] && PriorityToChannel(g, priority[g]) == j + 1) {
      priority[g] = 0;
    } else {
      int pos = ChannelToPriority(g, j + 1);
      if (pos < 1 || pos > groupCounts[g]) return;  // not in the current group
      priority[g] = static_cast<std::uint8_t>(pos);
    }
    DataModified = 1;
  } else {
    ch.CellAction(column, picker, j);
  }
}

void ChannelTable::PickTone(int j, int column, ChannelPicker* picker) {
  if (j >= 0 && j < kChannelRecords) records[j].PickTone(column, picker);
}

void ChannelTable::RemapDcs(int j, int column) {
  if (j >= 0 && j < kChannelRecords) records[j].RemapDcs(column);
}

void ChannelTable::LoadAlignTables(const std::uint8_t* img) {
  rxSensFreq[0] = fgetRxSensFreq(img);
  rxSensValue[0] = fgetRxSensValue(img);
  rxSensSlopeAbove[0] = fgetRxSensSlope1(img);
  rxSensSlopeBelow[0] = fgetRxSensSlope2(img);
  rxSensFreq[1] = fgetSubRxSensFreq(img);
  rxSensValue[1] = fgetSubRxSensValue(img);
  rxSensSlopeAbove[1] = fgetSubRxSensSlope1(img);
  rxSensSlopeBelow[1] = fgetSubRxSensSlope2(img);
  subVcoFreq = fgetSubVcoFreq(img);
  subVcoValue = fgetSubVcoValue(img);
  subVcoSlopeAbove = fgetSubVcoSlope1(img);
  subVcoSlopeBelow = fgetSubVcoSlope2(img);
  for (int i = 0; i < kAlignPoints; ++i) {
    alignPoints[i] = fgetAlignPoint(img, i);
    for (int c = 0; c < kAlignColumns; ++c) alignTable[c][i] = fgetAlignColumn(img, c, i);
  }
}

void ChannelTable::StoreAlignTables(std::uint8_t* img) const {
  for (int i = 0; i < kAlignPoints; ++i) {
    fsetAlignPoint(img, i, alignPoints[i]);
    for (int c = 0; c < kAlignColumns; ++c) fsetAlignColumn(img, c, i, alignTable[c][i]);
  }
}

void ChannelTable::ClearAlignTables() {
  for (int k = 0; k < 2; ++k)
    rxSensFreq[k] = rxSensValue[k] = rxSensSlopeAbove[k] = rxSensSlopeBelow[k] = 0;
  subVcoFreq = subVcoValue = subVcoSlopeAbove = subVcoSlopeBelow = 0;
  for (int i = 0; i < kAlignPoints; ++i) {
    alignPoints[i] = 0;
    for (int c = 0; c < kAlignColumns; ++c) alignTable[c][i] = 0;
  }
}

void ChannelTable::LoadAlignChannels(const std::uint8_t* buffer) {
  currentChannelNumber = 1;
  currentChannelIndex = 0;
  maxPerGroup = 255;
  totalChannels = LayoutRecords();
  groupCount = kGroups;
  pool = totalChannels;
  ApplyBandDefaults(CurrentRadioSetup().band);
  for (int j = 0; j < totalChannels; ++j) {
    if (j < kAlignChannels)
      records[j].flags |= 1;
    else
      records[j].flags &= ~1;
  }
  for (int g = 0; g < kGroups; ++g) groupScanMode[g] = groupCounts[g] = priority[g] = 0;
  groupCounts[0] = kAlignChannels;
  usedTotal = kAlignChannels;
  pool = totalChannels - kAlignChannels;
  radioSelectedGroup = radioSelectedChannel = 0;
  loadedBlocks_.clear();
  for (int j = 0; j < kAlignChannels; ++j) DecodeChannel(j, GetBlock(buffer, j));
}

void ChannelTable::StoreAlignChannels(std::uint8_t* buffer) {
  for (int j = 0; j < kAlignChannels; ++j) EncodeChannel(j, GetBlock(buffer, j));
}
