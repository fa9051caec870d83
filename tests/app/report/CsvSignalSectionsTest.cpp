// The export's field program, P25, signalling and channel sections, read as
// the rows the writer receives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "GlobalsGuard.h"
#include "RowRecorder.h"
#include "ScreenTest.h"
#include "Signal/CSgType.h"
#include "model/ModelGlobals.h"
#include "model/NonStdDcs.h"
#include "model/OptionState.h"
#include "model/StatusNameList.h"
#include "model/ToneCommon1.h"
#include "model/ToneDecodes.h"
#include "model/ToneEncodes.h"
#include "model/ToneFreqTables.h"
#include "model/ToneGlobals.h"
#include "report/CCsvExport.h"

namespace {
namespace csv_signal_sections_test {

using Rows = std::vector<ExportRow>;

// Keeps every row; a row limit makes the writer fail from that row on.
bool IsTitle(const ExportRow& row) {
  // A title has text between its two runs of three asterisks, hence the length over 6. The first
  // cell alone decides, so a paging list title such as "***Paging List #2***" ends a section as
  // well.
  return !row.empty() && row[0].rfind("***", 0) == 0 && row[0].size() > 6 &&
         row[0].compare(row[0].size() - 3, 3, "***") == 0;
}

std::vector<std::string> Titles(const Rows& rows) {
  std::vector<std::string> out;
  for (const auto& r : rows)
    if (IsTitle(r)) out.push_back(r[0]);
  return out;
}

// The rows of the section with this title, from the title up to the next
// title (closing lines included).
Rows Section(const Rows& rows, const std::string& title) {
  // An absent title gives no rows at all. For a section that is there, the size counts the title
  // and the closing line, so a body of 4 rows makes 6.
  Rows out;
  auto it = std::find_if(rows.begin(), rows.end(),
                         [&](const ExportRow& r) { return !r.empty() && r[0] == title; });
  if (it == rows.end()) return out;
  out.push_back(*it);
  for (++it; it != rows.end() && !IsTitle(*it); ++it) out.push_back(*it);
  return out;
}

// The value of the first row labelled label in a section.
std::string Value(const Rows& section, const std::string& label) {
  // Rows with a single cell are passed over. The text returned for a missing label names it, so a
  // failed comparison shows what was sought.
  for (const auto& r : section)
    if (r.size() >= 2 && r[0] == label) return r[1];
  return "<no row " + label + ">";
}

int Count(const Rows& section, const std::string& label) {
  return static_cast<int>(std::count_if(section.begin(), section.end(), [&](const ExportRow& r) {
    return !r.empty() && r[0] == label;
  }));
}

class CsvSignalSections : public ScreenTest {
 protected:
  // Puts the 2-tone family back after tests that switch to 5-tone. This body runs before the
  // member globals is destroyed.
  ~CsvSignalSections() override { SetSignallingFamilyOf(1); }

  Rows Export() {
    // No loaded model is stored to the image first: a test that edits one has to store it itself
    // before calling this.
    CCsvExport csv;
    RowRecorder recorder;
    EXPECT_TRUE(csv.WriteSections(recorder));
    return recorder.rows;
  }

  // The 5-tone family as the Signalling Type screen sets it.
  static void UseFiveTone() {
    // Comes after NewDocument and before edits to codes or calls, since it resets the signalling
    // data in the image.
    TheOptionState->signallingFamily = 0;
    CSgType::ResetSignalling(RadioImage);
  }

