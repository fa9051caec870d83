/*
 * Checks what the channel view draws from the channel table and the visibility settings, and how
 * its lists, commands and status lines respond. Most tests change records or global settings, open
 * the view or call RefreshAll, and then read widths, texts, colours and pictures from the grid.
 * Plain assignments to those globals reach the screen only at the next refresh, so the order of
 * setting and repainting matters. Grid rows 0 and 1 are headers, and the channels of the current
 * group start at row 2.
 */
#include "ViewTestEnv.h"
#include "menus/128_mainframe.h"
#include "serial/ComPortList.h"

namespace {
// Compares the grid with the table for the current group only, so callers switch groups between
// calls. A failed ASSERT leaves this helper but not the test that called it.
void ExpectModelTexts(CKM31View& view, ChannelTable& table) {
  CKmwinGrid& grid = view.Grid();
  ASSERT_EQ(grid.GetRows(), table.groupCounts[table.currentGroup] + 2);
  for (long r = 2; r < grid.GetRows(); ++r) {
    const int j = view.ChannelOfRow(r);
    for (int c = 0; c < kChannelColumns; ++c) {
      // A hidden column may hold blanks or leftover text instead of the model's, so only columns
      // with a width are compared.
      if (grid.GetColWidth(c) == 0 || ChannelColumnAt(c).kind == CellKind::Blank) continue;
      std::string expected;
      ASSERT_TRUE(table.GetGridText(j, c, expected)) << "column " << c;
      // On a programmed channel a grey check cell does not apply and is drawn as a dash even if
      // the record holds 1. Unprogrammed rows are grey as well but keep the model's text, hence
      // the IsUsed test.
      if (IsCheckColumn(c) && table.IsUsed(j) && grid.CellAt(r, c).foreColor == CKmwinGrid::kGrey)
        expected = "-";
      EXPECT_EQ(grid.GetTextMatrix(r, c), expected) << "row " << r << " column " << c;
    }
  }
}

// Every shown column of every row of every group shows the channel model's
// text; a check cell that does not apply to a programmed channel is drawn
// unticked.
class ModelTextTest : public ViewTest, public ::testing::WithParamInterface<int> {
 protected:
  // The first argument selects the product type; the second is 1 here and 0 in the fixture for
  // sets without an LCD.
  ModelTextTest() : ViewTest(GetParam(), 1) {}
};

TEST_P(ModelTextTest, EveryShownCellShowsTheModelText) {
  Open();
  for (int g : {0, 1, 3}) {
    // The list leaves out groups without channels. Group index 2 is empty, so index 3 sits at list
    // position 2.
    view->InputSelect(CKM31View::kGroupListId, g == 3 ? 2 : g);
    ASSERT_EQ(Table().currentGroup, g);
    ExpectModelTexts(*view, Table());
  }
  // Repeats the comparison, still on the last group, after the ID format changes, so cells painted
  // in the old format would fail.
  Table().idDisplayFormat = 1;
  view->RefreshAll();
  ExpectModelTexts(*view, Table());
}

// The parameter is the product type: 0 is a mobile set, 2 and 3 are handhelds.
INSTANTIATE_TEST_SUITE_P(Radios, ModelTextTest, ::testing::Values(0, 2, 3), [](const auto& tp) {
  return tp.param == 0 ? "Mobile" : "Handheld" + std::to_string(tp.param);
});

struct CellCase {
  const char* name;
  int channel;
  int column;
  // Null when the starting record already gives the wanted text.
  std::function<void(ChannelData&)> set;
  const char* text;
};

class CellTextTest : public ViewTest, public ::testing::WithParamInterface<CellCase> {};

TEST_P(CellTextTest, ShowsTheText) {
  const CellCase& k = GetParam();
  // Applied before Open, so the first painting has to show the value without a refresh.
  if (k.set) k.set(Table().records[k.channel]);
  Open();
  EXPECT_EQ(Grid().GetTextMatrix(view->RowOfChannel(k.channel), k.column), k.text);
}

// Pairs stored values with their texts. Tones are table positions, so CTCSS 0 reads C-67.0 and DCS
// 0 reads D-023, while CTCSS position 51 has no text on a mobile set. Squelch 8 is zero and higher
// levels count down, so 11 reads -3. Page 10 is shown as its dialling digit 0, and a channel
// number is padded to three characters.
INSTANTIATE_TEST_SUITE_P(
    Columns, CellTextTest,
    ::testing::Values(
        CellCase{"ChannelNumber", 9, kColChn, nullptr, " 10"},
        CellCase{"Priority", 2, kColPri, nullptr, "P"},
        CellCase{"NotPriority", 1, kColPri, nullptr, "-"},
        CellCase{"Tag", 0, kColTag, nullptr,
                 "\xA0"
                 "CH-1        \xA0"},
        CellCase{"TransmitInhibited", 3, kColTxFreq, nullptr, "---.-----"},
        CellCase{"Receive", 0, kColRxFreq, nullptr, "146.00000"},
        CellCase{"Ctcss", 1, kColDecTone,
                 [](ChannelData& c) {
                   c.rxToneKind = 1;
                   c.rxCtcss = 0;
                 },
                 "C-67.0"},
        CellCase{"Dcs", 1, kColEncTone,
                 [](ChannelData& c) {
                   c.txToneKind = 2;
                   c.txDcs = 0;
                 },
                 "D-023"},
        CellCase{"NoTone", 1, kColDecTone, [](ChannelData& c) { c.rxToneKind = 0; }, "-----"},
        CellCase{"MobileUserCtcssIsEmpty", 1, kColDecTone,
                 [](ChannelData& c) {
                   c.rxToneKind = 1;
                   c.rxCtcss = 51;
                 },
                 ""},
        CellCase{"SquelchMinus", 1, kColSquelch, [](ChannelData& c) { c.squelchLevel = 11; }, "-3"},
        CellCase{"SquelchZero", 1, kColSquelch, [](ChannelData& c) { c.squelchLevel = 8; }, " 0"},
        CellCase{"PageTenShowsZero", 1, kColSignalNumber,
                 [](ChannelData& c) {
                   c.signalType = 3;
                   c.signalNumber = 10;
                 },
                 "0"},
        CellCase{"NoSignalNumber", 1, kColSignalNumber, [](ChannelData& c) { c.signalNumber = 0; },
                 "-"},
        CellCase{"NacHex", 0, kColRxNac,
                 [](ChannelData& c) {
                   c.p25RxMode = 1;
                   c.rxNac = 0x29E;
                 },
                 "29E"},
        CellCase{"ToneTableWithoutTones", 1, kColToneTable,
                 [](ChannelData& c) { c.rxToneKind = c.txToneKind = 0; }, "-"},
        CellCase{"ScanBoth", 1, kColScan, [](ChannelData& c) { c.flags = 0x31; }, "B"}),
    [](const auto& tp) { return tp.param.name; });

TEST_F(ViewTest, GroupWithOneChannelHasThreeRows) {
  Table().SetGroup(3);
  Open();
  // Two header rows and one channel. The groups before it end at channel 28, so its only channel
  // is number 29.
  EXPECT_EQ(Grid().GetRows(), 3);
  EXPECT_EQ(Grid().GetTextMatrix(2, kColChn), " 29");
}

TEST_F(ViewTest, HeaderLinesAndAnUnprogrammedRowInGrey) {
  Open();
  EXPECT_EQ(Grid().GetTextMatrix(0, kColRxFreq), "Frequency");
  EXPECT_EQ(Grid().GetTextMatrix(1, kColRxFreq), "Receive");
  EXPECT_EQ(Grid().GetTextMatrix(1, kColChn), "Chn");
  EXPECT_EQ(Grid().GetFixedRows(), 2);
  const long r = view->RowOfChannel(5);
  EXPECT_EQ(Grid().CellAt(r, kColRxFreq).foreColor, CKmwinGrid::kGrey);
  // The row above is programmed and keeps the normal text colour, which shows that the grey is
  // confined to its own row.
  EXPECT_EQ(Grid().CellAt(r - 1, kColRxFreq).foreColor, Grid().TextColor());
}

// Each column group hidden hides exactly its columns; the data stays.
struct GroupCase {
  const char* name;
  int group;
  std::vector<int> columns;
  // A net figure: showing P25 brings in 11 columns but takes away 2, so the total grows by 9.
  int moreShown;  // columns gained when the group is shown again
};

class HiddenGroupTest : public ViewTest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(HiddenGroupTest, HidesItsColumns) {
  // Set before Open, so the first layout already has to leave the columns out.
  ItemVisible[GetParam().group] = 0;
  Open();
  for (int c : GetParam().columns) {
    EXPECT_EQ(Grid().GetColWidth(c), 0) << c;
    EXPECT_EQ(Grid().GetTextMatrix(1, c), " ") << c;
  }
  // The channel number column belongs to no hidden group and must keep its full width.
  EXPECT_EQ(Grid().GetColWidth(kColChn), ChannelColumnAt(kColChn).width);
  int shown = 0;
  for (int c = 0; c < kChannelColumns; ++c) shown += Grid().GetColWidth(c) != 0;
  // Shows the group again and counts visible columns before and after, which would also reveal a
  // column outside the list that changed with it.
  ItemVisible[GetParam().group] = 1;
  view->RefreshAll();
  int shownAfter = 0;
  for (int c = 0; c < kChannelColumns; ++c) shownAfter += Grid().GetColWidth(c) != 0;
  EXPECT_EQ(shownAfter - shown, GetParam().moreShown);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, HiddenGroupTest,
    ::testing::Values(
        GroupCase{"Frequency", kItemFrequency, {kColRxFreq, kColTxFreq}, 2},
        GroupCase{"SubAudio", kItemSubAudio, {kColDecTone, kColEncTone}, 2},
        GroupCase{"Scan", kItemScan, {kColScan}, 1},
        GroupCase{"Signalling", kItemSignalling, {kColSignalType, kColSignalNumber}, 2},
        GroupCase{"P25",
                  kItemP25,
                  {kColP25RxMode, kColRxNac, kColP25Squelch, kColP25Monitor, kColP25TxMode,
                   kColTxNac, kColTgid, kColP25Paging, kColOtar, kColSln, kColEncType},
                  9}),  // showing P25 hides LCHK and Emp
    [](const auto& tp) { return tp.param.name; });

TEST_F(ViewTest, HiddenTextColumnsKeepOnlyTheirFrequencyTexts) {
  ItemVisible[kItemFrequency] = 0;
  ItemVisible[kItemLockOut] = 0;
  Open();
  const long r = view->RowOfChannel(0);
  // A hidden frequency column keeps its text and only changes to the hidden colour, whereas the
  // lockout text is removed.
  EXPECT_EQ(Grid().GetTextMatrix(r, kColRxFreq), "146.00000");
  EXPECT_EQ(Grid().GetTextMatrix(r, kColLockOut), "");
  EXPECT_EQ(Grid().CellAt(r, kColLockOut).foreColor, Grid().HiddenColor());
  EXPECT_EQ(Grid().CellAt(r, kColRxFreq).foreColor, Grid().HiddenColor());
  ItemVisible[kItemCompander] = 0;
  // Ticked on purpose: a set value in a hidden check column must still give a blank text and no
  // picture.
  Table().records[0].compander = 1;
  view->RefreshAll();
  EXPECT_EQ(Grid().GetTextMatrix(r, kColCompander), " ");
  EXPECT_EQ(Grid().CellAt(r, kColCompander).picture, 0);
  EXPECT_EQ(Grid().CellAt(r, kColCompander).foreColor, Grid().HiddenColor());
}

TEST_F(ViewTest, MobileHidesAutoScanAndItsPictures) {
  Open();
  EXPECT_EQ(Grid().GetColWidth(kColAutoScan), 0);
  // A width of 0 is not enough; the cells themselves must carry no picture either.
  for (long r = 2; r < Grid().GetRows(); ++r) EXPECT_EQ(Grid().CellAt(r, kColAutoScan).picture, 0);
  EXPECT_NE(Grid().GetColWidth(kColExtMic), 0);  // developer mode on a mobile set
}

TEST_F(ViewTest, P25GroupHidesLchkAndEmphasis) {
  Open();
  // The test rests on P25 being shown at the start, since that is what pushes the other two
  // columns out.
  EXPECT_EQ(ItemVisible[kItemP25], 1);
  EXPECT_EQ(Grid().GetColWidth(kColLchk), 0);
  EXPECT_EQ(Grid().GetColWidth(kColEmphasis), 0);
  for (long r = 2; r < Grid().GetRows(); ++r) EXPECT_EQ(Grid().CellAt(r, kColLchk).picture, 0);
  ItemVisible[kItemP25] = 0;
  view->RefreshAll();
  EXPECT_NE(Grid().GetColWidth(kColLchk), 0);
  EXPECT_EQ(Grid().GetColWidth(kColRxNac), 0);
}

TEST_F(ViewTest, CheckCellsShowDarkLightOrNoPicture) {
  Table().records[0].compander = 1;
  Table().records[1].compander = 0;
  Open();
  EXPECT_EQ(Grid().CellAt(view->RowOfChannel(0), kColCompander).picture, CKmwinGrid::kDarkCheck);
  EXPECT_EQ(Grid().GetTextMatrix(view->RowOfChannel(0), kColCompander), " ");
  EXPECT_EQ(Grid().CellAt(view->RowOfChannel(1), kColCompander).picture, 0);
  EXPECT_EQ(Grid().GetTextMatrix(view->RowOfChannel(1), kColCompander), "-");
  Table().records[1].compander = 1;
  // With flags at 0 the channel counts as unprogrammed, so the same ticked value is drawn with the
  // light picture instead of the dark one.
  Table().records[1].flags = 0;
  view->RefreshAll();
  EXPECT_EQ(Grid().CellAt(view->RowOfChannel(1), kColCompander).picture, CKmwinGrid::kLightCheck);
}

class LcdlessViewTest : public ViewTest {
 protected:
  LcdlessViewTest() : ViewTest(0, 0) {}
};

TEST_F(LcdlessViewTest, HidesTagToneTableAndAniMonitorAndClearsTheirGroups) {
  Open();
  EXPECT_EQ(Grid().GetColWidth(kColTag), 0);
  EXPECT_EQ(Grid().GetColWidth(kColToneTable), 0);
  EXPECT_EQ(Grid().GetColWidth(kColAniMonitor), 0);
  // Opening the view writes to these global settings; the columns are not merely drawn with no
  // width.
  EXPECT_EQ(ItemVisible[kItemToneTable], 0);
  EXPECT_EQ(ItemVisible[kItemAniMonitor], 0);
}

TEST_F(ViewTest, FixedColumnsFreezeAndMoveTheCursor) {
  Open();
  // The number of columns is carried in the command id as an offset from the first one. For 2, the
  // setting becomes 2, the grid gets one fixed column and the cursor moves to column 2.
  view->OnFixedColumns(CKM31View::kFixedColumnsFirst + 2);
  EXPECT_EQ(FixedColumns, 2);
  EXPECT_EQ(Grid().GetFixedCols(), 1);
  EXPECT_EQ(Grid().GetCol(), 2);
  view->RefreshAll();
  // A full refresh puts the cursor back in the first column.
  EXPECT_EQ(Grid().GetCol(), 0);
}

TEST_F(ViewTest, CurrentRowTakesTheLineColour) {
  // Must be set before the row change, because the colour is applied as the cursor enters the row.
  LineColor = 0x00FFCC;
  Open();
  const long r = view->RowOfChannel(2);
  Grid().SetRow(r);
  EXPECT_EQ(Grid().CellAt(r, kColRxFreq).backColor, 0x00FFCCu);
  // Grid row 2 is channel index 0, which is not current and stays white.
  EXPECT_EQ(Grid().CellAt(2, kColRxFreq).backColor, 0xFFFFFFu);
  // Moving the grid cursor also moves the table's current channel, here to index 2.
  EXPECT_EQ(Table().currentChannelIndex, 2);
}

TEST_F(ViewTest, GroupListOffersGroupsWithChannels) {
  Open();
  Control& list = view->Item(CKM31View::kGroupListId);
  // Only groups that hold channels are listed, so the third entry is Group 4, and choosing
  // position 2 must set group index 3.
  ASSERT_EQ(list.GetCount(), 3);
  EXPECT_EQ(list.GetLBText(2), "Group 4");
  view->InputSelect(CKM31View::kGroupListId, 2);
  EXPECT_EQ(Table().currentGroup, 3);
  EXPECT_EQ(Grid().GetRows(), 3);
  EXPECT_EQ(list.GetCurSel(), 2);
  EXPECT_EQ(view->GetDlgItemText(CKM31View::kGroupLineId).substr(0, 6), " TAG [");
}

TEST_F(ViewTest, F2GoesToTheNextGroup) {
  Open();
  view->InputKey(VK_F2);
  EXPECT_EQ(Table().currentGroup, 1);
  // Group 2 begins at channel 17, so its first data row proves the grid was refilled and not just
  // the index changed.
  EXPECT_EQ(Grid().GetTextMatrix(2, kColChn), " 17");
}

TEST_F(ViewTest, PrintCommandsStayDisabled) {
  Open();
  for (int id : {CKM31View::kFilePrint, CKM31View::kFilePrintPreview}) {
    CmdUI cmd;
    cmd.id = id;
    // The update handler is what switches the command off, so its answer is read back from the
    // same object.
    view->OnUpdateCmdUI(cmd);
    EXPECT_FALSE(cmd.enabled);
  }
}
}  // namespace

