/*
 * Checks the small chooser dialogs of the channel page without a real screen. A test fills a
 * dialog's public fields, creates it, drives it with simulated input and reads the answer from the
 * same field. The fields have to be set before Create, since title and opening selection are
 * checked straight after it. Rows that depend on radio data are prepared by storing codes or tones
 * in the image first. The visibility, list and colour choices also run through an open view, with
 * the host or a handler answering for the user.
 */
#include <array>

#include "ScreenGlobalsGuard.h"
#include "ViewTestEnv.h"
#include "channel/CCellPickDlg.h"
#include "channel/CListSelect.h"
#include "channel/CTonePickDlg.h"
#include "channel/CVisibleDlg.h"
#include "channel/ChooseLineColor.h"
#include "model/DtmfAccessors.h"
#include "model/DtmfData.h"
#include "model/NonStdCtcss.h"
#include "model/SignalPickers.h"
#include "model/ToneEncodes.h"
#include "platform/IniFile.h"

namespace {
// The rows come out in list order, so an index into the result is the same position that GetCurSel
// and InputSelect use.
std::vector<std::string> ListOf(Window& w, int id) {
  std::vector<std::string> out;
  for (int i = 0; i < w.Item(id).GetCount(); ++i) out.push_back(w.Item(id).GetLBText(i));
  return out;
}

using PickerTest = ViewTest;

TEST_F(PickerTest, PageListShowsDefinedCodesAndZeroMeansTen) {
  // A code takes four bytes, so these lines define the codes at index 1 and 9. They are listed by
  // number, index 1 as "2" and index 9 as "0". With "OFF" in front, value 10 therefore opens at
  // position 2, and choosing that row must give 10 again, not 0.
  PagingCodeBuffer codes{};
  codes[4 * 1] = '1';
  codes[4 * 9] = '5';
  DtmfData().StorePagingCodes(codes, env.image.data());
  CCellPickDlg dlg;
  dlg.kind = kColSignalNumber;
  dlg.signallingType = 3;
  dlg.value = 10;
  ASSERT_TRUE(dlg.Create());
  EXPECT_EQ(dlg.GetWindowText(), "Page Code");
  EXPECT_EQ(ListOf(dlg, CCellPickDlg::kListId), (std::vector<std::string>{"OFF", "2", "0"}));
  EXPECT_EQ(dlg.Item(CCellPickDlg::kListId).GetCurSel(), 2);
  dlg.InputSelect(CCellPickDlg::kListId, 2);
  dlg.InputClick(IDOK);
  EXPECT_EQ(dlg.value, 10);
}

struct ListCase {
  const char* name;
  int kind;
  int type;
  int value;
  const char* caption;
  int shown;   // the position selected at opening
  int choose;  // the position chosen
  int result;
};

class CellPickTest : public PickerTest, public ::testing::WithParamInterface<ListCase> {};

// A double click on a row has to do the work of select plus OK: it ends the dialog and stores the
// value of the chosen row.
TEST_P(CellPickTest, MapsValueAndPosition) {
  const ListCase& k = GetParam();
  CCellPickDlg dlg;
  dlg.kind = k.kind;
  dlg.signallingType = k.type;
  dlg.value = k.value;
  ASSERT_TRUE(dlg.Create());
  EXPECT_EQ(dlg.GetWindowText(), k.caption);
  EXPECT_EQ(dlg.Item(CCellPickDlg::kListId).GetCurSel(), k.shown);
  dlg.InputSelect(CCellPickDlg::kListId, k.choose);
  dlg.InputDoubleClick(CCellPickDlg::kListId);
  EXPECT_TRUE(dlg.IsEnded());
  EXPECT_EQ(dlg.value, k.result);
}

// The kinds map positions differently. Squelch position 7 gives 7 but position 8 gives 9. MDC1200
// values are the position plus one, so 3 opens at 2 and position 9 gives 10. The 2Tone code, scan
// mode and paging group use the position itself.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CellPickTest,
    ::testing::Values(ListCase{"SquelchMinusOne", kColSquelch, 0, 9, "Squelch Level", 8, 8, 9},
                      ListCase{"SquelchPlusSeven", kColSquelch, 0, 9, "Squelch Level", 8, 7, 7},
                      ListCase{"Mdc", kColSignalNumber, 4, 3, "MDC1200", 2, 9, 10},
                      ListCase{"TwoToneCode", kColSignalNumber, 2, 4, "2Tone Code", 4, 16, 16},
                      ListCase{"ScanMode", kColScan, 0, 2, "Scan Mode", 2, 3, 3},
                      ListCase{"PagingGroup", CCellPickDlg::kP25PagingGroup, 0, 16,
                               "P25 Paging Group", 16, 16, 16}),
    [](const auto& tp) { return tp.param.name; });

