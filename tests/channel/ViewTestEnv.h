/*
 * Provides the fixture for tests that need a working channel view. The constructor fills the
 * shared channel table and options with varied but repeatable data and makes all item groups
 * visible; Open then creates the view over that data and puts the focus on the grid. A test that
 * wants other data changes it before Open. Settings and the option pointer are put back at the
 * end, so that one test does not affect the next.
 */
#pragma once
// A channel view over a populated data set: several groups, every column
// kind set somewhere, shown headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "../model/ChannelTestEnv.h"
#include "HeadlessTest.h"
#include "channel/CKM31View.h"
#include "model/ChannelColumns.h"
#include "model/OptionState.h"
#include "model/ShellGlobals.h"

// Saves and restores the view settings a test may change.
struct ViewSettingsGuard {
  int items[kItemGroupCount];
  int fixed = FixedColumns;
  std::uint32_t line = LineColor;
  // The array cannot be copied by a member initializer as the two single values are, so it is
  // copied here.
  ViewSettingsGuard() { std::copy(ItemVisible, ItemVisible + kItemGroupCount, items); }
  ~ViewSettingsGuard() {
    std::copy(items, items + kItemGroupCount, ItemVisible);
    FixedColumns = fixed;
    LineColor = line;
  }
};

// Fills the records of group g (counts given) with varied settings.
inline void PopulateChannels(ChannelTable& t) {
  // Different remainders of the index vary the settings against each other while keeping them
  // predictable. Record 7, for example, has flags 1 | (3 << 4) = 0x31, signal type 2 and signal
  // number 8.
  for (int j = 0; j < kChannelRecords; ++j) {
    ChannelData& c = t.records[j];
    c.flags = 1 | ((j % 4) << 4);
    c.bandwidth = j % 3;
    c.tag = "CH-" + std::to_string(j + 1);
    c.tag.resize(12, ' ');
    c.rxFreq = 14600000 + 1250 * j;
    c.txFreq = c.rxFreq + 60000;
    c.txOff = j % 7 == 3;
    c.rxToneKind = j % 3;
    c.rxCtcss = j % 50;
    c.rxDcs = j % 106;
    c.txToneKind = (j + 1) % 3;
    c.txCtcss = (j * 3) % 50;
    c.txDcs = (j * 5) % 106;
    c.rxPowerSave = j % 2;
    c.txPowerSave = (j / 2) % 2;
    c.powerSelect = j % 2;
    c.lowPowerLevel = j % 2;
    c.autoScan = j % 2;
    c.tot = (j + 1) % 2;
    c.squelchLevel = j % 16;
    c.dtmfAni = j % 2;
    c.lockOut = j % 3;
    c.signalType = j % 5;
    // Signal type 0 goes with number 0; other types get a number from 1 to 10.
    c.signalNumber = c.signalType == 0 ? 0 : 1 + j % 10;
    c.txClockShift = j % 2;
    c.talkAround = (j + 1) % 2;
    c.lchk = j % 2;
    c.emphasis = (j + 1) % 2;
    c.compander = j % 2;
    c.flatAudio = j % 2;
    c.toneTable = j % 2;
    c.aniMonitor = j % 2;
    c.p25RxMode = j % 3;
    c.p25TxMode = (j / 3) % 3;
    c.p25Squelch = static_cast<std::uint8_t>(j % 2);
    c.p25Monitor = static_cast<std::uint8_t>(j % 3);
    c.rxNac = 0x100 + j;
    c.txNac = 0x200 + j;
    c.tgid = 0x1000 + j;
    c.p25Paging = static_cast<std::uint8_t>(j % 16);
    c.encryption = j % 4;
    c.keySlot = j % 16;
    c.otarDisabled = j % 2;
  }
  t.records[5].flags = 0;  // one unprogrammed channel
}

class ViewTest : public HeadlessTest {
 protected:
  explicit ViewTest(int productType = 0, int lcd = 1) : env(productType, 0, lcd) {
    TheOptionState = &options;
    ChannelTable& t = *env.table;
    t.totalChannels = productType == 0 ? 501 : 512;
    std::fill(std::begin(t.groupCounts), std::end(t.groupCounts), 0);
    // Group index 2 stays empty between used ones, so that the view also meets a gap.
    t.groupCounts[0] = 16;
    t.groupCounts[1] = 12;
    t.groupCounts[3] = 1;
    t.groupCount = 4;
    t.groupTags[0] = "FIRST";
    PopulateChannels(t);
    t.priority[0] = 3;  // channel 3
    t.SetGroup(0);
    std::fill(ItemVisible, ItemVisible + kItemGroupCount, 1);
    FixedColumns = 0;
    DeveloperMode = 1;
  }
  ~ViewTest() override { TheOptionState = savedOptions; }

  void Open() {
    view = std::make_unique<CKM31View>();
    ASSERT_TRUE(view->Create());
    view->GotoDlgCtrl(CKM31View::kGridId);
  }
  CKmwinGrid& Grid() { return view->Grid(); }
  ChannelTable& Table() { return *env.table; }
  // Puts the cursor on the row of channel index j, column c.
  void Select(int j, int c) {
    Grid().SetRow(view->RowOfChannel(j));
    Grid().SetCol(c);
  }

  ViewSettingsGuard settings;
  ChannelEnv env;
  OptionState options;
  // Initializers run before the constructor body, so this holds the earlier pointer even though
  // the body redirects TheOptionState.
  OptionState* savedOptions = TheOptionState;
  // Declared last and so destroyed first, while the image and options it works on still exist.
  std::unique_ptr<CKM31View> view;
};