namespace {
TEST_F(ViewTest, GridHasTheFocusWhenTheViewOpens) {
  // Creates the view directly instead of through Open, so the focus checked is the one Create
  // itself leaves.
  view = std::make_unique<CKM31View>();
  ASSERT_TRUE(view->Create());
  EXPECT_EQ(view->GetFocus(), CKM31View::kGridId);
  EXPECT_EQ(view->GetHelpContext(), 300);
}

TEST_F(ViewTest, ProductTypeChangeAsksAndNoRestoresTheList) {
  Open();
  host.ExpectMessageBox(IDNO, "Change product type?");
  view->InputSelect(CKM31View::kProductListId, 1);
  EXPECT_EQ(env.setup.productType, 0);
  // The list had already moved to position 1 when the question came up, so answering No has to
  // move it back.
  EXPECT_EQ(view->Item(CKM31View::kProductListId).GetCurSel(), 0);
}

TEST_F(ViewTest, ChangingBetweenKindsAsksForANewDefaultModel) {
  Open();
  int made = -1;
  ChannelViewHooks hooks;
  // Stands in for the real model creation and records only the product type it is asked for; -1
  // would mean it was never called.
  hooks.createDefaultModel = [&](int, int productType, int) { made = productType; };
  view->SetHooks(hooks);
  host.ExpectMessageBox(IDYES);
  view->InputSelect(CKM31View::kProductListId, 2);
  // List positions are not product types: position 2 stands for type 3, and the hook must receive
  // the type.
  EXPECT_EQ(made, 3);
  EXPECT_EQ(view->Item(CKM31View::kProductListId).GetCurSel(), 2);
}
}  // namespace