  GlobalsGuard globals;
};

// --- Which sections and rows a radio kind gets ------------------------------------------

struct SectionCase {
  // The table sets fields by name, so a case that leaves one out gets its default: a 2-tone radio
  // with editionF 2, four DCS rows and 34 channel cells, as on a mobile.
  const char* name;
  int productType;
  int lcdType;
  // Value 3 brings the Field Program section on a handheld with a display. The table expects it
  // absent for 2 and 0, and on a mobile even with 3.
  int editionF = 2;
  int family = 1;  // 0 5-tone, 1 2-tone
  std::vector<std::string> present;
  std::vector<std::string> absent;
  // A handheld has 12, as an entry there takes a mode, a code and a sub code row.
  int dcsRows = 4;              // rows of "***Non Standard DCS***" between title and closing
  std::size_t decodeCells = 0;  // cells of the 2-tone decode rows (2-tone only)
  std::size_t channelCells = 34;
};

// Titles are compared whole, so these strings must keep the exporter's exact spelling. They stand
// above kSectionCases because that table is built from them at start-up, in the order of
// definition.
const std::string kField = "***Field Program***";
const std::string kSel = "***Selectable Tone Parameters***";
const std::string kDtmf = "***DTMF Setting Parameters***";
const std::string kDtmfCode = "***DTMF Code***";
const std::string kCtcss = "***Non Standard CTCSS***";
const std::vector<std::string> k2Tone = {"***2-Tone Table***", "***2-Tone System***",
                                         "***2-Tone Decode***", "***2-Tone Encode***"};
const std::vector<std::string> k5Tone = {"***5-Tone Common Paramerters1***",
                                         "***5-Tone Common Paramerters2***",
                                         "***5-Tone Table***",
                                         "***5-Tone System***",
                                         "***5-Tone Decode***",
                                         "***5-Tone Encode***"};
const std::string k5ToneStatus = "***5-Tone Status***";

// Takes the left list by value, so the shared title lists stay as they are while a case adds its
// own.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const SectionCase kSectionCases[] = {
    {.name = "MobileWithoutDisplay",
     .productType = 0,
     .lcdType = 0,
     .editionF = 3,
     .present = k2Tone + std::vector{kDtmf, kDtmfCode},
     .absent = k5Tone + std::vector{kField, kSel, kCtcss, k5ToneStatus},
     .decodeCells = 8},
    {.name = "MobileWithDisplay",
     .productType = 0,
     .lcdType = 1,
     .editionF = 3,
     .present = k2Tone + std::vector{kSel, kDtmf, kDtmfCode},
     .absent = k5Tone + std::vector{kField, kCtcss},
     .decodeCells = 8},
    {.name = "HandheldWithoutDisplay",
     .productType = 2,
     .lcdType = 0,
     .present = k2Tone + std::vector{kCtcss},
     .absent = {kField, kSel, kDtmf, kDtmfCode},
     .dcsRows = 12,
     .decodeCells = 11,
     .channelCells = 37},
    {.name = "HandheldEditionF",
     .productType = 2,
     .lcdType = 1,
     .editionF = 3,
     .present = {kField, kSel, kDtmf, kDtmfCode, kCtcss},
     .absent = {},
     .dcsRows = 12,
     .decodeCells = 11,
     .channelCells = 37},
    {.name = "HandheldEditionFOff",
     .productType = 3,
     .lcdType = 1,
     .present = {kSel, kDtmf, kCtcss},
     .absent = {kField},
     .dcsRows = 12,
     .decodeCells = 11,
     .channelCells = 37},
    {.name = "HandheldEditionFUnset",
     .productType = 3,
     .lcdType = 1,
     .editionF = 0,
     .present = {},
     .absent = {kField},
     .dcsRows = 12,
     .decodeCells = 11,
     .channelCells = 37},
    {.name = "Mobile5ToneWithDisplay",
     .productType = 0,
     .lcdType = 1,
     .family = 0,
     .present = k5Tone + std::vector{k5ToneStatus},
     .absent = k2Tone},
    {.name = "Mobile5ToneWithoutDisplay",
     .productType = 0,
     .lcdType = 0,
     .family = 0,
     .present = k5Tone,
     .absent = k2Tone + std::vector{k5ToneStatus}},
    {.name = "Handheld5ToneWithDisplay",
     .productType = 2,
     .lcdType = 1,
     .family = 0,
     .present = k5Tone + std::vector{k5ToneStatus},
     .absent = k2Tone,
     .dcsRows = 12,
     .channelCells = 37},
};

// Failure messages name the case, not its bytes.
void PrintTo(const SectionCase& c, std::ostream* os) { *os << c.name; }

class CsvSignalSectionCases : public CsvSignalSections,
                              public testing::WithParamInterface<SectionCase> {};

TEST_P(CsvSignalSectionCases, KeepTheSectionsAndRowsOfTheRadioKind) {
  const SectionCase& c = GetParam();
  NewDocument(0, c.productType, c.lcdType);
  if (c.family == 0) UseFiveTone();
  EditionF = c.editionF;
  const Rows rows = Export();
  const auto titles = Titles(rows);
  auto has = [&](const std::string& t) {
    return std::find(titles.begin(), titles.end(), t) != titles.end();
  };
  for (const auto& t : c.present) EXPECT_TRUE(has(t)) << t;
  for (const auto& t : c.absent) EXPECT_FALSE(has(t)) << t;
  for (const char* t : {"***CHANNEL DATA***", "***Signaling Type***"}) EXPECT_TRUE(has(t)) << t;
  EXPECT_EQ(Value(Section(rows, "***Signaling Type***"), "Signaling Type"),
            c.family == 0 ? "5-Tone" : "2-Tone");

  EXPECT_EQ(Section(rows, "***Non Standard DCS***").size(), 2u + c.dcsRows);
  if (c.family == 1) {
    const Rows decode = Section(rows, "***2-Tone Decode***");
    ASSERT_GE(decode.size(), 3u);
    // Row 1 is the column header and row 2 the first entry. On a radio without a display cell 1 of
    // the entry is dashes.
    EXPECT_EQ(decode[1].size(), c.decodeCells);
    EXPECT_EQ(decode[2].size(), c.decodeCells);
    if (c.lcdType == 0) {
      EXPECT_EQ(decode[2][1], "------------");
    }
  }

  const Rows channels = Section(rows, "***CHANNEL DATA***");
  ASSERT_GE(channels.size(), 5u);
  // Title, ID format and group line come before the header, so the header is row 3 and the first
  // channel row 4.
  EXPECT_EQ(channels[3].size(), c.channelCells) << "header";
  EXPECT_EQ(channels[4].size(), c.channelCells) << "first channel";
  if (c.lcdType == 0) {
    EXPECT_EQ(channels[4][3], "---------      ");
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, CsvSignalSectionCases, testing::ValuesIn(kSectionCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(CsvSignalSections, DeveloperModeAddsExtMicBeforeTheToneTableColumn) {
  NewDocument(0, 2, 1);
  // Developer mode adds one column to a handheld's 37. Comparing the last four header cells fixes
  // its place between Flat AF and ST TBL.
  DeveloperMode = 1;
  const Rows channels = Section(Export(), "***CHANNEL DATA***");
  ASSERT_GE(channels.size(), 5u);
  const ExportRow& header = channels[3];
  ASSERT_EQ(header.size(), 38u);
  EXPECT_EQ((ExportRow{header.end() - 4, header.end()}),
            (ExportRow{"Flat AF", "Ext MIC", "ST TBL", "ANI Moni"}));
  EXPECT_EQ(channels[4].size(), 38u);
}

// --- Faults of the calls' fallback and of the handheld's decode frequencies ------------

void SetEncodeCodes(const std::vector<int>& withTone) {
  // Gives the listed entries, counted from 0, the code 12 and blanks the code of the rest. Loading
  // first keeps their other fields.
  ToneEncodes encodes;
  encodes.LoadFromImage(RadioImage);
  for (int e = 0; e < ToneEncodes::kCount; ++e) {
    const bool tone = std::find(withTone.begin(), withTone.end(), e) != withTone.end();
    // The code is copied as exactly 8 characters, padded with spaces and without a terminator, so
    // both literals must be 8 long.
    std::memcpy(encodes.entries[e].code, tone ? "12      " : "        ", 8);
  }
  encodes.StoreToImage(RadioImage);
}

void SetCalls(std::initializer_list<int> entries) {
  ToneCommon1 common;
  common.LoadFromImage(RadioImage);
  int n = 0;
  // The numbers are entries counted from 0. The list must fit into callEncode; calls beyond its
  // end keep the entry they had.
  for (int e : entries) common.callEncode[n++] = e;
  common.StoreToImage(RadioImage);
}

std::vector<std::string> Calls(const Rows& encode) {
  std::vector<std::string> out;
  for (const char* label : {"Call 1", "Call 2", "Call 3", "Call 4", "Call 5"})
    out.push_back(Value(encode, label));
  return out;
}

// A call whose own entry has no tone shows the entry the 2-Tone Encode
// screen selects for it: the first with a tone. Nothing is read beside the
// call list.
TEST_F(CsvSignalSections, ACallWithoutToneShowsTheFirstEntryWithATone) {
  NewDocument(0, 0, 1);
  const Rows defaults = Section(Export(), "***2-Tone Encode***");
  EXPECT_EQ(Calls(defaults), std::vector<std::string>(5, "ENC No.1 "));

  // Entries 2 and 5 print as No.3 and No.6. Calls 1 and 3 name entries 5 and 2, which have tones;
  // entries 7, 0 and 31 have none, so calls 2, 4 and 5 fall back to entry 2.
  SetEncodeCodes({2, 5});
  SetCalls({5, 7, 2, 0, 31});
  const Rows encode = Section(Export(), "***2-Tone Encode***");
  EXPECT_EQ(Calls(encode), (std::vector<std::string>{"ENC No.6 ", "ENC No.3 ", "ENC No.3 ",
                                                     "ENC No.3 ", "ENC No.3 "}));
  EXPECT_EQ(Count(encode, "No"), 1);
  EXPECT_EQ(Count(encode, "3"), 1);
  EXPECT_EQ(Count(encode, "6"), 1);
}

TEST_F(CsvSignalSections, AnEncodeTableWithoutTonesHasNoHeaderAndNoCall) {
  NewDocument(0, 0, 1);
  SetEncodeCodes({});
  const Rows encode = Section(Export(), "***2-Tone Encode***");
  // Without a tone in the table the header and the entry rows are gone. The calls are still among
  // the ten rows and show dashes, as there is no entry to fall back to.
  ASSERT_EQ(encode.size(), 12u) << "title, ten rows, closing line";
  EXPECT_EQ(encode[1][0], "1st Tone Period");
  EXPECT_EQ(Calls(encode), std::vector<std::string>(5, "----------"));
}

// Both 2-tone sections of a handheld read the frequencies its 2-tone
// screens show, not the copy beside them.
TEST_F(CsvSignalSections, AHandheldsDecodeRowsReadTheEncodeRowsFrequencies) {
  NewDocument(0, 2, 1);
  ToneFreqTables tables;
  tables.LoadFromImage(RadioImage);
  // Values are tenths of a hertz, picked by the digits of the code: code 12 takes value 1, 1234.5,
  // and then value 2, 678.9.
  tables.tables[ToneFreqTables::kFrequencyTable].values[1] = 12345;
  tables.tables[ToneFreqTables::kFrequencyTable].values[2] = 6789;
  tables.StoreToImage(RadioImage);
  // The 0x11 pattern matches neither frequency, so a decode row that read from here would print
  // other numbers.
  std::memset(RadioImage + 32032, 0x11, 32);
  ToneDecodes decodes;
  decodes.LoadFromImage(RadioImage);
  std::memcpy(decodes.entries[0].code, "12      ", 8);
  // For the decodes, format is the call that writes the entries back to the image, where the other
  // models use StoreToImage.
  decodes.format(RadioImage);
  SetEncodeCodes({0});

  const Rows rows = Export();
  const Rows decode = Section(rows, "***2-Tone Decode***");
  ASSERT_GE(decode.size(), 3u);
  EXPECT_EQ(decode[2][2], " 1:1234.5 ");
  EXPECT_EQ(decode[2][3], " 2: 678.9 ");
  const Rows encode = Section(rows, "***2-Tone Encode***");
  ASSERT_GE(encode.size(), 3u);
  EXPECT_EQ(encode[2][2], "   1:1234.5  ");
  EXPECT_EQ(encode[2][3], "   2: 678.9  ");
}

// The 5-tone calls fall back like the 2-tone calls: never beside the list.
TEST_F(CsvSignalSections, AFiveToneCallWithoutDigitsShowsTheFirstEntryWithDigits) {
  NewDocument(0, 0, 1);
  UseFiveTone();
  SetEncodeCodes({4, 9});
  // Six calls here, the last being the EMG call. Entries 9 and 4 have a code, so calls 1 and 4
  // show their own, No.10 and No.5. Entries 0, 30, 1 and 31 have none and fall back to entry 4,
  // the first that does.
  SetCalls({9, 0, 30, 4, 1, 31});
  const Rows common = Section(Export(), "***5-Tone Common Paramerters1***");
  std::vector<std::string> calls;
  for (const char* label : {"Call 1 Encode Code", "Call 2 Encode Code", "Call 3 Encode Code",
                            "Call 4 Encode Code", "Call 5 Encode Code", "Call EMG Encode Code"})
    calls.push_back(Value(common, label));
  EXPECT_EQ(calls, (std::vector<std::string>{"ENC No.10", "ENC No.5 ", "ENC No.5 ", "ENC No.5 ",
                                             "ENC No.5 ", "ENC No.5 "}));
}

TEST_F(CsvSignalSections, FiveToneStatusNamesAreNumberedOnAcrossThePages) {
  NewDocument(0, 0, 1);
  UseFiveTone();
  // The five pages are loaded, named and stored one by one. Name i of page p gets the number 20 *
  // p + i, so the first name of the third page is ST40, found in row 41 after the title.
  for (int p = 0; p < 5; ++p) {
    StatusNameList names;
    names.LoadFromImage(p, RadioImage);
    for (int i = 0; i < StatusNameList::kNames; ++i)
      names.names[i].text = "ST" + std::to_string(20 * p + i);
    names.StoreToImage(p, RadioImage);
  }
  const Rows status = Section(Export(), "***5-Tone Status***");
  ASSERT_EQ(status.size(), 102u);
  EXPECT_EQ(status[1], (ExportRow{"0", "ST0"}));
  EXPECT_EQ(status[41], (ExportRow{"40", "ST40"}));
  EXPECT_EQ(status[100], (ExportRow{"99", "ST99"}));
}

TEST_F(CsvSignalSections, FiveToneDecodeAndEncodeRowsAreTheEntriesWithACode) {
  NewDocument(0, 2, 1);
  UseFiveTone();
  SetEncodeCodes({0, 6});
  ToneDecodes decodes;
  decodes.LoadFromImage(RadioImage);
  // Entry 3 alone gets a code and is printed as 4. The other 15 are blanked so that codes from the
  // new document cannot add rows.
  for (int e = 0; e < 16; ++e)
    std::memcpy(decodes.entries[e].code, e == 3 ? "54321   " : "        ", 8);
  decodes.format(RadioImage);
  const Rows rows = Export();
  const Rows decode = Section(rows, "***5-Tone Decode***");
  ASSERT_EQ(decode.size(), 5u) << "title, header, entry 4, Grp, closing";
  EXPECT_EQ(decode[1].size(), 19u) << "a handheld has no ACC columns";
  EXPECT_EQ(decode[2][0], "4");
  EXPECT_EQ(decode[2].size(), 19u);
  EXPECT_EQ(decode[3][0], "Grp");
  const Rows encode = Section(rows, "***5-Tone Encode***");
  ASSERT_EQ(encode.size(), 5u);
  EXPECT_EQ(encode[1].size(), 18u);
  EXPECT_EQ(encode[2][0], "1");
  EXPECT_EQ(encode[3][0], "7");
}

// The signalling models set the program's family as they load; the export
// follows the file and leaves the program's family as it was.
TEST_F(CsvSignalSections, TheProgramsFamilyIsTheSameAfterAnExport) {
  for (int program : {1, 0}) {
    NewDocument(0, 0, 1);
    // The file and the program disagree in both rounds: with program 1 the file is 5-tone, with
    // program 0 it keeps the 2-tone of a new document. UseFiveTone sets the program's family to 0
    // itself, so the assignment has to follow it.
    if (program == 1) UseFiveTone();
    TheOptionState->signallingFamily = static_cast<std::uint8_t>(program);
    const auto titles = Titles(Export());
    EXPECT_EQ(int{TheOptionState->signallingFamily}, program);
    const bool fiveTone =
        std::find(titles.begin(), titles.end(), "***5-Tone Table***") != titles.end();
    EXPECT_EQ(fiveTone, program == 1) << "the file's family decides";
  }
}

// --- Formats ------------------------------------------------------------------------------

TEST_F(CsvSignalSections, PagingListsAreOneCellTitlesWithNumberedEntries) {
  NewDocument(0, 2, 1);
  const Rows rows = Export();
  auto list = std::find_if(rows.begin(), rows.end(), [](const ExportRow& r) {
    return !r.empty() && r[0] == "***Paging List #2***";
  });
  ASSERT_NE(list, rows.end());
  EXPECT_EQ(list->size(), 1u);
  // The iterator points at the title, so list[1] is the header, list[2] to list[15] are the 14
  // entries from Grp 15 on, and list[16] is the closing row.
  EXPECT_EQ(list[1], (ExportRow{"NO.", "DID", "TAG", "Paging Group"}));
  EXPECT_EQ(list[2][0], "Grp 15");
  EXPECT_EQ(list[2].size(), 4u);
  EXPECT_EQ(list[16], ExportRow{""});
}

TEST_F(CsvSignalSections, NonStandardDcsOfAHandheldShowsModeCodeAndSubCode) {
  NewDocument(0, 2, 1);
  NonStdDcs dcs;
  dcs.LoadFromImage(RadioImage);
  // Entries count from 0 and labels from 1, so entries[1] is DCS 2. Its mode 1 is Multi and shows
  // the sub code; entries[2] has mode 0, Normal, and prints dashes though 131 is stored as its sub
  // code.
  dcs.entries[1] = {"000", 1, "023", "754"};
  dcs.entries[2] = {"000", 0, "131", "131"};
  dcs.StoreToImage(RadioImage);
  const Rows section = Section(Export(), "***Non Standard DCS***");
  EXPECT_EQ(Value(section, "Non Standard DCS 2 MODE"), "Multi");
  EXPECT_EQ(Value(section, "Non Standard DCS 3 MODE"), "Normal");
  EXPECT_EQ(Value(section, "Non Standard DCS 2"), "023");
  EXPECT_EQ(Value(section, "Non Standard DCS 2 SUB"), "754");
  EXPECT_EQ(Value(section, "Non Standard DCS 3 SUB"), "---");
}

TEST_F(CsvSignalSections, EachSectionStopsAtTheFirstRowItCannotWrite) {
  NewDocument(0, 2, 1);
  EditionF = 3;
  const std::size_t total = Export().size();
  struct FailingWriter : CExportWriter {
    std::size_t left;
    explicit FailingWriter(std::size_t n) : left(n) {}
    // Accepts as many rows as left says. The refusing call takes left from 0 to the largest
    // std::size_t; a further call would find that above 0, accept the row and count down again. So
    // left equal to std::size_t(-1) means exactly one refusal and no call after it.
    bool WriteRow(const ExportRow&) override { return left-- > 0; }
  };
  // The limits lie below total, so a row is refused in every round, from a quarter of the way in
  // to the very last row.
  for (std::size_t n : {total / 4, total / 2, total - 3, total - 1}) {
    FailingWriter writer(n);
    CCsvExport csv;
    EXPECT_FALSE(csv.WriteSections(writer)) << n;
    EXPECT_EQ(writer.left, std::size_t(-1)) << "one failed row, then nothing: " << n;
  }
}

}  // namespace csv_signal_sections_test
}  // namespace