class HandheldPickerTest : public ViewTest {
 protected:
  HandheldPickerTest() : ViewTest(2, 1) {}
};

// User tones follow the 50 rows of fixed tones, and a value counts the empty tone although the
// list leaves it out. Tone index 2 is value 52 but sits at position 51, because index 1 has no
// row; position 52 then stands for index 3, value 53. The list has 50 + 3 = 53 rows.
TEST_F(HandheldPickerTest, UserCtcssTonesSkipTheEmptyOne) {
  NonStdCtcss user;
  user.tones[0] = "100.5";
  user.tones[1] = "  0.0";
  user.tones[2] = "120.5";
  user.tones[3] = "130.5";
  user.StoreToImage(env.image.data());
  CTonePickDlg dlg;
  dlg.kind = CTonePickDlg::kCtcss;
  dlg.value = 52;
  ASSERT_TRUE(dlg.Create());
  EXPECT_EQ(dlg.GetWindowText(), "CTCSS Frequency");
  ASSERT_EQ(dlg.Items().size(), 53u);
  EXPECT_EQ(dlg.Item(CTonePickDlg::kListId).GetCurSel(), 51);
  dlg.InputSelect(CTonePickDlg::kListId, 52);
  dlg.InputClick(IDOK);
  EXPECT_EQ(dlg.value, 53);
}

// A value is looked up among the rows: 0x29E is found at position 0. 0x293 has no row, so nothing
// is selected, and OK without a selection gives -1 instead of keeping the old value.
TEST_F(PickerTest, NacRowsFollowTheTable) {
  CTonePickDlg dlg;
  dlg.kind = CTonePickDlg::kNac;
  dlg.value = 0x29E;
  ASSERT_TRUE(dlg.Create());
  EXPECT_EQ(dlg.Item(CTonePickDlg::kListId).GetCurSel(), 0);
  EXPECT_TRUE(dlg.Item(CTonePickDlg::kHeadingFirst).IsWindowVisible());
  CTonePickDlg none;
  none.kind = CTonePickDlg::kNac;
  none.value = 0x293;
  ASSERT_TRUE(none.Create());
  EXPECT_EQ(none.Item(CTonePickDlg::kListId).GetCurSel(), -1);
  none.InputClick(IDOK);
  EXPECT_EQ(none.value, -1);
}

// The key must be reported as handled, yet neither move the selection nor close the dialog.
TEST_F(PickerTest, SpaceInTheTonePickerDoesNothing) {
  CTonePickDlg dlg;
  dlg.kind = CTonePickDlg::kDcs;
  dlg.value = 3;
  ASSERT_TRUE(dlg.Create());
  dlg.GotoDlgCtrl(CTonePickDlg::kListId);
  EXPECT_TRUE(dlg.InputKey(VK_SPACE));
  EXPECT_EQ(dlg.Item(CTonePickDlg::kListId).GetCurSel(), 3);
  EXPECT_FALSE(dlg.IsEnded());
}

// The help context is 300 plus the kind, so one dialog class reaches a different topic for each
// kind it shows.
TEST_F(PickerTest, F1OpensHelpAtTheKind) {
  CCellPickDlg dlg;
  dlg.kind = kColScan;
  ASSERT_TRUE(dlg.Create());
  dlg.InputHelp(CCellPickDlg::kListId);
  ASSERT_EQ(host.HelpContexts().size(), 1u);
  EXPECT_EQ(host.HelpContexts()[0], 300u + kColScan);
}

// --- Visible dialog -------------------------------------------------------------

struct BoxCase {
  const char* name;
  int productType;
  int unit;
  int developer;
  int aniType;
  std::vector<int> disabled;  // boxes
};

// Not built on ViewTest, because the product type changes from case to case and no view is needed;
// the test body sets up its own host, image and options.
class VisibleBoxesTest : public ::testing::TestWithParam<BoxCase> {};

