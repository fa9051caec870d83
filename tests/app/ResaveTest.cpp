#include <algorithm>
#include <tuple>

#include "DocumentFixture.h"
#include "model/ChannelTable.h"
#include "model/ChannelTableAccessors.h"
#include "model/DataFile.h"
#include "model/DefaultImage.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "model/ScanAccessors.h"
#include "model/ScanData.h"

// Saving is a fixpoint: a file opened and saved with nothing edited opens
// and saves again to the same bytes, and what Open shows is what is saved.
namespace {
std::string TestData(const std::string& name) {
  return std::string(KM_SOURCE_DIR) + "/tests/app/data/" + name;
}

// What the user sees of the channel model after an Open.
struct Shown {
  std::vector<int> rx, tx;
  std::vector<int> scanStart;
  int homeGroup = 0, homeChannel = 0;
  bool operator==(const Shown&) const = default;
};

Shown CurrentlyShown() {
  Shown s;
  const ChannelTable& t = *TheChannelTable;
  for (int j = 0; j < t.usedTotal; ++j) {
    s.rx.push_back(t.records[j].rxFreq);
    s.tx.push_back(t.records[j].txFreq);
  }
  s.scanStart.assign(t.scanStart, t.scanStart + kGroups);
  ScanData scan;
  scan.LoadFromImage(RadioImage);
  s.homeGroup = scan.homeGroup;
  s.homeChannel = scan.homeChannel;
  return s;
}

// The channel blocks no group uses, in a file's bytes.
std::vector<std::uint8_t> UnusedBlocks(const std::vector<std::uint8_t>& file, int productType,
                                       int usedTotal) {
  const int area = productType == 0 ? kChannelAreaMobile : kChannelAreaHandheld;
  const int records = productType == 0 ? 501 : 512;
  std::vector<std::uint8_t> out;
  for (int j = usedTotal; j < records; ++j) {
    const auto at = file.begin() + area + ChannelBlockOffset(j);
    out.insert(out.end(), at, at + kChannelBlockSize);
  }
  return out;
}

class ResaveTest : public DocumentTest {
 protected:
  ResaveTest() { host.AnswerAllMessageBoxes(IDOK); }

  // The text of the message Open showed about changed values, "" for none.
  std::string OpenAndTakeMessage(const std::string& path) {
    host.ClearRecords();
    EXPECT_TRUE(doc.OpenDocumentFile(path));
    std::string text;
    for (const auto& box : host.MessageBoxes()) {
      EXPECT_EQ(box.stringId, 1301u) << box.text;
      EXPECT_TRUE(text.empty()) << "one message";
      text = box.text;
    }
    return text;
  }

