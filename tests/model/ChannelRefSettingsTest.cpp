/*
 * Checks how settings that point at a channel are read from a radio image and written back, given
 * the sizes of the channel groups. Loading turns a stored group and position into a channel number
 * that runs through the whole table, and storing subtracts the group start again. Bytes outside
 * the layout are replaced on loading, and the replacement is what a later store writes. The group
 * base differs: ScanData and EmergencyData count groups from 1, SqcData and DirectChData from 0,
 * and ChannelSwitchTable uses 0 for the current group. The tests that touch an image themselves
 * hold a LayoutGuard while they do so.
 */
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "model/ChannelGroups.h"
#include "model/ChannelSwitchTable.h"
#include "model/DirectChData.h"
#include "model/DsubPorts.h"
#include "model/EmergencyData.h"
#include "model/ScanData.h"
#include "model/SqcData.h"

namespace {
// Three groups of 16, 16 and 10 channels (48 in all, 16 at most per group).
ChannelGroups Groups() {
  ChannelGroups g;
  g.counts[0] = 16;
  g.counts[1] = 16;
  // The short last group makes the limits differ: groups start after 0, 16 and 32 channels, the
  // groups in use end at 42, and the table has room for 48.
  g.counts[2] = 10;
  g.groupCount = 3;
  g.maxPerGroup = 16;
  g.totalChannels = 48;
  return g;
}

// These give models that need the group layout the same two-argument form as the others, so the
// shared helpers can call them. Load and store must use the same layout, or the group starts would
// not cancel out.
auto GroupsLoad = [](auto& m, const std::uint8_t* img) { m.LoadFromImage(img, Groups()); };
auto GroupsStore = [](const auto& m, std::uint8_t* img) { m.StoreToImage(img, Groups()); };

}  // namespace

