/*
 * Checks how a number typed into a direct channel field is stored, shown and prompted for. The
 * storing and showing tests first put two channels of group 2 into the model and pass them through
 * the image, then run the screen with a script. What was stored is judged by the whole image,
 * against one built from the earlier bytes through DirectChData.
 */
#include <gtest/gtest.h>

#include "CommonScreenTest.h"
#include "common/CCmDirectCh.h"
#include "model/ChannelTable.h"
#include "model/DirectChData.h"
#include "platform/StringTable.h"

namespace {
using D = DirectChData;

class DirectChScreen : public ScreenTest {
 protected:
  int RunDirectCh(const std::function<void(Window&)>& script) {
    CCmDirectCh screen;
    return Run(screen, script);
  }
};

struct DirectEntry {
  const char* name;
  int field;  // 0-3
  const char* typed;
  int channel;  // the channel index stored; -1: the entry is refused
};

class DirectChEntries : public DirectChScreen, public ::testing::WithParamInterface<DirectEntry> {};

TEST_P(DirectChEntries, TakeAChannelInUseWithItsGroup) {
  const DirectEntry& c = GetParam();
  NewDocument(0, 0, 1);
  // Group 1 keeps its 16 channels, group 2 gets channels 17 and 18.
  TheChannelTable->groupCounts[1] = 2;
  // Bit 0 of the flags marks a channel as in use; index 16 is channel 17.
  for (int j : {16, 17}) TheChannelTable->records[j].flags |= 1;
  StoreModelToImage();
  // The round trip comes before the snapshot, so that the added channels are part of it and do not
  // show up as changes made by the screen.
  LoadModelFromImage();
  const auto before = Image();
  RunDirectCh([&c](Window& w) {
    Type(w, IDC_DCH_FIRST + c.field, c.typed);
    PressOk(w);
  });
  EXPECT_EQ(DataModified, 1) << "taken or not";
  // The modified mark is set either way, so only the unchanged image tells a refused entry.
  if (c.channel < 0) {
    EXPECT_EQ(Image(), before);
    return;
  }
  const auto expected = WithModel<D>(before, [&c](D& d) {
    d.channel[c.field] = c.channel;
    // Typed 17 is index 16. GroupOfOrdinal takes the number counted from 1, here 17, and its group
    // 2 is stored as 1.
    d.group[c.field] = GroupOfOrdinal(c.channel + 1) - 1;
  });
  EXPECT_EQ(ChangedOffsets(Image(), expected), std::vector<int>{});
  EXPECT_EQ(DataModified, 1);
}

// Channels 1 to 18 are in use, so 19 is the first number refused.
const DirectEntry kDirectEntries[] = {
    {"ZeroTakesTheFirst", 1, "0", 0}, {"FirstOfGroup2", 0, "17", 16},
    {"SecondOfGroup2", 3, "18", 17},  {"BeyondTheChannels", 2, "19", -1},
    {"Negative", 2, "-3", -1},        {"FarBeyond", 0, "999", -1},
};
INSTANTIATE_TEST_SUITE_P(Fields, DirectChEntries, ::testing::ValuesIn(kDirectEntries),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(DirectChScreen, ShowsTheChannelAndItsGroup) {
  NewDocument(0, 0, 1);
  TheChannelTable->groupCounts[1] = 2;
  for (int j : {16, 17}) TheChannelTable->records[j].flags |= 1;
  StoreModelToImage();
  LoadModelFromImage();
  RunDirectCh([](Window& w) {
    Type(w, IDC_DCH_1, "17");
    EXPECT_EQ(w.GetDlgItemText(IDC_DCH_1), "17  (Group 2 )");
    // A refused number brings back the last accepted text.
    Type(w, IDC_DCH_1, "400");
    EXPECT_EQ(w.GetDlgItemText(IDC_DCH_1), "17  (Group 2 )");
    PressCancel(w);
  });
}

// The prompt names the range the field takes.
struct DirectPrompt {
  const char* name;
  Kind kind;
  const char* prompt;
};

class DirectChPrompts : public DirectChScreen,
                        public ::testing::WithParamInterface<DirectPrompt> {};

TEST_P(DirectChPrompts, NameTheChannelsOfTheRadioKind) {
  const DirectPrompt& c = GetParam();
  NewDocument(c.kind.band, c.kind.productType, c.kind.lcdType);
  RunDirectCh([&c](Window& w) {
    w.InputFocus(IDC_DCH_3);
    EXPECT_EQ(w.StatusText(0), c.prompt);
    PressCancel(w);
  });
}

// Each of the last two rows differs from the first in one value: product type 2 raises the limit
// to 512, LCD type 0 lowers it to 8.
const DirectPrompt kDirectPrompts[] = {
    {"Mobile", {0, 0, 1}, "Direct CH No#3(1 - 501)"},
    {"Handheld", {0, 2, 1}, "Direct CH No#3(1 - 512)"},
    {"WithoutDisplay", {0, 0, 0}, "Direct CH No#3(1 - 8)"},
};
INSTANTIATE_TEST_SUITE_P(Kinds, DirectChPrompts, ::testing::ValuesIn(kDirectPrompts),
                         [](const auto& tp) { return std::string(tp.param.name); });
}  // namespace