namespace {
TEST_F(ViewTest, ATableWithoutChannelsShowsOnlyTheHeaders) {
  // With no channels in any group the view still has to open, showing two header rows and an empty
  // group list.
  std::fill(std::begin(Table().groupCounts), std::end(Table().groupCounts), 0);
  Table().SetGroup(0);
  Open();
  EXPECT_EQ(Grid().GetRows(), 2);
  EXPECT_EQ(view->Item(CKM31View::kGroupListId).GetCount(), 0);
}
}  // namespace

namespace {
TEST_F(ViewTest, ViewCommandsToggleItemsAndFreezeColumns) {
  Open();
  // The item's index is added to the first toggle id. Scan is visible at the start, so one command
  // turns it off and hides its column at once.
  EXPECT_TRUE(view->OnViewCommand(CKM31View::kToggleItemFirst + kItemScan));
  EXPECT_EQ(ItemVisible[kItemScan], 0);
  EXPECT_EQ(Grid().GetColWidth(kColScan), 0);
  CmdUI item;
  item.id = CKM31View::kToggleItemFirst + kItemScan;
  // The menu state is taken from the same setting, so the tick disappears together with the
  // column.
  view->OnUpdateViewCommand(item);
  EXPECT_EQ(item.check, 0);
  EXPECT_TRUE(view->OnViewCommand(CKM31View::kFixedColumnsFirst + 1));
  EXPECT_EQ(FixedColumns, 1);
  CmdUI fixed;
  fixed.id = CKM31View::kFixedColumnsFirst + 1;
  view->OnUpdateViewCommand(fixed);
  EXPECT_EQ(fixed.check, 1);
  // False tells the caller that the command is not one of the view's toggles or column settings.
  EXPECT_FALSE(view->OnViewCommand(CKM31View::kFilePrint));
  EXPECT_FALSE(view->OnViewCommand(ID_FILE_NEW));
}
}  // namespace