TEST_P(VisibleBoxesTest, EnablesByKindUnitAndMode) {
  const BoxCase& k = GetParam();
  HeadlessHost host;
  ChannelEnv env(k.productType);
  ScreenGlobalsGuard globals;
  OptionState options;
  options.unitCode = static_cast<std::uint8_t>(k.unit);
  TheOptionState = &options;
  DeveloperMode = k.developer;
  // The ANI type is read from the image, so it has to be written before the dialog is created.
  fsetAniType(env.image.data(), static_cast<unsigned>(k.aniType));
  CVisibleDlg dlg;
  ASSERT_TRUE(dlg.Create());
  for (int i = 0; i < CVisibleDlg::kBoxes; ++i) {
    const bool off = std::find(k.disabled.begin(), k.disabled.end(), i) != k.disabled.end();
    EXPECT_EQ(dlg.FindControl(CVisibleDlg::kFirstBox + i)->enabled, !off) << "box " << i;
  }
  EXPECT_FALSE(dlg.Item(CVisibleDlg::kEncryptionBox).IsWindowVisible());
}

// Compared with MobileOtherUnit, which disables box 5 alone, unit 1 adds box 23, leaving developer
// mode adds box 19, and ANI type 1 adds box 10. The handheld disables 19 and 20 and leaves 5 and
// 23 usable.
INSTANTIATE_TEST_SUITE_P(Radios, VisibleBoxesTest,
                         ::testing::Values(BoxCase{"MobileZcu12", 0, 1, 1, 0, {5, 23}},
                                           BoxCase{"MobileOtherUnit", 0, 2, 1, 0, {5}},
                                           BoxCase{"HandheldZcu12", 2, 1, 1, 0, {19, 20}},
                                           BoxCase{"NotDeveloper", 0, 2, 0, 0, {5, 19}},
                                           BoxCase{"AniMdc1200", 0, 2, 1, 1, {5, 10}}),
                         [](const auto& tp) { return tp.param.name; });

// Enter on a box toggles it instead of pressing the default button, so the dialog must still be
// open afterwards. OK then has to reach both the visibility flags and the grid, where a hidden
// column gets width 0.
TEST_F(PickerTest, VisibleDialogOkStoresEnterTogglesCancelKeeps) {
  Open();
  host.ExpectModal(CVisibleDlg::kTemplateId, [](Window& w) {
    EXPECT_EQ(w.IsDlgButtonChecked(CVisibleDlg::kFirstBox + 7), 1);
    w.GotoDlgCtrl(CVisibleDlg::kFirstBox + 7);  // Scan
    w.InputKey(VK_RETURN);
    EXPECT_FALSE(w.IsEnded());
    EXPECT_EQ(w.IsDlgButtonChecked(CVisibleDlg::kFirstBox + 7), 0);
    w.InputClick(CVisibleDlg::kFirstBox + 23);  // Talk Around
    w.InputClick(IDOK);
  });
  view->SendMessage(WM_COMMAND, MAKEWPARAM(CKM31View::kVisibleCommand, 0));
  EXPECT_EQ(ItemVisible[kItemScan], 0);
  EXPECT_EQ(ItemVisible[kItemTalkAround], 0);
  EXPECT_EQ(Grid().GetColWidth(kColScan), 0);
  EXPECT_EQ(Grid().GetColWidth(kColTalkAround), 0);

  // The second run changes the Scan box again but cancels, so the flag stored by the first run has
  // to stay 0.
  host.ExpectModal(CVisibleDlg::kTemplateId, [](Window& w) {
    w.InputClick(CVisibleDlg::kFirstBox + 7);
    w.InputClick(IDCANCEL);
  });
  view->OnVisibleDialog();
  EXPECT_EQ(ItemVisible[kItemScan], 0);
}

// --- List selection -------------------------------------------------------------

TEST_F(PickerTest, EncodeListWithOnlyTheFirstEntry) {
  // After the defaults a single entry is listed. EntryNumber counts from zero while the title
  // counts from one, so 4 appears as "No= 5".
  ToneEncodes encodes;
  encodes.SetDefaults2Tone();
  encodes.StoreToImage(env.image.data());
  CListSelect dlg;
  dlg.Mode = 0;
  dlg.Column = 8;
  dlg.Selection = 0;
  dlg.EntryNumber = 4;
  ASSERT_TRUE(dlg.Create());
  EXPECT_EQ(dlg.GetWindowText(), "Encode Tone No.(No= 5)");
  EXPECT_EQ(ListOf(dlg, CListSelect::kListId), (std::vector<std::string>{"  1 "}));
  dlg.InputClick(IDOK);
  EXPECT_EQ(dlg.Selection, 0);
}