  // Open, Save, Open, Save: the two saved files are the same bytes and the
  // second Open shows what the first showed.
  void ExpectFixpoint(const std::string& path) {
    OpenAndTakeMessage(path);
    const Shown first = CurrentlyShown();
    const std::string a = dir.File("a" + std::filesystem::path(path).extension().string());
    const std::string b = dir.File("b" + std::filesystem::path(path).extension().string());
    ASSERT_TRUE(SaveAs(a));
    EXPECT_EQ(OpenAndTakeMessage(a), "");
    EXPECT_TRUE(CurrentlyShown() == first);
    ASSERT_TRUE(SaveAs(b));
    EXPECT_EQ(ReadBytes(a), ReadBytes(b)) << Differences(ReadBytes(a), ReadBytes(b));
  }
};

struct ResaveFile {
  const char* name;
  const char* file;
  // A line the message at Open must hold ("" when nothing changes).
  const char* told;
};

void PrintTo(const ResaveFile& f, std::ostream* os) { *os << f.file; }

const ResaveFile kResaveFiles[] = {
    {"CheckWordZero", "rx_checkword0_min.k31h", "Group 32, CH 379: RX 310.88000 -> 150.00000 MHz"},
    {"BelowTheBand", "rx_below_band.k31h", "Group 1, CH 2: RX 29.00000 -> 40.00000 MHz"},
    {"HomeChannelPastItsGroup", "home_channel.k31h", "Home Channel: 321 (Group 27) -> 1 (Group 1)"},
    {"NewLcdType0", "lcd0_newdoc.k31", ""},
    {"ScanStartPastItsGroup", "scan_start.k31", ""},
    {"OffGridStatus", "rx_offgrid_status.k31", ""},
    {"FirstIfTruncatedBefore", "first_if_64_85.k31", ""},
    {"HomeWhereGroup1IsEmpty", "home_group1_empty.k31",
     "Home Channel: 455 (Group 32) -> 1 (Group 2)"},
    {"BandHighLimitZero", "trailer_high_limit_0.k31",
     "Band: 134.00000 - 0.00000 -> 134.00000 - 178.00000 MHz"},
};

class ResaveFileTest : public ResaveTest, public ::testing::WithParamInterface<ResaveFile> {};

TEST_P(ResaveFileTest, OpenSaveOpenSaveWritesTheSameBytes) {
  const std::string path = TestData(GetParam().file);
  ExpectFixpoint(path);
}

TEST_P(ResaveFileTest, OpenTellsOnceWhatTheImageCouldNotStore) {
  const std::string message = OpenAndTakeMessage(TestData(GetParam().file));
  if (*GetParam().told == '\0')
    EXPECT_EQ(message, "");
  else
    EXPECT_NE(message.find(GetParam().told), std::string::npos) << "\n" << message;
}

TEST_P(ResaveFileTest, RecordsNoGroupUsesKeepTheirBytes) {
  const std::string path = TestData(GetParam().file);
  OpenAndTakeMessage(path);
  const int pt = TheRadioSetup->productType;
  const int used = TheChannelTable->usedTotal;
  const std::string a = dir.File("a" + std::filesystem::path(path).extension().string());
  ASSERT_TRUE(SaveAs(a));
  EXPECT_TRUE(UnusedBlocks(ReadBytes(path), pt, used) == UnusedBlocks(ReadBytes(a), pt, used));
}

INSTANTIATE_TEST_SUITE_P(Files, ResaveFileTest, ::testing::ValuesIn(kResaveFiles),
                         [](const auto& tp) { return std::string(tp.param.name); });

// A New document's file with damage a file may hold: the first Open lists
// what it mends, and from then on Open and Save agree.
struct DamagedNewFile {
  const char* name;
  int band, productType, lcdType;
  void (*damage)(std::vector<std::uint8_t>& file);
  // A line the message of the first Open must hold ("" when nothing changes).
  const char* told;
};

void PrintTo(const DamagedNewFile& f, std::ostream* os) { *os << f.name; }

void PutLE32(std::vector<std::uint8_t>& file, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) file[at + static_cast<std::size_t>(i)] = std::uint8_t(v >> (8 * i));
}

const DamagedNewFile kDamagedNewFiles[] = {
    // Ordered, but below 1 MHz: every channel would be moved out of its band.
    {"BandLimitsBelowOneMHz", 0, 0, 1,
     [](std::vector<std::uint8_t>& file) {
       PutLE32(file, kImageSize + 8, 1);
       PutLE32(file, kImageSize + 12, 2);
     },
     "Band: 0.00001 - 0.00002 -> 134.00000 - 178.00000 MHz"},
    {"SubBandLimitsBelowOneMHz", 0, 0, 1,
     [](std::vector<std::uint8_t>& file) {
       PutLE32(file, kImageSize + 16, 0);
       PutLE32(file, kImageSize + 20, 99999);
     },
     "Sub Band: 0.00000 - 0.99999 -> 450.00000 - 520.00000 MHz"},
    // No display, three groups: channel 1 lies in group 29, past the groups
    // the radio has; the home channel stays where the groups can name it.
    {"ChannelOneBeyondTheGroupCount", 0, 2, 0,
     [](std::vector<std::uint8_t>& file) {
       for (int g = 0; g < kGroups; ++g)
         file[static_cast<std::size_t>(GroupByteOffset(ChannelTableFields::kGroupCounts, g))] =
             g == 28 ? 16 : 0;
     },
     ""},
};

class DamagedNewFileTest : public ResaveTest,
                           public ::testing::WithParamInterface<DamagedNewFile> {};

