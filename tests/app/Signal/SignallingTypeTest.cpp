#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Signal/CSgType.h"
#include "SignalScreenTest.h"
#include "menus/128_mainframe.h"
#include "model/ChannelTable.h"
#include "model/DsubPorts.h"
#include "model/DtmfData.h"
#include "model/OptionState.h"
#include "model/ToneAccessors.h"
#include "model/ToneCommon1.h"
#include "model/ToneCommon2.h"
#include "model/ToneTiming.h"
#include "platform/Messages.h"

namespace {
constexpr int kFiveToneItem = 0;
constexpr int kTwoToneItem = 1;

struct Kind {
  const char* name;
  int productType;
};

class SignallingType : public SignalScreenTest, public ::testing::WithParamInterface<Kind> {
 protected:
  void SetUp() override {
    NewDocument(0, GetParam().productType, 1);
    records = ChannelTable::LayoutRecords();
    // Channels keep a DTMF ANI flag only with the DTMF ANI type.
    AniSetting ani;
    DtmfData().LoadAni(ani, RadioImage);
    ani.aniType = 0;
    DtmfData().StoreAni(ani, RadioImage);
  }
  // Opens the screen by its command; script picks the items and closes it.
  void Open(std::function<void(Window&)> script) {
    RunCommand(ID_SIGNALLING_TYPE, IDD_SIGNALLING_TYPE, std::move(script));
  }
  // The first and the last channel of the groups carry the DTMF ANI flag.
  void MarkAniChannels() {
    const int used = TheChannelTable->usedTotal;
    ASSERT_GE(used, 1);
    aniChannels = {0, used - 1};
    for (int j : aniChannels) TheChannelTable->records[j].dtmfAni = 1;
  }
  bool MenuEnabled(int id) {
    CmdUI cmd;
    cmd.id = id;
    mainFrame.OnUpdateCmdUI(cmd);
    return cmd.enabled && IsCommandEnabled(mainFrame.ActiveCommandMask(), id);
  }
  // True when the signalling areas hold a family's defaults: loading the
  // six models, giving them their defaults and storing them again, in the
  // screen's order, changes nothing.
  static bool HoldsDefaults(bool twoTone) {
    std::vector<std::uint8_t> copy = Image();
    std::uint8_t* img = copy.data();
    ToneCommon1 c1;
    ToneCommon2 c2;
    ToneTiming timing;
    ToneSystems systems;
    ToneDecodes decodes;
    ToneEncodes encodes;
    c1.LoadFromImage(img), c2.LoadFromImage(img), timing.LoadFromImage(img);
    systems.LoadFromImage(img), decodes.LoadFromImage(img), encodes.LoadFromImage(img);
    if (twoTone) {
      c1.SetDefaults2Tone(), c2.SetDefaults2Tone(), timing.SetDefaults2Tone();
      systems.SetDefaults2Tone(), decodes.SetDefaults2Tone(), encodes.SetDefaults2Tone();
    } else {
      c1.SetDefaults5Tone(), c2.SetDefaults5Tone(), timing.SetDefaults5Tone();
      systems.SetDefaults5Tone(), decodes.SetDefaults5Tone(), encodes.SetDefaults5Tone();
    }
    c1.StoreToImage(img), c2.StoreToImage(img), timing.StoreToImage(img);
    systems.StoreToImage(img), decodes.format(img), encodes.StoreToImage(img);
    return ChangedOffsets(copy, Image()).empty();
  }
  int FamilyBit() const { return static_cast<int>(fgetSignallingFamily(RadioImage)); }

