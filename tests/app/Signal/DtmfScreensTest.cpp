/*
 * Drives the ANI, DTMF setting, DTMF code and paging code dialogs with simulated focus, keys and
 * list choices, then checks what they leave behind. A test seeds RadioImage, opens a dialog
 * through RunCommand with a script that ends in OK or Cancel, and reads the result back from the
 * image. The channel table, ItemVisible, DataModified and the calls recorded by the view are
 * shared with the dialogs, so they are checked too. Channel edits have to be stored to the image
 * before a reload, because loading the model replaces them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Signal/CSgAni.h"
#include "Signal/CSgDtmf.h"
#include "Signal/CSgDtmfCode.h"
#include "Signal/CSgPageCode.h"
#include "SignalScreenTest.h"
#include "menus/128_mainframe.h"
#include "model/ChannelColumns.h"
#include "model/ChannelTable.h"
#include "model/DtmfData.h"
#include "model/Mdc1200Data.h"
#include "model/OptionState.h"
#include "model/OptionUnitAccessors.h"

namespace {
// The first Return comes before the change and the second after it, so the emptied text is applied
// as by Enter in the field. A script that leaves out the second Return checks what happens while
// the field is still being edited.
void Empty(Window& w, int id) {
  w.InputFocus(id);
  w.InputKey(VK_RETURN);
  w.InputEditChanged(id, "", 0, 0);
  w.InputKey(VK_RETURN);
}

class DtmfScreens : public SignalScreenTest {
 protected:
  // The ANI dialog can switch this column on, and one test switches it off. The value is kept here
  // and put back before the base class tears down, so that the next test finds it unchanged.
  void SetUp() override {
    NewDocument(0, 0, 1);
    savedAniItems = ItemVisible[kItemAni];
  }
  void TearDown() override {
    ItemVisible[kItemAni] = savedAniItems;
    SignalScreenTest::TearDown();
  }
  // Loads the stored ANI settings first so that the fields not named here keep their values, then
  // reloads the model under the new type. Call it before editing channels: the reload overwrites
  // edits not yet stored. DataModified is cleared last, so a later 1 comes from the dialog.
  void SetAniType(int type) {
    AniSetting ani;
    DtmfData().LoadAni(ani, RadioImage);
    ani.aniType = static_cast<std::uint8_t>(type);
    ani.aniCode = "123";
    DtmfData().StoreAni(ani, RadioImage);
    LoadModelFromImage();
    DataModified = 0;
  }
  int used() const { return TheChannelTable->usedTotal; }
  int savedAniItems = 0;
};

// --- ANI Setting ------------------------------------------------------------------------

// To MDC1200: every channel's DTMF ANI flag goes and the MDC1200 settings
// return to their defaults.
TEST_F(DtmfScreens, AniToMdc1200ClearsTheChannelsFlagsAndResetsMdc1200) {
  SetAniType(0);
  // The first and the last used channel stand for the range; a loop that stops one short would
  // leave the last flag set.
  for (int j : {0, used() - 1}) TheChannelTable->records[j].dtmfAni = 1;
  StoreModelToImage();
  Mdc1200Data mdc;
  mdc.SetDefaults();
  // 30 differs from the default delay of 5, so reading 5 afterwards proves that the reset reached
  // the image.
  mdc.aniDelay = 30;
  mdc.StoreToImage(RadioImage);
  RunCommand(ID_ANI, IDD_ANI, [](Window& w) {
    Select(w, IDC_ANI_TYPE, CSgAni::kTypeMdc1200);
    // Both controls go grey on the selection itself, before OK.
    EXPECT_FALSE(w.Item(IDC_ANI_TRANSMIT).IsWindowEnabled());
    EXPECT_FALSE(w.Item(IDC_ANI_CODE).IsWindowEnabled());
    PressOk(w);
  });
  AniSetting ani;
  DtmfData().LoadAni(ani, RadioImage);
  EXPECT_EQ(ani.aniType, 1);
  mdc.LoadFromImage(RadioImage);
  EXPECT_EQ(mdc.aniDelay, 5);
  SetAniType(0);  // the flags show again only with the DTMF type
  for (int j : {0, used() - 1}) EXPECT_EQ(TheChannelTable->records[j].dtmfAni, 0) << j;
}

// To DTMF: MDC1200 signalling leaves every channel, the ANI columns show,
// the MDC1200 settings stay.
TEST_F(DtmfScreens, AniToDtmfTakesMdc1200SignallingFromTheChannels) {
  SetAniType(1);
  ChannelData& c = TheChannelTable->records[0];
  c.signalType = CSgAni::kMdc1200Signalling;
  c.signalNumber = 2;
  // The round trip through the image shows that this signalling survives loading under ANI type 1.
  // The zeros found after OK are therefore the dialog's work and no side effect of the reload.
  StoreModelToImage();
  LoadModelFromImage();
  ASSERT_EQ(TheChannelTable->records[0].signalType, CSgAni::kMdc1200Signalling);
  Mdc1200Data mdc;
  mdc.SetDefaults();
  mdc.aniDelay = 30;
  mdc.StoreToImage(RadioImage);
  // Starts hidden so that the 1 expected below has to be written by the dialog.
  ItemVisible[kItemAni] = 0;
  RunCommand(ID_ANI, IDD_ANI, [](Window& w) {
    Select(w, IDC_ANI_TYPE, CSgAni::kTypeDtmf);
    EXPECT_TRUE(w.Item(IDC_ANI_CODE).IsWindowEnabled());
    PressOk(w);
  });
  EXPECT_EQ(TheChannelTable->records[0].signalType, 0);
  EXPECT_EQ(TheChannelTable->records[0].signalNumber, 0);
  EXPECT_EQ(ItemVisible[kItemAni], 1);
  mdc.LoadFromImage(RadioImage);
  EXPECT_EQ(mdc.aniDelay, 30);
  // Comparing the whole list also catches a second refresh or a different call.
  EXPECT_EQ(view.calls, std::vector<std::string>{"RefreshAll"});
}

TEST_F(DtmfScreens, AniOkWithoutChangesKeepsImageAndModifiedFlag) {
  SetAniType(0);
  StoreModelToImage();
  // Taken after the model has been stored, so a difference can only come from the dialog.
  const auto before = Image();
  RunCommand(ID_ANI, IDD_ANI, [](Window& w) { PressOk(w); });
  EXPECT_EQ(ChangedOffsets(Image(), before), std::vector<int>{});
  EXPECT_EQ(DataModified, 0);
}

TEST_F(DtmfScreens, AniCodeTakesDtmfDigitsOnly) {
  SetAniType(0);
  RunCommand(ID_ANI, IDD_ANI, [](Window& w) {
    Select(w, IDC_ANI_DELAY, 3);
    // Seven characters are typed and five stay: a becomes A, while x and E are dropped because
    // DTMF letters end at D.
    Type(w, IDC_ANI_CODE, "1a*#x9E");
    EXPECT_FALSE(w.IsEnded()) << "Enter in the code applies it";
    // Passes through the type list without moving the selection; the code and the delay applied
    // earlier must survive this.
    w.InputFocus(IDC_ANI_TYPE);
    w.InputKey(VK_RETURN);  // opens the list
    w.InputKey(VK_RETURN);
    PressOk(w);
  });
  AniSetting ani;
  DtmfData().LoadAni(ani, RadioImage);
  EXPECT_EQ(ani.aniCode, "1A*#9");
  EXPECT_EQ(ani.aniDelay, 3);
}

TEST_F(DtmfScreens, TheMdc1200UnitFixesTheAniType) {
  SetAniType(0);
  for (int unit : {0, 2}) {
    TheOptionState->unitCode = static_cast<std::uint8_t>(unit);
    // Created directly and not through RunCommand, so no OK or Cancel ends it and the test
    // destroys it itself. The unit code is set before Create so that the screen starts with it.
    CSgAni screen;
    ASSERT_TRUE(screen.Create());
    EXPECT_EQ(screen.Item(IDC_ANI_TYPE).IsWindowEnabled(), unit != 2);
    screen.DestroyWindow();
  }
}

// --- DTMF Setting ------------------------------------------------------------------------

TEST_F(DtmfScreens, DtmfSettingStoresTheListsAndAlwaysSetsModified) {
  RunCommand(ID_DTMF_SETTING, IDD_DTMF_SETTING, [](Window& w) {
    Type(w, IDC_DTMF_PAUSE_CODE, "*");
    Select(w, IDC_DTMF_PAUSE_TIME, 7);
    Select(w, IDC_DTMF_CALL_TIMES, 3);
    PressOk(w);
  });
  DtmfSetting s;
  DtmfData().LoadDtmfSetting(s, RadioImage);
  EXPECT_EQ(s.pauseCharacter, "*");
  EXPECT_EQ(s.pauseTime, 7);
  EXPECT_EQ(s.callTimes, 3);
  // No channel depends on these settings, so the view gets no call.
  EXPECT_EQ(view.calls, std::vector<std::string>{});

  DataModified = 0;
  // OK without an edit still sets the flag here, whereas the ANI dialog leaves it at 0 in the same
  // situation.
  RunCommand(ID_DTMF_SETTING, IDD_DTMF_SETTING, [](Window& w) { PressOk(w); });
  EXPECT_EQ(DataModified, 1);
}

TEST_F(DtmfScreens, DeletedPauseCharacterDisablesThePauseTime) {
  DtmfSetting s;
  DtmfData().LoadDtmfSetting(s, RadioImage);
  s.pauseCharacter = "#";
  DtmfData().StoreDtmfSetting(s, RadioImage);
  CSgDtmf screen;
  ASSERT_TRUE(screen.Create());
  EXPECT_TRUE(screen.Item(IDC_DTMF_PAUSE_TIME).IsWindowEnabled());
  screen.InputFocus(IDC_DTMF_PAUSE_CODE);
  screen.InputKey(VK_RETURN);
  // No Return follows the change: the list must go grey while the field is still being edited.
  screen.InputEditChanged(IDC_DTMF_PAUSE_CODE, "", 0, 0);
  EXPECT_FALSE(screen.Item(IDC_DTMF_PAUSE_TIME).IsWindowEnabled()) << "at once";
  screen.DestroyWindow();
}

TEST_F(DtmfScreens, ManualDiallingNeedsTheKeypad) {
  for (unsigned mic : {0u, 1u}) {
    // 0 leaves manual dialling available and 1 turns it off. The value goes into the image before
    // Create.
    fsetKeypadMic(RadioImage, mic);
    CSgDtmf screen;
    ASSERT_TRUE(screen.Create());
    EXPECT_EQ(screen.Item(IDC_DTMF_MANUAL_DIAL).IsWindowEnabled(), mic == 0u);
    screen.DestroyWindow();
  }
}

// --- DTMF Code ----------------------------------------------------------------------------

TEST_F(DtmfScreens, DtmfCodesTakeDtmfDigitsUpTo15) {
  RunCommand(ID_DTMF_CODE, IDD_DTMF_CODE, [](Window& w) {
    // 18 characters are typed and the first 15 fit: ten digits, A to D and the star. The closing
    // #12 is cut off.
    Type(w, IDC_DTMF_CODE_FIRST + 9, "0123456789abcd*#12");
    EXPECT_FALSE(w.IsEnded());
    w.InputFocus(IDC_DTMF_CODE_FIRST);
    // The e is refused as it is typed, so OK finds just the 7.
    w.InputText("7e");  // typed, not applied: OK takes it
    PressOk(w);
  });
  DtmfCodeList codes;
  DtmfData().LoadDtmfCodes(codes, RadioImage);
  EXPECT_EQ(codes.codes[9], "0123456789ABCD*");
  EXPECT_EQ(codes.codes[0], "7");
}

// --- Paging Code ---------------------------------------------------------------------------

class PagingCodes : public DtmfScreens {
 protected:
  // The buffer holds ten codes of four bytes each, followed by ten mode bytes from offset 40. Code
  // index 3 becomes 123 in bytes 12 to 14, byte 15 stays zero from the initialiser, and its mode
  // is byte 43. The tenth mode is 0 because its list has a single item.
  void SetUp() override {
    DtmfScreens::SetUp();
    PagingCodeBuffer b{};
    for (int i = 0; i < 10; ++i) {
      b[4 * i] = '1', b[4 * i + 1] = '2', b[4 * i + 2] = static_cast<char>('0' + i);
      b[40 + i] = i < 9 ? 1 : 0;
    }
    DtmfData().StorePagingCodes(b, RadioImage);
  }
};

// Emptying code 4 takes Page 4 from every channel and from no other.
TEST_F(PagingCodes, EmptiedCodeIsTakenFromItsChannels) {
  // Signal numbers count from 1 and codes from 0, so number 4 belongs to code index 3. Channel 1
  // uses Page 5 and must come through untouched.
  const int last = used() - 1;
  TheChannelTable->records[0].signalType = 3, TheChannelTable->records[0].signalNumber = 4;
  TheChannelTable->records[last].signalType = 3, TheChannelTable->records[last].signalNumber = 4;
  TheChannelTable->records[1].signalType = 3, TheChannelTable->records[1].signalNumber = 5;
  StoreModelToImage();
  LoadModelFromImage();
  RunCommand(ID_PAGING_CODE, IDD_PAGING_CODE, [](Window& w) {
    Empty(w, IDC_PAGE_CODE_FIRST + 3);
    EXPECT_FALSE(w.Item(IDC_PAGE_MODE_FIRST + 3).IsWindowEnabled());
    EXPECT_EQ(w.Item(IDC_PAGE_MODE_FIRST + 3).GetCurSel(), 0);
    // A short code is filled up with zeros to three digits: 7 is stored as 700.
    Type(w, IDC_PAGE_CODE_FIRST + 5, "7");
    PressOk(w);
  });
  for (int j : {0, last}) EXPECT_EQ(TheChannelTable->records[j].signalType, 0) << j;
  EXPECT_EQ(TheChannelTable->records[1].signalType, 3);
  EXPECT_EQ(TheChannelTable->records[1].signalNumber, 5);
  PagingCodeBuffer b{};
  DtmfData().LoadPagingCodes(b, RadioImage);
  // An emptied code is stored with a zero first byte.
  EXPECT_EQ(b[4 * 3], '\0');
  EXPECT_EQ(std::string(&b[4 * 5], 3), "700");
  EXPECT_EQ(view.calls, std::vector<std::string>{"RefreshAll"});
}

TEST_F(PagingCodes, ListsFollowTheirCodes) {
  CSgPageCode screen;
  ASSERT_TRUE(screen.Create());
  EXPECT_EQ(screen.Item(IDC_PAGE_MODE_FIRST).GetCount(), 2);
  EXPECT_EQ(screen.Item(IDC_PAGE_MODE_FIRST + 9).GetCount(), 1) << "the tenth: ENC Only";
  EXPECT_EQ(screen.Item(IDC_PAGE_MODE_FIRST).GetCurSel(), 1);
  screen.InputFocus(IDC_PAGE_CODE_FIRST + 2);
  screen.InputKey(VK_RETURN);
  screen.InputEditChanged(IDC_PAGE_CODE_FIRST + 2, "", 0, 0);
  EXPECT_FALSE(screen.Item(IDC_PAGE_MODE_FIRST + 2).IsWindowEnabled());
  EXPECT_EQ(screen.Item(IDC_PAGE_MODE_FIRST + 2).GetCurSel(), 0);
  // One accepted digit is enough to bring the mode list back, again without Return.
  screen.InputText("d");
  EXPECT_TRUE(screen.Item(IDC_PAGE_MODE_FIRST + 2).IsWindowEnabled());
  screen.DestroyWindow();
}

TEST_F(PagingCodes, CancelKeepsImageAndChannels) {
  TheChannelTable->records[0].signalType = 3, TheChannelTable->records[0].signalNumber = 1;
  StoreModelToImage();
  const auto before = Image();
  RunCommand(ID_PAGING_CODE, IDD_PAGING_CODE, [](Window& w) {
    // The code is emptied and applied inside the dialog, yet channel 0, which uses Page 1, must
    // keep its signalling after Cancel. The channel is checked in the model because a change there
    // would not show in the image.
    Empty(w, IDC_PAGE_CODE_FIRST);
    PressCancel(w);
  });
  EXPECT_EQ(ChangedOffsets(Image(), before), std::vector<int>{});
  EXPECT_EQ(TheChannelTable->records[0].signalType, 3);
}
}  // namespace
