#include <cstring>

#include "DocumentFixture.h"
#include "app/FileConvert.h"
#include "model/ChannelTable.h"
#include "model/DataFile.h"
#include "model/ModelPasses.h"
#include "model/RadioSetup.h"
#include "model/RadioTypeCode.h"
#include "model/SetupAccessors.h"
#include "model/ToneAccessors.h"
#include "model/ToneFreqTables.h"
#include "model/ToneTableConversion.h"

namespace {
// Byte rows carried over unchanged: mobile place, handheld place, length.
struct CarriedRow {
  const char* name;
  int mobile;
  int handheld;
  int length;
};
const CarriedRow kCarried[] = {
    {"option bytes", 640, 2176, 4},
    {"settings", 662, 2198, 1002},
    {"signalling", 27504, 29408, 1021},
    {"status", 30336, 32640, 1280},
};

// A document of the given kind with programmed channels, groups, names and
// patterned settings, saved as path; returns the file's bytes.
std::vector<std::uint8_t> MakeFile(CKM31Doc& doc, HeadlessHost& host, int productType,
                                   const std::string& path) {
  doc.CreateDefaultModel(1, productType, 1);
  const bool handheld = productType != 0;
  for (int i = 0; i < 40; ++i) {
    ChannelData& c = TheChannelTable->records[i];
    c.flags |= 1;
    c.rxFreq = BandLowLimit + 200000 + i * 250000;
    c.txFreq = c.rxFreq;
    c.tag = "CONV" + std::to_string(100 + i) + "     ";
  }
  StoreModelToImage();
  // Patterns in the carried rows (kept clear of the set-up record's bytes).
  for (const CarriedRow& r : kCarried) {
    std::uint8_t* p = RadioImage + (handheld ? r.handheld : r.mobile);
    for (int i = 0; i < r.length; i += 7) p[i] = static_cast<std::uint8_t>(0x30 + (i % 40));
  }
  // Tone frequencies of table 13, so the conversion has counts to compute.
  ToneFreqTables tones;
  tones.LoadFromImage(RadioImage);
  for (int i = 0; i < 16; ++i) {
    tones.tables[13].values[i] = 6000 + 500 * i;
    tones.tables[3].values[i] = 1000 + i;
  }
  tones.SetToneClock(handheld);
  tones.StoreToImage(RadioImage);
  LoadModelFromImage();
  StoreModelToImage();
  host.ExpectFileDialog(path);
  EXPECT_TRUE(doc.OnFileSaveAs());
  return ReadBytes(path);
}

// What the channel model holds of the first channels and the groups.
struct ChannelSnapshot {
  std::vector<int> rx, flags;
  std::vector<std::string> tags;
  std::vector<int> groupCounts;
  static ChannelSnapshot Take() {
    ChannelSnapshot s;
    for (int i = 0; i < 40; ++i) {
      s.rx.push_back(TheChannelTable->records[i].rxFreq);
      s.flags.push_back(TheChannelTable->records[i].flags);
      s.tags.push_back(TheChannelTable->records[i].tag);
    }
    for (int g = 0; g < 32; ++g) s.groupCounts.push_back(TheChannelTable->groupCounts[g]);
    return s;
  }
  bool operator==(const ChannelSnapshot&) const = default;
};

// The channels of a data file, as the document decodes them.
ChannelSnapshot ChannelsOf(CKM31Doc& doc, const std::string& path) {
  doc.OpenDocumentFile(path);
  return ChannelSnapshot::Take();
}

void ExpectCarried(const std::vector<std::uint8_t>& file, bool fileHandheld,
                   const ChannelSnapshot& channels) {
  for (const CarriedRow& r : kCarried) {
    const std::uint8_t* from = file.data() + (fileHandheld ? r.handheld : r.mobile);
    const std::uint8_t* to = RadioImage + (fileHandheld ? r.mobile : r.handheld);
    EXPECT_EQ(std::memcmp(from, to, static_cast<size_t>(r.length)), 0) << r.name;
  }
  EXPECT_TRUE(ChannelSnapshot::Take() == channels);
  // Tone tables: formats kept, the 2-tone counts in the new kind's unit.
  EXPECT_TRUE(IsToneTableCurrent(RadioImage));
  ToneFreqTables tones;
  tones.LoadFromImage(RadioImage);
  EXPECT_EQ(tones.tables[3].values[5], 1005);
  EXPECT_EQ(tones.tables[13].values[2], 7000);
}
}  // namespace

TEST_F(DocumentTest, ConvertsAMobileFileIntoAHandheldDocumentAndBack) {
  const auto mobileFile = MakeFile(doc, host, 0, dir.File("m.k31"));
  const auto handheldFile = MakeFile(doc, host, 2, dir.File("h.k31h"));
  const ChannelSnapshot mobileChannels = ChannelsOf(doc, dir.File("m.k31"));
  const ChannelSnapshot handheldChannels = ChannelsOf(doc, dir.File("h.k31h"));
  EXPECT_EQ(mobileChannels.rx[3], 40000000 + 200000 + 3 * 250000);

  // The document is mobile: a mobile file makes it a handheld of type 2.
  doc.CreateDefaultModel(1, 0, 1);
  const std::string title = CurrentFilePath;
  FileConvert convert(frame);
  ASSERT_TRUE(convert.ConvertFrom(dir.File("m.k31")));
  EXPECT_EQ(TheRadioSetup->productType, 2);
  EXPECT_EQ(DataModified, 1);
  EXPECT_EQ(CurrentFilePath, title);
  ExpectCarried(mobileFile, false, mobileChannels);

  // A handheld file while the document is handheld gives a mobile document.
  ASSERT_TRUE(convert.ConvertFrom(dir.File("h.k31h")));
  EXPECT_EQ(TheRadioSetup->productType, 0);
  ExpectCarried(handheldFile, true, handheldChannels);
  EXPECT_EQ(host.ErrorText(), "");
}

