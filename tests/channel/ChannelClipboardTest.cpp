/*
 * Drives the view's copy and paste commands through the host's clipboard. The tests prepare
 * channel records, open the view, select a cell or block, and then compare the clipboard text or
 * the records afterwards. Text pasted into an ordinary column is parsed for that column, while a
 * number pasted into the channel number column copies a whole channel after a question. The order
 * matters: the group must be switched before rows are selected, and an expected message box must
 * be announced before the paste that raises it.
 */
#include "ViewTestEnv.h"

namespace {
using ClipboardTest = ViewTest;

// Selects the rows of channels first..last in column c.
void SelectRows(ViewTest& t, CKM31View& view, int first, int last, int c) {
  // Channel indices count from 0. The cursor cell is one corner of the selection and SetRowSel
  // sets the opposite one.
  CKmwinGrid& g = view.Grid();
  g.SetRow(view.RowOfChannel(first));
  g.SetCol(c);
  g.SetRowSel(view.RowOfChannel(last));
  (void)t;
}

TEST_F(ClipboardTest, TickedCheckCopiesAsVAndPastesIntoAnotherCheckColumn) {
  Table().records[0].compander = 1;
  Table().records[1].tot = 0;
  Table().records[1].p25RxMode = Table().records[1].p25TxMode = 0;
  Open();
  Select(0, kColCompander);
  view->OnEditCopy();
  // A ticked cell holds only a blank and a picture in the grid, so the copy has to supply a letter
  // for it; an unticked one copies its visible dash.
  EXPECT_EQ(host.GetClipboardText(), "v");
  Select(1, kColTot);
  view->OnEditPaste();
  EXPECT_EQ(Table().records[1].tot, 1);
  Table().records[2].compander = 0;
  Select(2, kColCompander);
  view->OnEditCopy();
  EXPECT_EQ(host.GetClipboardText(), "-");
  Select(1, kColTot);
  view->OnEditPaste();
  EXPECT_EQ(Table().records[1].tot, 0);
  EXPECT_EQ(DataModified, 1);
}

TEST_F(ClipboardTest, ABlockCopiesAsTabsAndLines) {
  Open();
  SelectRows(*this, *view, 0, 1, kColBandwidth);
  Grid().SetColSel(kColTag);
  // Selecting alone must leave the clipboard untouched; only the copy command fills it.
  EXPECT_EQ(host.GetClipboardText(), "");
  view->OnEditCopy();
  // Cells are joined by tabs and rows by a carriage return, with none after the last row. The
  // literals are split after \xA0 because the C of CH is a hexadecimal digit and would otherwise
  // be read as part of the escape.
  EXPECT_EQ(host.GetClipboardText(),
            "N\t\xA0"
            "CH-1        \xA0\rW5\t\xA0"
            "CH-2        \xA0");
}

TEST_F(ClipboardTest, PasteIntoAnotherGroupWritesEverySelectedRow) {
  Open();
  Select(0, kColLockOut);
  view->OnEditCopy();                             // "--"
  view->InputSelect(CKM31View::kGroupListId, 1);  // group 2: channels 17-28
  SelectRows(*this, *view, 16, 19, kColLockOut);
  view->OnEditPaste();
  // The single copied text fills the whole selection. The records start with lockOut equal to
  // index modulo 3, so 16, 17 and 19 held 1, 2 and 1 before, and channel index 20 must still hold
  // 2.
  for (int j = 16; j <= 19; ++j) EXPECT_EQ(Table().records[j].lockOut, 0) << j;
  EXPECT_EQ(Table().records[20].lockOut, 20 % 3);
}

TEST_F(ClipboardTest, PastePastTheGroupsEndStopsAtItsLastRow) {
  Open();
  view->InputSelect(CKM31View::kGroupListId, 1);  // channels 17-28 (indices 16-27)
  SelectRows(*this, *view, 24, 27, kColBandwidth);
  Grid().SetRowSel(Grid().GetRows() + 5);   // refused by the grid: outside it
  EXPECT_EQ(host.TakeErrors().size(), 1u);  // and reported as a misuse
  host.SetClipboardText("W4");
  view->OnEditPaste();
  // The refused call leaves the selection at indices 24 to 27, and W4 is stored as 2 in each of
  // them.
  for (int j = 24; j <= 27; ++j) EXPECT_EQ(Table().records[j].bandwidth, 2) << j;
  EXPECT_EQ(Table().records[28].bandwidth, 28 % 3);  // the next group's first channel
}

TEST_F(ClipboardTest, ChannelNumberCopiesShownGroupsIntoEveryRowAfterOneQuestion) {
  Open();
  ItemVisible[kItemLockOut] = 0;
  view->RefreshAll();
  Table().records[4].lockOut = 2;
  Table().records[4].bandwidth = 1;
  // Zeroes the targets so that a 1 in bandwidth can only come from the source, and a 0 in lockOut
  // shows that the source's 2 was held back.
  for (int j = 8; j <= 10; ++j) Table().records[j].lockOut = Table().records[j].bandwidth = 0;
  SelectRows(*this, *view, 8, 10, kColChn);
  host.SetClipboardText("5");
  // The clipboard names channel 5 by its number, which is index 4. The question names the first
  // selected row, index 8, as channel 9, and is put once for the three rows.
  host.ExpectMessageBox(IDYES, "Do you copy Ch5 data to Ch   9?");
  view->OnEditPaste();
  for (int j = 8; j <= 10; ++j) {
    EXPECT_EQ(Table().records[j].bandwidth, 1) << j;
    EXPECT_EQ(Table().records[j].lockOut, 0) << j;  // its group is hidden
  }
  EXPECT_EQ(host.MessageBoxes().size(), 1u);
}

TEST_F(ClipboardTest, RefusedChannelCopyChangesNothing) {
  Open();
  const std::vector<int> before = Snapshot(Table().records[8]);
  // Cleared after opening, so the final check sees only what the paste does.
  DataModified = 0;
  SelectRows(*this, *view, 8, 9, kColChn);
  host.SetClipboardText("5");
  host.ExpectMessageBox(IDNO);
  view->OnEditPaste();
  EXPECT_EQ(Snapshot(Table().records[8]), before);
  EXPECT_EQ(DataModified, 0);
}

struct PasteCase {
  const char* name;
  int column;
  const char* text;
  // Judges the record after the paste. The refused flag only words the failure message and does
  // not alter what is checked.
  std::function<bool(const ChannelData&)> holds;
  bool refused = false;
};

class PasteTest : public ClipboardTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(PasteTest, StoresOrRefuses) {
  // A reference into the table, so the predicate later reads what the paste stored. The values set
  // here are the ones a refused text must leave standing, such as squelch level 4.
  ChannelData& c = Table().records[1];
  c.p25RxMode = c.p25TxMode = 0;
  c.squelchLevel = 4;
  c.txOff = 0;
  c.txFreq = 14660000;
  c.signalType = 3;
  Open();
  Select(1, GetParam().column);
  host.SetClipboardText(GetParam().text);
  view->OnEditPaste();
  EXPECT_TRUE(GetParam().holds(c));
  EXPECT_TRUE(host.Beeps().empty())
      << "a " << (GetParam().refused ? "refused" : "taken") << " row makes no sound";
}

// Frequencies are stored in units of 10 Hz, so 146.01250 is 14601250. A negative squelch text is
// stored as 8 plus its size, which makes -3 level 11. Page 0 is stored as 10. Tones are stored as
// table positions: D-047 is 7. Inhibiting transmit sets txOff but keeps the frequency. A 2 is
// refused in this row because it is channel 2 itself.
INSTANTIATE_TEST_SUITE_P(
    Texts, PasteTest,
    ::testing::Values(
        PasteCase{"ChannelWithPointRefused", kColChn, "12.5",
                  [](const ChannelData& c) { return c.bandwidth == 1; }, true},
        PasteCase{"OwnChannelRefused", kColChn, "2",
                  [](const ChannelData& c) { return c.bandwidth == 1; }, true},
        PasteCase{"TransmitInhibit", kColTxFreq, "---.-----",
                  [](const ChannelData& c) { return c.txOff == 1 && c.txFreq == 14660000; }},
        PasteCase{"SquelchPlusEightRefused", kColSquelch, "+8",
                  [](const ChannelData& c) { return c.squelchLevel == 4; }, true},
        PasteCase{"SquelchMinusThree", kColSquelch, "-3",
                  [](const ChannelData& c) { return c.squelchLevel == 11; }},
        PasteCase{"SquelchWordRefused", kColSquelch, "abc",
                  [](const ChannelData& c) { return c.squelchLevel == 4; }, true},
        PasteCase{"PageZeroIsTen", kColSignalNumber, "0",
                  [](const ChannelData& c) { return c.signalNumber == 10; }},
        PasteCase{"PageElevenRefused", kColSignalNumber, "11",
                  [](const ChannelData& c) { return c.signalNumber == 2; }, true},
        PasteCase{"BandwidthCaseSensitive", kColBandwidth, "w5",
                  [](const ChannelData& c) { return c.bandwidth == 1; }, true},
        PasteCase{"Dcs", kColDecTone, "D-047",
                  [](const ChannelData& c) { return c.rxToneKind == 2 && c.rxDcs == 7; }},
        PasteCase{"UnknownCtcssRefused", kColDecTone, "C-66.6",
                  [](const ChannelData& c) { return c.rxToneKind == 1; }, true},
        PasteCase{"EmptyToneClears", kColDecTone, "-----",
                  [](const ChannelData& c) { return c.rxToneKind == 0; }},
        PasteCase{"ReceiveTooLongRefused", kColRxFreq, "146.000000",
                  [](const ChannelData& c) { return c.rxFreq == 14601250; }, true},
        PasteCase{"BlockTextRefused", kColLockOut, "BC\tBT\rBT",
                  [](const ChannelData& c) { return c.lockOut == 1; }, true}),
    [](const auto& tp) { return tp.param.name; });
}  // namespace

