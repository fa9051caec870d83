/*
 * Tests the DSUB-15 sheet, whose first page gives functions to input and output lines and whose
 * second page assigns channels to switch positions. RunDsub opens the sheet by its command and
 * hands both pages to a script, which makes its choices and ends the sheet with OK or Cancel. The
 * storing tests compare the image with one built from the earlier bytes through DsubPorts and
 * ChannelSwitchTable. Other tests read the lists, because a choice in one field changes what other
 * fields offer, even across the pages.
 */
#include <gtest/gtest.h>

#include "CommonScreenTest.h"
#include "common/CCmDsubPage1.h"
#include "common/CCmDsubPage2.h"
#include "menus/128_mainframe.h"
#include "model/ChannelTable.h"
#include "model/OptionState.h"
#include "platform/PropertySheet.h"

namespace {
using P = DsubPorts;
using T = ChannelSwitchTable;

// Lines count from 1, while control ids and model arrays count from 0: Input(6) is the first id
// plus 5 and belongs to inputs[5].
constexpr int Input(int line) { return IDC_DSUB_INPUT_FIRST + line - 1; }
constexpr int Output(int line) { return IDC_DSUB_OUTPUT_FIRST + line - 1; }
// Positions count from 0, so n is also the index into the positions of the table.
constexpr int Position(int n) { return IDC_DSUB_POSITION_FIRST + n; }

class DsubSheet : public ScreenTest {
 protected:
  void SetUp() override { NewDocument(0, 0, 1); }
  // Runs the sheet by its command; script gets the two pages.
  void RunDsub(const std::function<void(Window& sheet, Window& port, Window& table)>& script) {
    // The script runs inside the command. If no sheet opened, its checks would be skipped in
    // silence, which ran brings to light.
    bool ran = false;
    RunCommand(ID_DSUB, 0, [&](Window& w) {
      // The cast to a reference throws if the command opened some other kind of window.
      auto& sheet = dynamic_cast<PropertySheet&>(w);
      EXPECT_EQ(sheet.GetWindowText(), "DSUB-15");
      // Each page is visited before the script gets it, and page 0 comes last so that the script
      // starts there.
      sheet.SetActivePage(1);
      Window& table = *sheet.GetPage(1);
      sheet.SetActivePage(0);
      script(sheet, *sheet.GetPage(0), table);
      ran = true;
    });
    EXPECT_TRUE(ran);
  }
  static void Activate(Window& sheet, int page) {
    dynamic_cast<PropertySheet&>(sheet).SetActivePage(page);
  }
  // Both models of the image, changed.
  static std::vector<std::uint8_t> WithBoth(std::vector<std::uint8_t> image,
                                            const std::function<void(P&)>& ports,
                                            const std::function<void(T&)>& table) {
    // The table goes on top of the image that already has the ports, so both changes end up in one
    // result. The image is passed by value, which leaves the caller's snapshot as it was.
    image = WithModel<P>(image, ports);
    return WithModel<T>(image, table);
  }
};

// Stands for no change to a model; the auto parameter lets it fit either argument of WithBoth.
const auto kSame = [](auto&) {};

struct PortEdit {
  const char* name;
  int id;
  const char* choice;
  // The expected result, made on the model directly and so independent of the screen's own
  // storing.
  std::function<void(P&)> change;
};

class DsubPortEdits : public DsubSheet, public ::testing::WithParamInterface<PortEdit> {};

TEST_P(DsubPortEdits, OkStoresExactlyTheChosenFunction) {
  const PortEdit& c = GetParam();
  const auto before = Image();
  RunDsub([&c](Window& sheet, Window& port, Window&) {
    Choose(port, c.id, c.choice);
    PressOk(sheet);
  });
  const auto expected = WithBoth(before, c.change, kSame);
  // A row that chose the value already present would otherwise pass even if OK stored nothing.
  EXPECT_NE(expected, before) << "the choice must change something";
  // Comparing offsets makes a failure list the places that differ instead of two whole images.
  EXPECT_EQ(ChangedOffsets(Image(), expected), std::vector<int>{});
  EXPECT_EQ(DataModified, 1);
}

TEST_P(DsubPortEdits, CancelStoresNothing) {
  const PortEdit& c = GetParam();
  const auto before = Image();
  RunDsub([&c](Window& sheet, Window& port, Window&) {
    Choose(port, c.id, c.choice);
    PressCancel(sheet);
  });
  EXPECT_EQ(Image(), before);
}

const PortEdit kPortEdits[] = {
    {"Input1Mon", Input(1), "MON", [](P& p) { p.inputs[0] = 1; }},
    {"Input1Ignition", Input(1), "Ignition", [](P& p) { p.inputs[0] = 20; }},
    {"Input6AfMute", Input(6), "AF Mute", [](P& p) { p.inputs[5] = 24; }},
    {"Output2Busy", Output(2), "Busy", [](P& p) { p.outputs[1] = 1; }},
    {"Output5DirectCh1", Output(5), "Direct CH1", [](P& p) { p.outputs[4] = 14; }},
};
INSTANTIATE_TEST_SUITE_P(Lines, DsubPortEdits, ::testing::ValuesIn(kPortEdits),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(DsubSheet, AnInputTakesItsLineFromTheOutputAndItsFunctionFromTheOtherInputs) {
  RunDsub([](Window& sheet, Window& port, Window&) {
    Choose(port, Output(1), "Busy");
    Choose(port, Input(1), "MON");
    EXPECT_EQ(Shown(port, Output(1)), "None");
    // Input 2 is read once it has the focus, after input 1 has taken MON. The field that holds a
    // function goes on listing it.
    port.InputFocus(Input(2));
    EXPECT_FALSE(Lists(port, Input(2), "MON"));
    EXPECT_TRUE(Lists(port, Input(1), "MON"));
    EXPECT_TRUE(Lists(port, Output(2), "Busy")) << "Busy is free again";
    PressCancel(sheet);
  });
}

struct PortOffer {
  const char* name;
  int lcdType;
  int family;
  int id;
  const char* function;
  bool offered;
};

class DsubPortOffers : public DsubSheet, public ::testing::WithParamInterface<PortOffer> {};

TEST_P(DsubPortOffers, FollowTheDisplayAndFamily) {
  const PortOffer& c = GetParam();
  // Replaces the document from SetUp, which has LCD type 1, so that the row's own type counts.
  NewDocument(0, 0, c.lcdType);
  // The family is set in the model alone and not stored to the image; the offers have to follow
  // the model.
  TheOptionState->signallingFamily = static_cast<std::uint8_t>(c.family);
  RunDsub([&c](Window& sheet, Window& port, Window&) {
    EXPECT_EQ(Lists(port, c.id, c.function), c.offered);
    PressCancel(sheet);
  });
}

// Several rows pair up and differ in one value, which alone decides the offer: DIMMER on input 2
// with LCD type 1 and 0, or 5-Tone ACC1 on output 1 with family 0 and 1.
const PortOffer kPortOffers[] = {
    {"DimmerWithDisplay", 1, 1, Input(2), "DIMMER", true},
    {"NoDimmerWithoutDisplay", 0, 1, Input(2), "DIMMER", false},
    {"NoGroupScanWithoutDisplay", 0, 1, Input(2), "Group SCAN", false},
    {"NoAcc1WithoutDisplay", 0, 1, Output(2), "ACC1", false},
    {"Acc1WithDisplay", 1, 1, Output(2), "ACC1", true},
    {"IgnitionOnLine1", 1, 1, Input(1), "Ignition", true},
    {"NoIgnitionOnLine2", 1, 1, Input(2), "Ignition", false},
    {"NeverTxRequest", 1, 1, Input(1), "TX Request", false},
    {"NeverEmergencyOut", 1, 1, Output(1), "Emergency (Out)", false},
    {"FiveToneAccIn5Tone", 1, 0, Output(1), "5-Tone ACC1", true},
    {"NoFiveToneAccIn2Tone", 1, 1, Output(1), "5-Tone ACC1", false},
};
INSTANTIATE_TEST_SUITE_P(Functions, DsubPortOffers, ::testing::ValuesIn(kPortOffers),
                         [](const auto& tp) { return std::string(tp.param.name); });

// --- The channel switch table ---------------------------------------------------

class DsubChannelSwitch : public DsubSheet {
 protected:
  void SetUp() override {
    NewDocument(0, 0, 1);
    // Group 1 with channels 1-4 in use, group 2 with channels 5 and 6.
    TheChannelTable->groupCounts[0] = 4;
    TheChannelTable->groupCounts[1] = 2;
    for (int j = 0; j < 6; ++j) TheChannelTable->records[j].flags |= 1;
    StoreModelToImage();
    LoadModelFromImage();
    // Stored once more after the load, so that the image is what the loaded model writes and later
    // differences come from the sheet.
    StoreModelToImage();
    // A mark left over from the setup would let the later check for 1 pass by itself.
    DataModified = 0;
  }
};

TEST_F(DsubChannelSwitch, WithoutAChannelSwitchInputTheGroupIsTheCurrentOne) {
  RunDsub([](Window& sheet, Window&, Window& table) {
    Activate(sheet, 1);
    EXPECT_FALSE(table.Item(IDC_DSUB_GROUP).IsWindowEnabled());
    EXPECT_EQ(Shown(table, IDC_DSUB_GROUP), "Current Group");
    PressCancel(sheet);
  });
}

TEST_F(DsubChannelSwitch, OkStoresBothPagesModels) {
  const auto before = Image();
  RunDsub([](Window& sheet, Window& port, Window& table) {
    // A channel switch function on an input is what enables the group list on the other page.
    Choose(port, Input(3), "CH SW0");
    Activate(sheet, 1);
    EXPECT_TRUE(table.Item(IDC_DSUB_GROUP).IsWindowEnabled());
    // Item 0 is the current group, so item 2 is group 2 and is stored as accGroup 2.
    table.Item(IDC_DSUB_GROUP).GetCount() > 2 ? table.InputSelect(IDC_DSUB_GROUP, 2)
                                              : table.InputSelect(IDC_DSUB_GROUP, 1);
    table.InputFocus(Position(3));
    table.InputSelect(Position(3), 2);  // the second channel of the group
    PressOk(sheet);
  });
  const auto expected = WithBoth(
      before, [](P& p) { p.inputs[2] = 8; },
      [](T& t) {
        t.accGroup = 2;
        // The position holds the place within the group, 2, and not the channel's own number,
        // which is 6.
        t.positions[3] = 2;
      });
  EXPECT_EQ(ChangedOffsets(Image(), expected), std::vector<int>{});
  EXPECT_EQ(DataModified, 1);
}

TEST_F(DsubChannelSwitch, AChannelServesOnePositionAndAnotherGroupClearsThem) {
  RunDsub([](Window& sheet, Window& port, Window& table) {
    Choose(port, Input(1), "CH SW1");
    Activate(sheet, 1);
    EXPECT_EQ(ListTexts(table, Position(0)).size(), 5u);  // Not Used and the 4 channels
    table.InputSelect(Position(3), 1);                    // CH001
    EXPECT_EQ(Shown(table, Position(3)).substr(0, 5), "CH001");
    table.InputFocus(Position(4));
    // Position 3 holds CH001, so the 5 items shrink to 4 here.
    EXPECT_EQ(ListTexts(table, Position(4)).size(), 4u);
    EXPECT_EQ(sheet.StatusText(0), "Select ACC Channel No 4(Not Used/CH001 - CH004)");
    table.InputSelect(IDC_DSUB_GROUP, 2);  // group 2
    EXPECT_EQ(Shown(table, Position(3)), "Not Used");
    table.InputFocus(Position(3));
    // Not Used and channels 5 and 6 of group 2 make 3 items, with CH005 right after Not Used.
    EXPECT_EQ(ListTexts(table, Position(3)).size(), 3u);
    EXPECT_EQ(ListTexts(table, Position(3))[1].substr(0, 5), "CH005");
    table.InputFocus(IDC_DSUB_GROUP);
    EXPECT_EQ(sheet.StatusText(0), "Select ACC Group(Current Group/GROUP-01 - GROUP-02)");
    PressCancel(sheet);
  });
}

TEST_F(DsubChannelSwitch, NotUsedStoresZero) {
  auto image = WithModel<T>(Image(), [](T& t) { t.positions[0] = 2; });
  // The position is written straight to the image. The sheet then shows CH002, so it takes the
  // table from there when it opens.
  std::copy(image.begin(), image.end(), RadioImage);
  RunDsub([](Window& sheet, Window&, Window& table) {
    Activate(sheet, 1);
    EXPECT_EQ(Shown(table, Position(0)).substr(0, 5), "CH002");
    Choose(table, Position(0), "Not Used");
    PressOk(sheet);
  });
  EXPECT_EQ(Image(), WithModel<T>(image, [](T& t) { t.positions[0] = 0; }));
}

TEST_F(DsubSheet, OkWithoutAChangeStoresWhatWasThere) {
  const auto before = Image();
  RunDsub([](Window& sheet, Window& port, Window&) {
    // Input 5 and output 6 have no connector line.
    EXPECT_FALSE(port.Item(Input(5)).IsWindowVisible());
    EXPECT_FALSE(port.Item(Output(6)).IsWindowVisible());
    // Goes to the other page and back before OK, so that a page change which altered a value would
    // show in the image or in the modified mark.
    Activate(sheet, 1);
    Activate(sheet, 0);
    PressOk(sheet);
  });
  EXPECT_EQ(Image(), before);
  EXPECT_EQ(DataModified, 0);
}
}  // namespace