TEST(ChannelGroups, Conversions) {
  const ChannelGroups g = Groups();
  // ChannelOrdinal takes the group first, counted from 1: group 3, channel 2 is 32 + 2 = 34.
  // GroupStart counts from 0, so 2 is the third group. A group past the table starts after the
  // last channel in use, 42, which makes ChannelOrdinal(40, 1) 43, and ordinal 43 belongs to no
  // group, shown as 0.
  const struct {
    const char* what;
    int got, want;
  } cases[] = {
      {"ChannelOrdinal(1, 1)", g.ChannelOrdinal(1, 1), 1},
      {"ChannelOrdinal(3, 2)", g.ChannelOrdinal(3, 2), 34},
      {"ChannelOrdinal(40, 1)", g.ChannelOrdinal(40, 1), 43},
      {"GroupOfOrdinal(16)", g.GroupOfOrdinal(16), 1},
      {"GroupOfOrdinal(17)", g.GroupOfOrdinal(17), 2},
      {"GroupOfOrdinal(33)", g.GroupOfOrdinal(33), 3},
      {"GroupOfOrdinal(42)", g.GroupOfOrdinal(42), 3},
      {"GroupOfOrdinal(43)", g.GroupOfOrdinal(43), 0},
      {"ChannelWithinGroup(16)", g.ChannelWithinGroup(16), 16},
      {"ChannelWithinGroup(17)", g.ChannelWithinGroup(17), 1},
      {"ChannelWithinGroup(34)", g.ChannelWithinGroup(34), 2},
      {"GroupStart(0)", g.GroupStart(0), 0},
      {"GroupStart(2)", g.GroupStart(2), 32},
      {"GroupStart(5)", g.GroupStart(5), 42},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(ChannelRefSettings, Defaults) {
  SqcData sqc;
  EXPECT_EQ(sqc.sqcEnable, 0);
  EXPECT_EQ(sqc.afUpper, 255);
  EXPECT_EQ(sqc.afLower, 32);
  EXPECT_EQ(sqc.ledGroup, 0);
  EXPECT_EQ(sqc.ledChannel, 0);
  DirectChData direct;
  ChannelSwitchTable sw;
  DsubPorts dsub;
  for (int i = 0; i < DirectChData::kEntries; ++i)
    EXPECT_EQ(direct.group[i] + direct.channel[i], 0);
  for (int p : sw.positions) EXPECT_EQ(p, 0);
  EXPECT_EQ(sw.accGroup, 0);
  for (int i = 0; i < DsubPorts::kPins; ++i) EXPECT_EQ(dsub.inputs[i] + dsub.outputs[i], 0);
  EXPECT_TRUE(EmergencyData().dtmfCode.empty());
}

// Each model may write just the bits listed for it, since neighbouring bits of the same byte can
// belong to another setting. An entry gives the area, the first byte, the number of bytes and the
// bit mask; the last two can be left out.
TEST(ChannelRefSettings, LoadStoreWritesOnlyOwnBits) {
  using A = Area;
  // Byte 156 has the mask 0x1F because the home group takes five bits; the upper three must come
  // through a store unchanged.
  ExpectOnlyOwnedBitsWritten<ScanData>({{A::Eeprom, 156, 1, 0x1F},
                                        {A::Eeprom, 157},
                                        {A::Eeprom, 57, 1, 0x20},
                                        {A::Settings, 640},
                                        {A::Settings, 641, 1, 0x8F},
                                        {A::Settings, 661, 1, 0x03},
                                        {A::Settings, 667, 1, 0x0E},
                                        {A::Settings, 668, 1, 0x03}},
                                       GroupsLoad, GroupsStore);
  ExpectOnlyOwnedBitsWritten<EmergencyData>({{A::Settings, 663, 1, 0x05},
                                             {A::Settings, 664, 2},
                                             {A::Settings, 666, 1, 0xE0},
                                             {A::Settings, 667, 1, 0xC0},
                                             {A::Settings, 778, 8},
                                             {A::Settings, 700, 1, 0xF0},
                                             {A::Settings, 754, 3}},
                                            GroupsLoad, GroupsStore);
  ExpectOnlyOwnedBitsWritten<SqcData>({{A::Settings, 643, 1, 0x10}, {A::Settings, 713, 4}},
                                      GroupsLoad, GroupsStore);
  ExpectOnlyOwnedBitsWritten<DirectChData>({{A::Settings, 733, 8}}, GroupsLoad, GroupsStore);
  // Twelve bytes for two sets of six: the outputs from 671 and the inputs from 677.
  ExpectOnlyOwnedBitsWritten<DsubPorts>({{A::Settings, 671, 12}}, PlainLoad, PlainStore);
  // The group byte is 683 and the positions follow from 684. Its store needs no groups, as the
  // positions are already counted within their group, so it gets its own lambda.
  ExpectOnlyOwnedBitsWritten<ChannelSwitchTable>(
      {{A::Settings, 683, 17}}, GroupsLoad,
      [](const auto& m, std::uint8_t* img) { m.StoreToImage(img); });
}

// The values must be ones that loading accepts, or they would come back replaced. Many sit at
// their upper limit, and channel numbers have to lie in the group set beside them.
TEST(ChannelRefSettings, ValidValuesRoundTrip) {
  ExpectValidValuesRoundTrip<ScanData>(
      [](ScanData& m) {
        m.homeGroup = 2;
        // Ordinal 20 is the fourth channel of group 2, which covers 17 to 32. A number from
        // another group would not survive the trip.
        m.homeChannel = 20;
        m.priCheckInterval = 10;
        m.resumeTimeRx = 15;
        m.resumeTimeTx = 9;
        m.homeChannelScan = m.talkBack = m.scanBeep = m.scanList = 1;
        m.revertChannel = 3;
      },
      GroupsLoad, GroupsStore);
  ExpectValidValuesRoundTrip<EmergencyData>(
      [](EmergencyData& m) {
        m.emgCurrent = m.audioMute = m.emgLed = m.emgRxFlash = 1;
        m.emgTime = 15;
        m.emgRxTime = 7;
        m.emgKeyHoldTime = 3;
        // Fifteen characters are the most that fit: eight bytes hold sixteen half-bytes, and the
        // first one is the count.
        m.dtmfCode = "0123456789ABCD*";
        m.emgGroup = 3;
        m.emgChannel = 35;
        m.loneWorkerTimer = 15;
        m.ledBlinkMode = 4;
        m.ledColorBlue = m.ledColorRed = 1;
        m.emgSilent = 1;
      },
      GroupsLoad, GroupsStore);
  ExpectValidValuesRoundTrip<SqcData>(
      [](SqcData& m) {
        m.sqcEnable = 1;
        m.afUpper = 200;
        m.afLower = 10;
        m.ledGroup = 2;
        // Group 2 counts from 0 here and starts after channel 32, so 41 is stored as index 9.
        m.ledChannel = 41;
      },
      GroupsLoad, GroupsStore);
  ExpectValidValuesRoundTrip<DirectChData>(
      [](DirectChData& m) {
        m.group[1] = 1;
        m.channel[1] = 20;
        m.group[3] = 2;
        // 32 is the start of group 2 plus an index of 0, so this entry covers a group that is set
        // with an index of 0.
        m.channel[3] = 32;
      },
      GroupsLoad, GroupsStore);
  ExpectValidValuesRoundTrip<DsubPorts>(
      [](DsubPorts& m) {
        m.inputs[0] = 24;
        m.inputs[5] = 8;
        m.outputs[2] = 17;
      },
      PlainLoad, PlainStore);
}

// Both bytes count from 0: group 1, position 1 gives group 2 and ordinal 16 + 2 = 18. A group
// beyond the table falls back to group 1 and its first channel, ignoring the position, while a bad
// position alone keeps the group and takes its first channel, 33 for group 3.
TEST(ScanData, HomeChannelFromGroupAndPosition) {
  const struct {
    std::uint8_t groupByte, channelByte;
    int wantGroup, wantOrdinal;
  } cases[] = {
      {0x00, 0, 1, 1},   {0x01, 1, 2, 18}, {0xE2, 9, 3, 42},  // bits 5-7 are not part of the group
      {0x25, 4, 1, 1},    // group 6 of a table with three groups
      {0x02, 16, 3, 33},  // channel 17 is beyond the largest group size
  };
  for (const auto& c : cases) {
    LayoutGuard guard(0);
    ImageBytes img = PatternImage();
    img[156] = c.groupByte;
    img[157] = c.channelByte;
    ScanData scan;
    scan.LoadFromImage(img.data(), Groups());
    EXPECT_EQ(scan.homeGroup, c.wantGroup) << int(c.groupByte);
    EXPECT_EQ(scan.homeChannel, c.wantOrdinal) << int(c.groupByte);
    scan.StoreToImage(img.data(), Groups());
    // Storing writes the replaced group but keeps the upper three bits: 0x25 is read as group 1
    // and goes back as 0x20.
    EXPECT_EQ(img[156], (c.groupByte & 0xE0) | (c.wantGroup - 1));
  }
}

TEST(ScanData, PriCheckIntervalAboveTenReadsZero) {
  // The field can hold up to 15 but 10 is the highest interval. The values sit on both sides of
  // that limit, and 11 must read as 0 and not be cut down to 10.
  for (int stored : {0, 10, 11, 15}) {
    LayoutGuard guard(2);
    ImageBytes img = PatternImage();
    At(img, Area::Settings, 641) = static_cast<std::uint8_t>(stored);
    ScanData scan;
    scan.LoadFromImage(img.data(), Groups());
    EXPECT_EQ(scan.priCheckInterval, stored > 10 ? 0 : stored);
  }
}

TEST(EmergencyData, LedBlinkModeAndColours) {
  const struct {
    int mode;
    bool blue, green, red;
    // For the modes tested, bits 4 to 6 hold 0 for mode 0 and the mode plus 3 otherwise; blue is
    // bit 3, green bit 2 and red bit 1. Mode 3 with green and red is 0x60 + 0x04 + 0x02 = 0x66.
    std::uint8_t bits;  // of byte 756, bit 7 and bit 0 clear
  } cases[] = {
      {0, false, false, false, 0x00},
      {1, true, false, true, 0x4A},  // Mode1, "Pink"
      {3, false, true, true, 0x66},  // Mode3, "Yellow"
      {4, true, true, true, 0x7E},   // User, "White"
  };
  for (const auto& c : cases) {
    LayoutGuard guard(3);
    // Starts from zeros, so a bit found in byte 756 was put there by the store.
    ImageBytes img{};
    EmergencyData e;
    e.ledBlinkMode = static_cast<std::uint8_t>(c.mode);
    e.ledColorBlue = c.blue;
    e.ledColorGreen = c.green;
    e.ledColorRed = c.red;
    e.StoreToImage(img.data(), Groups());
    EXPECT_EQ(At(img, Area::Settings, 756), c.bits) << c.mode;
    EmergencyData back;
    back.LoadFromImage(img.data(), Groups());
    EXPECT_EQ(back.ledBlinkMode, c.mode);
  }
}

TEST(EmergencyData, DtmfCodeAndChannel) {
  LayoutGuard guard(0);
  ImageBytes img = PatternImage();
  EmergencyData e;
  e.LoadFromImage(img.data(), Groups());
  e.dtmfCode = "123";
  e.StoreToImage(img.data(), Groups());
  // The upper half of the first byte is the digit count, 3, and the lower half the first digit, 1.
  // The other two digits fill the next byte.
  EXPECT_EQ(img[778], 0x31);
  EXPECT_EQ(img[779], 0x23);
  EmergencyData back;
  back.LoadFromImage(img.data(), Groups());
  EXPECT_EQ(back.dtmfCode, "123");

  back.dtmfCode.clear();
  back.StoreToImage(img.data(), Groups());
  EXPECT_EQ(img[778], 0x01);  // count 0, first digit kept

  // The handheld emergency channel: group 2, channel 4 is ordinal 20.
  LayoutGuard handheld(2);
  At(img, Area::Settings, 754) = 1;
  At(img, Area::Settings, 755) = 3;
  EmergencyData hh;
  hh.LoadFromImage(img.data(), Groups());
  EXPECT_EQ(hh.emgGroup, 2);
  EXPECT_EQ(hh.emgChannel, 20);
  // Channel and group are set together because the store works out the position from both: 36 is
  // 32 + 4, written as 3, and group 3 is written as 2.
  hh.emgChannel = 36;
  hh.emgGroup = 3;
  hh.StoreToImage(img.data(), Groups());
  EXPECT_EQ(At(img, Area::Settings, 754), 2);
  EXPECT_EQ(At(img, Area::Settings, 755), 3);
}

TEST(SqcAndDirectChannels, ChannelIndexWithinGroup) {
  // The index counts from 1 within the group, so group 1, index 3 is 16 + 3 = 19. A sum of 32 + 16
  // = 48 is already refused and clears both values. An unknown group becomes 0 but keeps its
  // index, which gives channel 2.
  const struct {
    std::uint8_t group, index;
    int wantGroup, wantChannel;
  } cases[] = {
      {0, 0, 0, 0},  {1, 3, 1, 19},
      {2, 9, 2, 41}, {2, 10, 2, 42},  // only the channel total limits the index
      {2, 16, 0, 0},                  // beyond the 48 channels
      {5, 2, 0, 2},                   // a group beyond the three in use counts as group 1
  };
  for (const auto& c : cases) {
    LayoutGuard guard(2);
    ImageBytes img = PatternImage();
    // The same pair goes to the SQC bytes and to direct channel entry 1, so both models are held
    // to the same rule.
    At(img, Area::Settings, 715) = c.group;
    At(img, Area::Settings, 716) = c.index;
    At(img, Area::Settings, 735) = c.group;
    At(img, Area::Settings, 736) = c.index;
    SqcData sqc;
    sqc.LoadFromImage(img.data(), Groups());
    EXPECT_EQ(sqc.ledGroup, c.wantGroup) << int(c.group);
    EXPECT_EQ(sqc.ledChannel, c.wantChannel) << int(c.group);
    DirectChData direct;
    direct.LoadFromImage(img.data(), Groups());
    EXPECT_EQ(direct.group[1], c.wantGroup);
    EXPECT_EQ(direct.channel[1], c.wantChannel);
    sqc.StoreToImage(img.data(), Groups());
    EXPECT_EQ(At(img, Area::Settings, 716), c.wantChannel - Groups().GroupStart(c.wantGroup));
  }
}

TEST(ChannelSwitchTable, FfMarkersAndRanges) {
  // A group byte of 0xFF follows the selected group, and other values name a group counted from 0.
  // Positions are read as one more than the byte, with 0 for unused. The limit is the size of the
  // group in effect: 10 is the last position in group 3, while group 1 allows 16.
  const struct {
    std::uint8_t groupByte, selectedGroup, position;
    int wantAccGroup, wantGroupIndex, wantFirst, wantPosition;
  } cases[] = {
      {0xFF, 1, 0xFF, 0, 1, 16, 0},                             // current group, not used
      {0xFF, 2, 9, 0, 2, 32, 10},                               // current group 3 has 10 channels
      {0xFF, 2, 10, 0, 2, 32, 0},                               // position 11 beyond them
      {0xFF, 7, 15, 0, 0, 0, 16},                               // a selected group beyond the table
      {0x00, 2, 15, 1, 0, 0, 16},   {0x00, 0, 19, 1, 0, 0, 0},  // position 20 in a group of 16
      {0x04, 0, 3, 0, 0, 0, 4},                                 // group 5 of three
  };
  for (const auto& c : cases) {
    LayoutGuard guard(0);
    ImageBytes img = PatternImage();
    img[42] = c.selectedGroup;
    img[683] = c.groupByte;
    img[684] = c.position;
    ChannelSwitchTable sw;
    sw.LoadFromImage(img.data(), Groups());
    EXPECT_EQ(sw.accGroup, c.wantAccGroup) << int(c.groupByte) << "/" << int(c.position);
    EXPECT_EQ(sw.groupIndex, c.wantGroupIndex) << int(c.groupByte);
    EXPECT_EQ(sw.firstChannel, c.wantFirst) << int(c.groupByte);
    EXPECT_EQ(sw.positions[0], c.wantPosition) << int(c.position);
    EXPECT_EQ(sw.selectedGroup, c.selectedGroup);
    sw.StoreToImage(img.data());
    // A replaced value is not written back as it was read: group byte 0x04 names no group, loads
    // as 0 and is stored as 0xFF. The same goes for position byte 19 on the next line.
    EXPECT_EQ(img[683], c.wantAccGroup ? c.wantAccGroup - 1 : 0xFF);
    EXPECT_EQ(img[684], c.wantPosition ? c.wantPosition - 1 : 0xFF);
  }
}

TEST(DsubPorts, RangesInUseAndFiveToneOutputs) {
  LayoutGuard guard(0);
  ImageBytes img{};
  // The highest input function is 24 and the highest output function 17. The lists hold values on
  // both sides of those limits, and the ones above must load as 0.
  const std::uint8_t inputs[6] = {25, 24, 1, 0, 8, 30};
  const std::uint8_t outputs[6] = {18, 17, 10, 13, 14, 9};
  for (int i = 0; i < 6; ++i) {
    img[677 + i] = inputs[i];
    img[671 + i] = outputs[i];
  }
  DsubPorts d;
  d.LoadFromImage(img.data());
  const std::uint8_t wantIn[6] = {0, 24, 1, 0, 8, 0};
  const std::uint8_t wantOut[6] = {0, 17, 10, 13, 14, 9};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(d.inputs[i], wantIn[i]) << i;
    EXPECT_EQ(d.outputs[i], wantOut[i]) << i;
  }
  // The in-use flags are indexed by function number minus 1, so inputs 24, 1 and 8 set entries 23,
  // 0 and 7.
  EXPECT_EQ(d.inputInUse[23] + d.inputInUse[0] + d.inputInUse[7], 3);
  EXPECT_EQ(d.outputInUse[9] + d.outputInUse[12], 2);
  d.ClearFiveToneOutputs();
  // Outputs 10 and 13 are cleared, while their neighbours 9 and 14 stay, as does 17.
  const std::uint8_t afterClear[6] = {0, 17, 0, 0, 14, 9};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(d.outputs[i], afterClear[i]) << i;
  // The flags must be cleared along with the pins, or functions 10 and 13 would still count as
  // taken.
  EXPECT_EQ(d.outputInUse[9] + d.outputInUse[12], 0);
  EXPECT_EQ(d.outputInUse[13], 1);
}