namespace {
struct PriorityCase {
  const char* name;
  int source;    // channel index pasted
  int expected;  // the group's priority position afterwards
};

class PriorityCopyTest : public ClipboardTest,
                         public ::testing::WithParamInterface<PriorityCase> {};

// Channel 3 is the group's priority channel; channel 9 receives the copy.
TEST_P(PriorityCopyTest, MovesOnlyWithThePriorityChannel) {
  Open();
  Select(8, kColChn);
  host.SetClipboardText(std::to_string(GetParam().source + 1));
  host.ExpectMessageBox(IDYES);
  view->OnEditPaste();
  EXPECT_EQ(Table().priority[0], GetParam().expected);
  // Reads the column for the whole group, so a P left behind on the old priority channel fails as
  // well as a missing one.
  for (int j = 0; j < 16; ++j)
    EXPECT_EQ(Grid().GetTextMatrix(view->RowOfChannel(j), kColPri),
              j + 1 == GetParam().expected ? "P" : "-")
        << j;
}

// Sources are indices and expectations are positions from 1. Copying index 2, the priority
// channel, onto channel 9 moves the priority to 9; copying index 4 leaves it at 3.
INSTANTIATE_TEST_SUITE_P(Sources, PriorityCopyTest,
                         ::testing::Values(PriorityCase{"FromThePriorityChannel", 2, 9},
                                           PriorityCase{"FromAnotherKeepsIt", 4, 3}),
                         [](const auto& tp) { return tp.param.name; });
}  // namespace