  int records = 0;
  std::vector<int> aniChannels;
};

// The user's choice of 5-tone selects the family with its defaults, masks
// and menu, and holds through Save and reopen.
TEST_P(SignallingType, FiveToneHoldsThroughSaveAndReopen) {
  MarkAniChannels();
  StoreModelToImage();
  Open([](Window& w) {
    EXPECT_EQ(w.Item(IDC_SIGNALLING_TYPE_LIST).GetCurSel(), kTwoToneItem);
    Select(w, IDC_SIGNALLING_TYPE_LIST, kFiveToneItem);
    PressOk(w);
  });
  EXPECT_EQ(TheOptionState->signallingFamily, 0);
  EXPECT_EQ(FamilyBit(), 0);
  EXPECT_TRUE(HoldsDefaults(false));
  for (int j : aniChannels) EXPECT_EQ(TheChannelTable->records[j].dtmfAni, 0) << j;
  EXPECT_EQ(DataModified, 1);
  EXPECT_FALSE(MenuEnabled(ID_TWO_TONE_SYSTEM));
  EXPECT_TRUE(IsCommandEnabled(mainFrame.ActiveCommandMask(), ID_STATUS_5TONE));

  const std::string path = dir.File(GetParam().productType ? "five.k31h" : "five.k31");
  doc.SetCurrentFile(path);
  DeveloperMode = 1;  // no narrow-band question
  ASSERT_TRUE(doc.OnFileSave());
  NewDocument(0, GetParam().productType, 1);
  ASSERT_EQ(TheOptionState->signallingFamily, 1);
  ASSERT_TRUE(doc.OpenDocumentFile(path));
  mainFrame.SelectCommandMaskTable();
  EXPECT_EQ(TheOptionState->signallingFamily, 0);
  EXPECT_FALSE(MenuEnabled(ID_TWO_TONE_SYSTEM));
  Open([](Window& w) {
    EXPECT_EQ(w.Item(IDC_SIGNALLING_TYPE_LIST).GetCurSel(), kFiveToneItem);
    PressCancel(w);
  });
}

// A data set written before (family bit set) opens as 2-tone, as it did.
TEST_P(SignallingType, EarlierFileOpensAsTwoTone) {
  const std::string path = dir.File(GetParam().productType ? "old.k31h" : "old.k31");
  doc.SetCurrentFile(path);
  DeveloperMode = 1;
  ASSERT_TRUE(doc.OnFileSave());
  ASSERT_TRUE(doc.OpenDocumentFile(path));
  mainFrame.SelectCommandMaskTable();
  EXPECT_EQ(FamilyBit(), 1);
  EXPECT_EQ(TheOptionState->signallingFamily, 1);
  EXPECT_TRUE(MenuEnabled(ID_TWO_TONE_SYSTEM));
}

// Back to 2-tone: the 2-tone defaults, the 5-tone DSUB outputs removed, the
// channels' ANI flags left alone.
TEST_P(SignallingType, FiveThenTwoResetsToTwoToneDefaults) {
  DsubPorts dsub;
  dsub.LoadFromImage(RadioImage);
  dsub.outputs[0] = 10;
  dsub.outputs[1] = 3;
  dsub.StoreToImage(RadioImage);
  MarkAniChannels();
  StoreModelToImage();
  Open([](Window& w) {
    Select(w, IDC_SIGNALLING_TYPE_LIST, kFiveToneItem);
    Select(w, IDC_SIGNALLING_TYPE_LIST, kTwoToneItem);
    w.InputFocus(IDC_SIGNALLING_TYPE_LIST);
    PressOk(w);
  });
  EXPECT_EQ(TheOptionState->signallingFamily, 1);
  EXPECT_EQ(FamilyBit(), 1);
  EXPECT_TRUE(HoldsDefaults(true));
  for (int j : aniChannels) EXPECT_EQ(TheChannelTable->records[j].dtmfAni, 1) << j;
  dsub.LoadFromImage(RadioImage);
  EXPECT_EQ(dsub.outputs[0], 0);
  EXPECT_EQ(dsub.outputs[1], 3);
  EXPECT_TRUE(MenuEnabled(ID_TWO_TONE_SYSTEM));
}

TEST_P(SignallingType, OkWithoutChangeKeepsTheImage) {
  PopulateCodes();
  const auto before = Image();
  Open([](Window& w) { PressOk(w); });
  EXPECT_EQ(ChangedOffsets(before, Image()), std::vector<int>{});
  EXPECT_EQ(view.calls, std::vector<std::string>{"RefreshAll"});
}

TEST_P(SignallingType, CancelAfterFiveToneKeepsTheImage) {
  const auto before = Image();
  Open([](Window& w) {
    Select(w, IDC_SIGNALLING_TYPE_LIST, kFiveToneItem);
    PressCancel(w);
  });
  EXPECT_EQ(ChangedOffsets(before, Image()), std::vector<int>{});
  EXPECT_EQ(TheOptionState->signallingFamily, 1);
  EXPECT_EQ(OptionUnitChanged, 0);
  EXPECT_EQ(view.calls, std::vector<std::string>{"RefreshAll"});
}

INSTANTIATE_TEST_SUITE_P(Kinds, SignallingType,
                         ::testing::Values(Kind{"Mobile", 0}, Kind{"Handheld", 2}),
                         [](const auto& tp) { return std::string(tp.param.name); });
}  // namespace