// Three fixed rows come before the encode entries, and entries without a code are left out. Entry
// index 11 gets a code, so it is shown at position 4, but the result is 3 + 11 = 14. Values 0 to 2
// are the fixed rows and equal their positions.
TEST_F(PickerTest, TranspondListReturnsTheListIndex) {
  ToneEncodes encodes;
  encodes.SetDefaults2Tone();
  encodes.entries[11].code[0] = '1';
  encodes.entries[11].code[1] = '2';
  encodes.StoreToImage(env.image.data());
  CListSelect dlg;
  dlg.Mode = 1;
  dlg.Column = 3;
  dlg.Selection = 0;
  ASSERT_TRUE(dlg.Create());
  EXPECT_EQ(dlg.GetWindowText(), "Transpond ENC Code No(No= 1)");
  EXPECT_EQ(ListOf(dlg, CListSelect::kListId),
            (std::vector<std::string>{"Disable", "System ID", "Caller ID", "ENC-1 ", "ENC-12"}));
  EXPECT_EQ(dlg.Item(CListSelect::kListId).GetCurSel(), 0);
  dlg.InputSelect(CListSelect::kListId, 4);
  dlg.InputClick(IDOK);
  EXPECT_EQ(dlg.Selection, 14);
  CListSelect caller;
  caller.Mode = 1;
  caller.Column = 3;
  caller.Selection = 2;
  ASSERT_TRUE(caller.Create());
  EXPECT_EQ(caller.Item(CListSelect::kListId).GetCurSel(), 2);
  caller.InputClick(IDOK);
  EXPECT_EQ(caller.Selection, 2);
}

TEST_F(PickerTest, ToneTablesOfTheTwoToneFamily) {
  options.signallingFamily = 1;
  CListSelect dlg;
  dlg.Mode = 0;
  dlg.Column = 5;
  // 13 lies beyond the two rows; the dialog opens on the second one, and OK gives back its
  // position, 1.
  dlg.Selection = 13;
  ASSERT_TRUE(dlg.Create());
  EXPECT_EQ(ListOf(dlg, CListSelect::kListId), (std::vector<std::string>{"Tone#1", "Tone#2"}));
  EXPECT_EQ(dlg.Item(CListSelect::kListId).GetCurSel(), 1);
  dlg.InputClick(IDOK);
  EXPECT_EQ(dlg.Selection, 1);
}

// The models ask for a list choice through a chooser that exists while the view does. The answer
// is written into the request; once the view is destroyed the call must fail with a beep and open
// no dialog.
TEST_F(PickerTest, SignallingModelsGetTheListSelectionWhileTheViewLives) {
  Open();
  host.ExpectModal(CListSelect::kTemplateId, [](Window& w) {
    EXPECT_EQ(w.GetWindowText(), "Monitor SW(No= 3)");
    w.InputSelect(CListSelect::kListId, 2);
    w.InputClick(IDOK);
  });
  ListSelectRequest request{0, 1, 0, 2};
  EXPECT_TRUE(RunListSelect(request));
  EXPECT_EQ(request.selection, 2);
  view.reset();
  EXPECT_FALSE(RunListSelect(request));  // no chooser: a beep
  EXPECT_EQ(host.Beeps().size(), 1u);
}

// --- Line colour -------------------------------------------------------------

TEST_F(PickerTest, LineColourRepaintsTheCurrentRow) {
  LineColor = 0xFFFFFF;
  Open();
  COLORREF offered = 0;
  // The handler receives the current colour, overwrites it and returns true to accept.
  SetColorDialogHandler([&](Window*, COLORREF& c, COLORREF*) {
    offered = c;
    c = 0x123456;
    return true;
  });
  view->SendMessage(WM_COMMAND, MAKEWPARAM(CKM31View::kLineColorCommand, 0));
  // The handler refers to a local of this test, so it must be removed before the test ends. The
  // last check also relies on there being no handler.
  SetColorDialogHandler(nullptr);
  EXPECT_EQ(offered, 0xFFFFFFu);
  EXPECT_EQ(LineColor, 0x123456u);
  EXPECT_EQ(Grid().CellAt(Grid().GetRow(), kColRxFreq).backColor, 0x123456u);
  COLORREF out = 7;
  EXPECT_EQ(ChooseLineColor(nullptr, out, 1, 1, nullptr), 0);  // no dialog: nothing chosen
  EXPECT_EQ(out, 7u);
}
}  // namespace
