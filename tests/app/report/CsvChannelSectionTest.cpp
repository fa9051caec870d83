// The export's channel section on a handheld with all 512 channels and on
// single channels whose cells carry the section's formats.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RowRecorder.h"
#include "ScreenTest.h"
#include "model/ChannelTable.h"
#include "model/ModelGlobals.h"
#include "model/ModelPasses.h"
#include "model/NonStdCtcss.h"
#include "model/NonStdDcs.h"
#include "report/CCsvExport.h"

namespace {

using Rows = std::vector<ExportRow>;

class CsvChannelSection : public ScreenTest {
 protected:
  Rows Export() {
    // The tests edit the global channel table, so it is stored to the radio image before the
    // export runs.
    StoreModelToImage();
    CCsvExport csv;
    RowRecorder recorder;
    EXPECT_TRUE(csv.WriteChannelData(recorder));
    return recorder.rows;
  }
  // The cell of the first channel row under a header label.
  static std::string Cell(const Rows& rows, const std::string& label) {
    // Rows 0 to 4 are the section title, the ID format, the first group's line, the column header
    // and the first channel. at() throws on a shorter export, which fails the test.
    const ExportRow& header = rows.at(3);
    for (std::size_t c = 0; c < header.size(); ++c)
      if (header[c] == label) return rows.at(4).at(c);
    return "<no column " + label + ">";
  }
  ChannelData& First() { return TheChannelTable->records[0]; }
};

TEST_F(CsvChannelSection, AFullHandheldWritesAllItsChannelsGroupByGroup) {
  NewDocument(0, 2, 1);
  ChannelTable& t = *TheChannelTable;
  t.groupCount = kGroups;
  for (int g = 0; g < kGroups; ++g) t.groupCounts[g] = 16;
  for (int j = 0; j < kChannelRecords; ++j) {
    t.records[j] = t.records[0];
    t.records[j].flags |= 1;
  }
  t.usedTotal = kChannelRecords;
  // The entry is a channel's place in its group counted from 1, so 2 marks the second channel of
  // group 3, g == 2 and k == 1 below.
  t.priority[2] = 2;
  const Rows rows = Export();
  // Two rows head the section; a group then takes a line, a column header, 16 channels and a blank
  // row: 2 + 32 * 19 = 610.
  ASSERT_EQ(rows.size(), 2u + 32u * (1 + 1 + 16 + 1));
  int channel = 0;
  for (int g = 0; g < kGroups; ++g) {
    const std::size_t at = 2 + 19 * g;
    ASSERT_EQ(rows[at].size(), 1u);
    EXPECT_EQ(rows[at][0].rfind("GROUP " + std::to_string(g + 1) + ":  ", 0), 0u) << rows[at][0];
    EXPECT_EQ(rows[at + 1].size(), 37u);
    for (int k = 0; k < 16; ++k) {
      const ExportRow& row = rows[at + 2 + k];
      ASSERT_EQ(row.size(), 37u);
      EXPECT_EQ(row[0], std::to_string(++channel));
      EXPECT_EQ(row[1], g == 2 && k == 1 ? "P" : "-") << channel;
    }
    EXPECT_EQ(rows[at + 18], ExportRow{""});
  }
}

TEST_F(CsvChannelSection, UnusedChannelsAndEmptyGroupsWriteNoRows) {
  NewDocument(0, 2, 1);
  ChannelTable& t = *TheChannelTable;
  t.groupCount = 3;
  t.groupCounts[0] = 2;
  t.groupCounts[1] = 0;
  t.groupCounts[2] = 2;
  t.usedTotal = 4;
  for (int j = 0; j < 4; ++j) t.records[j] = t.records[0];
  // Clearing bit 0 takes a channel out of use while its group still counts it.
  t.records[2].flags &= ~1;
  t.records[3].flags &= ~1;
  const Rows rows = Export();
  // Group 1 writes five rows with its two channels. Group 3 has no channel in use and still writes
  // its line, header and blank row.
  ASSERT_EQ(rows.size(), 2u + 5u + 3u);
  EXPECT_EQ(rows[0], (ExportRow{"***CHANNEL DATA***", ""}));
  EXPECT_EQ(rows[1], (ExportRow{"ID Display format", "HEX"}));
  EXPECT_EQ(rows[5][0], "2");
  EXPECT_EQ(rows[7][0].rfind("GROUP 3:  ", 0), 0u) << "group 2 has no channels";
  EXPECT_EQ(rows[9], ExportRow{""}) << "no channel of group 3 is in use";
}

TEST_F(CsvChannelSection, CellsCarryTheSectionsFormats) {
  NewDocument(0, 0, 1);
  ChannelData& c = First();
  // Tone kind 1 with index 8 is 88.5 Hz and kind 0 prints dashes; squelch level 9 prints as -1 and
  // signalling number 10 as 0.
  c.rxToneKind = 1;
  c.rxCtcss = 8;
  c.txToneKind = 0;
  c.squelchLevel = 9;
  c.txOff = 1;
  c.signalType = 3;
  c.signalNumber = 10;
  const Rows rows = Export();
  ASSERT_EQ(rows.at(3).size(), 34u);
  EXPECT_EQ(Cell(rows, "SUB AUDIO Dec"), "C-88.5  ");
  EXPECT_EQ(Cell(rows, "SUB AUDIO Enc"), "------  ");
  EXPECT_EQ(Cell(rows, "ST TBL"), "-");
  EXPECT_EQ(Cell(rows, "SQ"), "-1 ");
  EXPECT_EQ(Cell(rows, "FREQUENCY Transmit"), "---.----- ");
  EXPECT_EQ(Cell(rows, "Signalling Type"), "Page");
  EXPECT_EQ(Cell(rows, "Signalling No"), "0");
}

// A user-defined tone is named by its place among the four, as the channel
// grid and the tone picker read it, even with an unused place before it.
TEST_F(CsvChannelSection, UserTonesAreNamedByTheirPlace) {
  NewDocument(0, 2, 1);
  NonStdCtcss ctcss;
  ctcss.tones[0] = "  0.0";
  ctcss.tones[1] = "  0.0";
  ctcss.tones[2] = "123.4";
  ctcss.tones[3] = "  0.0";
  ctcss.StoreToImage(RadioImage);
  NonStdDcs dcs;
  dcs.LoadFromImage(RadioImage);
  dcs.entries[0].handheldCode = "000";
  dcs.entries[1].handheldCode = "645";
  dcs.StoreToImage(RadioImage);
  ChannelData& c = First();
  c.rxToneKind = 1;
  // User tones start at index 50, so 52 is place 2, the 123.4. User DCS codes start at 106, so 107
  // is place 1, the 645. Skipping unused places would break both sums.
  c.rxCtcss = 52;
  c.txToneKind = 2;
  c.txDcs = 107;
  // Stored from 0, shown from 1.
  c.toneTable = 1;
  EXPECT_EQ(Cell(Export(), "SUB AUDIO Dec"), "C-123.4 ");
  EXPECT_EQ(Cell(Export(), "SUB AUDIO Enc"), "D-645   ");
  EXPECT_EQ(Cell(Export(), "ST TBL"), "2");
}

}  // namespace