namespace {
TEST_F(ViewTest, PortLineNamesTheCableOnTheConfiguredPort) {
  const std::string savedPort = ComPort;
  // Both globals are kept for restoring, since ComPorts is about to point at a list that lives
  // only inside this test.
  ComPortList* savedList = ComPorts;
  ComPortList list;
  list.SetSource([] {
    SerialPortInfo p;
    p.path = p.stableName = "/dev/ttyUSB0";
    p.description = "USB";
    p.product = "DRC-42";
    return std::vector<SerialPortInfo>{p};
  });
  // Accepts whatever port it is given, so no serial hardware is needed. Source and probe are both
  // in place before Enumerate uses them.
  list.SetProbe([](const std::string&) { return true; });
  list.Enumerate();
  ComPorts = &list;
  ComPort = "/dev/ttyUSB0";
  Open();
  EXPECT_EQ(view->GetDlgItemText(CKM31View::kPortId), "/dev/ttyUSB0 (DRC-42)");
  ComPort = "/dev/ttyS3";
  // Assigning ComPort does not redraw anything; the line changes with this call. The port is
  // absent from the list, so its path stands alone with no cable name in brackets.
  view->UpdateStatusLines();
  EXPECT_EQ(view->GetDlgItemText(CKM31View::kPortId), "/dev/ttyS3");
  // Without this the global would keep pointing at a destroyed list once the test returns.
  ComPorts = savedList;
  ComPort = savedPort;
}
}  // namespace