TEST_F(DocumentTest, ConversionKeepsTheRadiosOwnData) {
  MakeFile(doc, host, 0, dir.File("m.k31"));
  doc.CreateDefaultModel(1, 2, 1);
  // As after an upload: the radio's type code and firmware code.
  ImageFromRadio = 1;
  std::memcpy(RadioImage + 506, "\x1A\x23\x45\x67", 4);
  fsetFirmwareCode(RadioImage, 0x0580);
  LoadModelFromImage();
  StoreModelToImage();
  const std::vector<std::uint8_t> eeprom(RadioImage, RadioImage + 60);
  const std::vector<std::uint8_t> shared(RadioImage + 32384, RadioImage + 32640);
  const int low = BandLowLimit;
  FileConvert convert(frame);
  ASSERT_TRUE(convert.ConvertFrom(dir.File("m.k31")));
  EXPECT_EQ(fgetFirmwareCode(RadioImage), 0x0580u);
  EXPECT_EQ(std::memcmp(RadioImage + 506, "\x1A\x23\x45\x67", 4), 0);
  EXPECT_EQ(std::vector<std::uint8_t>(RadioImage + 32384, RadioImage + 32640), shared);
  EXPECT_EQ(BandLowLimit, low);
  EXPECT_EQ(host.ErrorText(), "");
}

TEST_F(DocumentTest, AFileOfAnotherBandChangesNothing) {
  MakeFile(doc, host, 0, dir.File("m.k31"));
  doc.CreateDefaultModel(2, 0, 1);
  const std::vector<std::uint8_t> image(RadioImage, RadioImage + kImageSize);
  host.ExpectMessageBox(IDOK, "frequency band mismatched! ");
  FileConvert convert(frame);
  EXPECT_FALSE(convert.ConvertFrom(dir.File("m.k31")));
  EXPECT_EQ(std::vector<std::uint8_t>(RadioImage, RadioImage + kImageSize), image);
  EXPECT_EQ(DataModified, 0);
  // Through the command: no view update either.
  const int updates = frame.viewUpdates;
  host.ExpectFileDialog(dir.File("m.k31"));
  host.ExpectMessageBox(IDOK, "frequency band mismatched! ");
  convert.Run();
  EXPECT_EQ(frame.viewUpdates, updates);
  host.ExpectFileDialog("");
  convert.Run();
  EXPECT_EQ(frame.viewUpdates, updates + 1);
  // An unreadable file says so, then names the band message.
  host.ExpectMessageBox(IDOK, "Problem opening file");
  host.ExpectMessageBox(IDOK, "frequency band mismatched! ");
  EXPECT_FALSE(convert.ConvertFrom(dir.File("missing.k31")));
  EXPECT_EQ(host.ErrorText(), "");
}

TEST(ToneTables, CurrentWhenTheUnitIsTheKinds) {
  ImageBytes img{};
  const struct {
    int productType;
    int offset;
    unsigned word;
    bool current;
  } cases[] = {{0, 29405, 2930, true},
               {2, 31453, 2930, false},
               {2, 31453, 1953, true},
               {0, 29405, 0, false},
               {3, 31453, 0, false}};
  for (auto c : cases) {
    img.fill(0);
    fsetProductType(img.data(), static_cast<unsigned>(c.productType));
    img[c.offset] = static_cast<std::uint8_t>(c.word >> 8);
    img[c.offset + 1] = static_cast<std::uint8_t>(c.word);
    EXPECT_EQ(IsToneTableCurrent(img.data()), c.current) << c.productType << " " << c.word;
  }
}

TEST_F(DocumentTest, ToneTablesOfAMobileImageConvertInPlace) {
  doc.CreateDefaultModel(1, 0, 1);
  ToneFreqTables tones;
  tones.LoadFromImage(RadioImage);
  for (int i = 0; i < 16; ++i) {
    tones.tables[13].values[i] = 6000 + 500 * i;
    tones.tables[4].values[i] = 200 + i;
  }
  tones.SetToneClock(true);  // counted for a handheld: not current here
  tones.StoreToImage(RadioImage);
  ASSERT_FALSE(IsToneTableCurrent(RadioImage));

  ConvertToneTables(RadioImage, RadioImage);
  EXPECT_TRUE(IsToneTableCurrent(RadioImage));
  EXPECT_EQ(GetBE(RadioImage, 29405, 2), 2930u);
  ToneFreqTables after;
  after.LoadFromImage(RadioImage);
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(after.tables[12].values[i], static_cast<int>((6000 + 500 * i) / 10.0 / 0.293 + 0.5));
    EXPECT_EQ(after.tables[4].values[i], 200 + i);
    EXPECT_EQ(after.tables[13].values[i], 6000 + 500 * i);
  }
  EXPECT_EQ(host.ErrorText(), "");
}