TEST_P(DamagedNewFileTest, OpenMendsOnceAndSavesAFixpoint) {
  const DamagedNewFile& c = GetParam();
  doc.CreateDefaultModel(c.band, c.productType, c.lcdType);
  const std::string ext = c.productType ? ".k31h" : ".k31";
  const std::string damaged = dir.File("damaged" + ext);
  ASSERT_TRUE(SaveAs(damaged));
  std::vector<std::uint8_t> file = ReadBytes(damaged);
  ASSERT_EQ(file.size(), static_cast<std::size_t>(kDataFileSize));
  c.damage(file);
  WriteBytes(damaged, file);
  const std::string message = OpenAndTakeMessage(damaged);
  if (*c.told == '\0')
    EXPECT_EQ(message, "");
  else
    EXPECT_NE(message.find(c.told), std::string::npos) << "\n" << message;
  EXPECT_LT(static_cast<int>(fgetHomeGroupIndex(RadioImage)), TheChannelTable->groupCount);
  ExpectFixpoint(damaged);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedNewFileTest, ::testing::ValuesIn(kDamagedNewFiles),
                         [](const auto& tp) { return std::string(tp.param.name); });

// Every built-in image, as New makes it for each band, product type and LCD
// type: saving it, opening and saving again writes the same bytes.
using NewSettings = std::tuple<int, int, int>;
class BuiltInImageTest : public ResaveTest, public ::testing::WithParamInterface<NewSettings> {};

TEST_P(BuiltInImageTest, NewSaveOpenSaveWritesTheSameBytes) {
  const auto [band, productType, lcdType] = GetParam();
  doc.CreateDefaultModel(band, productType, lcdType);
  const std::string made = dir.File(productType ? "new.k31h" : "new.k31");
  ASSERT_TRUE(SaveAs(made));
  ExpectFixpoint(made);
  EXPECT_EQ(ReadBytes(made), ReadBytes(dir.File(productType ? "a.k31h" : "a.k31")));
}

std::string SettingsName(const ::testing::TestParamInfo<NewSettings>& info) {
  return "band" + std::to_string(std::get<0>(info.param)) + "_type" +
         std::to_string(std::get<1>(info.param)) + "_lcd" + std::to_string(std::get<2>(info.param));
}

INSTANTIATE_TEST_SUITE_P(AllSettings, BuiltInImageTest,
                         ::testing::Combine(::testing::Range(0, kBandCount),
                                            ::testing::Values(0, 2, 3), ::testing::Values(0, 1)),
                         SettingsName);

// The file a New document (mobile, LCD type 0, band 0) was saved as.
TEST_F(ResaveTest, NewWritesWhatOpeningItsFileAndSavingWrite) {
  doc.CreateDefaultModel(0, 0, 0);
  const std::string made = dir.File("new.k31");
  ASSERT_TRUE(SaveAs(made));
  OpenAndTakeMessage(TestData("lcd0_newdoc.k31"));
  const std::string resaved = dir.File("resaved.k31");
  ASSERT_TRUE(SaveAs(resaved));
  EXPECT_EQ(ReadBytes(made), ReadBytes(resaved))
      << Differences(ReadBytes(made), ReadBytes(resaved));
}

TEST_F(ResaveTest, SaveRefusesAFrequencyNoRuleFitsAndWritesNothing) {
  const std::string path = TestData("rx_checkword0_min.k31h");
  OpenAndTakeMessage(path);
  // A value that reached the model past the typed-value rules.
  ChannelData& ch = TheChannelTable->records[378];
  ch.rxFreq = 31088000;
  ch.rxStep = 0;
  const std::string a = dir.File("a.k31h");
  host.ClearRecords();
  EXPECT_FALSE(SaveAs(a));
  EXPECT_FALSE(std::filesystem::exists(a));
  ASSERT_EQ(host.MessageBoxes().size(), 1u);
  EXPECT_EQ(host.MessageBoxes()[0].stringId, 1302u);
  EXPECT_NE(host.MessageBoxes()[0].text.find("Group 32, CH 379: the frequency 310.88000 MHz"),
            std::string::npos)
      << host.MessageBoxes()[0].text;
  EXPECT_EQ(CurrentFilePath, path);
}
}  // namespace
