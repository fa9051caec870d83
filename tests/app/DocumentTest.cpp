/*
 * Drives the document's new, open and save commands and checks the resulting image bytes, decoded
 * model, globals and files on disk. Expected images come from FactoryImage; edited ones come from
 * Populate, which fills channels and leaves the document marked as modified. Dialog answers must
 * be queued on host before the command that raises them, and each test ends by requiring an empty
 * ErrorText. CreateDefaultModel takes band, product type and LCD type, in that order.
 */
#include <cstring>

#include "DocumentFixture.h"
#include "KindBand.h"
#include "model/ChannelTable.h"
#include "model/DataFile.h"
#include "model/DefaultImage.h"
#include "model/FactoryImage.h"
#include "model/ModelPasses.h"
#include "model/OptionState.h"
#include "model/RadioSetup.h"
#include "model/SetupAccessors.h"

namespace {
std::vector<std::uint8_t> Factory(int kind, int band) {
  std::vector<std::uint8_t> v(kImageSize);
  FactoryImage::Copy(kind, band, v.data());
  return v;
}

// Programs a few channels and a power-on tag, the way editing would.
void Populate() {
  for (int i = 0; i < 12; ++i) {
    ChannelData& c = TheChannelTable->records[i];
    c.flags |= 1;
    // With a low limit of 40000000, record 5 receives on 40000000 + 100000 + 625000 = 40725000 and
    // transmits 60000 higher. Later tests compute the same sum to recognise a reopened file.
    c.rxFreq = BandLowLimit + 100000 + i * 125000;
    c.txFreq = c.rxFreq + 60000;
    // Pads the tag to 12 characters: CH0 gets 9 spaces, CH11 gets 8.
    c.tag = "CH" + std::to_string(i) + std::string(10 - std::to_string(i).size(), ' ');
  }
  // The store comes first so that it cannot write over the tag poked into the image next; the load
  // then brings the model in line with the image.
  StoreModelToImage();
  std::memcpy(RadioImage + FieldOffset(Area::Settings, 1024), "FLEET 7     ", 12);
  LoadModelFromImage();
  DataModified = 1;
}
}  // namespace

TEST_F(DocumentTest, FirstStartBuildsTheMobileVhfImageAndWritesItsDefaultFile) {
  ASSERT_TRUE(doc.OnNewDocument());
  EXPECT_EQ(Differences(CurrentImage(), Factory(kKindMobile, 0)), "");
  EXPECT_EQ(CurrentFilePath, "<none>");
  EXPECT_EQ(frame.title, "<none>");
  EXPECT_EQ(UseDefaultFile, 0);
  EXPECT_EQ(DataModified, 0);
  // 34432 image bytes plus a 24-byte trailer.
  EXPECT_EQ(ReadBytes(dir.File("defaultv.k31")).size(), 34456u);
  EXPECT_TRUE(frame.recent.empty());
  EXPECT_EQ(host.ErrorText(), "");
}

TEST_F(DocumentTest, AStartBandOutOfRangeCountsAsNoneChosen) {
  for (int band : {7, 15, 38, -1}) {
    StartBand = band;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_EQ(Differences(CurrentImage(), Factory(kKindMobile, 0)), "") << band;
    EXPECT_EQ(BandLowLimit, FactoryImage::Trailer(kKindMobile, 0).bandLowLimit) << band;
  }
  EXPECT_EQ(host.ErrorText(), "");
}

class NewFromBuiltIn : public DocumentTest, public ::testing::WithParamInterface<KindBand> {};

TEST_P(NewFromBuiltIn, DecodesToTheFactoryDefaults) {
  const auto [kind, band] = GetParam();
  const int productType = kind == kKindHandheld ? 2 : 0;
  doc.CreateDefaultModel(band, productType, 1);
  EXPECT_EQ(TheRadioSetup->productType, productType);
  // Bands from 4 up read back as 0 from the set-up record; the limits checked below still have to
  // be those of the band asked for.
  EXPECT_EQ(TheRadioSetup->band, band < 4 ? band : 0);
  EXPECT_EQ(TheRadioSetup->lcdType, 1);
  EXPECT_EQ(Differences(CurrentImage(), Factory(kind, band)), "");
  const DataFileTrailer t = FactoryImage::Trailer(kind, band);
  EXPECT_EQ(BandLowLimit, t.bandLowLimit);
  EXPECT_EQ(BandHighLimit, t.bandHighLimit);
  // The model was written as the band's default file.
  EXPECT_EQ(ReadBytes(dir.File(DefaultFileName(kind, band))).size(), 34456u);
  EXPECT_EQ(CurrentFilePath, "<none>");
  EXPECT_EQ(host.ErrorText(), "");
}

INSTANTIATE_TEST_SUITE_P(All, NewFromBuiltIn, ::testing::ValuesIn(AllKindsAndBands()),
                         [](const auto& tp) { return KindBandName(tp.param); });

TEST_F(DocumentTest, ADefaultFileBesideTheProgramIsUsed) {
  // Make a handheld UHF D default file with a mark of its own.
  doc.CreateDefaultModel(3, 2, 1);
  std::memcpy(RadioImage + FieldOffset(Area::Settings, 1024), "FROM FILE   ", 12);
  const std::string file = dir.File("defaultud.k31h");
  ASSERT_TRUE(WriteDataFile(file, RadioImage, DataFileTrailer::FromGlobals()));
  // Removing a file that is absent does nothing. With it gone, the check for it below shows that
  // starting did not build the mobile VHF default beside the handheld file.
  std::filesystem::remove(dir.File("defaultv.k31"));
  doc.FreeModel();

  ASSERT_TRUE(doc.OnNewDocument());
  EXPECT_EQ(CurrentFilePath, file);
  EXPECT_EQ(UseDefaultFile, 1);
  EXPECT_EQ(TheRadioSetup->productType, 2);
  EXPECT_EQ(TheRadioSetup->band, 3);
  EXPECT_EQ(std::memcmp(RadioImage + FieldOffset(Area::Settings, 1024), "FROM FILE   ", 12), 0);
  EXPECT_FALSE(std::filesystem::exists(dir.File("defaultv.k31")));
  EXPECT_EQ(host.ErrorText(), "");
}

TEST_F(DocumentTest, OptionSignallingOfAUnit6DefaultFileSurvivesAStore) {
  // A mobile VHF default file of a radio with an LTU-65 unit of variant 4,
  // whose first channels call through the option unit.
  doc.CreateDefaultModel(0, 0, 1);
  TheOptionState->unitCode = 4;
  TheOptionState->unitVariant = 4;
  RadioImage[40] = 0x84;
  for (int i = 0; i < 4; ++i) {
    ChannelData& c = TheChannelTable->records[i];
    c.flags |= 1;
    c.signalType = 1;
    c.signalNumber = i + 1;
  }
  StoreModelToImage();
  // The store above ran with unit code 4, and only now does byte 40 change from 0x84 to 0x86.
  // Reopened, the file must give unit code 6 with variant 4.
  RadioImage[40] = 0x86;
  ASSERT_TRUE(WriteDataFile(dir.File("defaultv.k31"), RadioImage, DataFileTrailer::FromGlobals()));
  doc.FreeModel();

  ASSERT_TRUE(doc.OnNewDocument());
  ASSERT_EQ(UseDefaultFile, 1);
  EXPECT_EQ(TheOptionState->unitCode, 6);
  EXPECT_EQ(TheOptionState->unitVariant, 4);
  // A store under unit code 6 followed by a fresh load: signalling that the store dropped would
  // show up here as a changed type or number.
  StoreModelToImage();
  LoadModelFromImage();
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(TheChannelTable->records[i].signalType, 1) << i;
    EXPECT_EQ(TheChannelTable->records[i].signalNumber, i + 1) << i;
  }
  EXPECT_EQ(host.ErrorText(), "");
}

TEST_F(DocumentTest, OpenAndSaveRoundTripIsByteExact) {
  doc.CreateDefaultModel(1, 0, 1);
  Populate();
  const std::string a = dir.File("a.k31");
  ASSERT_TRUE(SaveAs(a));
  EXPECT_EQ(CurrentFilePath, a);
  EXPECT_EQ(DataModified, 0);

  // Puts a band 2 handheld in place of the saved model, so that the band 1 and channel 5 found
  // after opening can only come from the file. The save cleared DataModified, and no save question
  // is expected.
  doc.CreateDefaultModel(2, 2, 1);
  doc.OpenChosenFile(a);
  EXPECT_EQ(CurrentFilePath, a);
  EXPECT_EQ(frame.title, a);
  EXPECT_EQ(TheRadioSetup->band, 1);
  EXPECT_EQ(TheChannelTable->records[5].rxFreq, 40000000 + 100000 + 5 * 125000);
  const std::string b = dir.File("b.k31");
  ASSERT_TRUE(SaveAs(b));
  EXPECT_EQ(ReadBytes(b), ReadBytes(a));
  EXPECT_EQ(frame.recent.back(), b);
  EXPECT_EQ(host.ErrorText(), "");
}

TEST_F(DocumentTest, AnOlderFileOpensAndIsSavedWhole) {
  doc.CreateDefaultModel(0, 0, 1);
  Populate();
  const std::string full = dir.File("full.k31");
  ASSERT_TRUE(SaveAs(full));
  auto bytes = ReadBytes(full);
  // Cuts the image to its first 32896 bytes and puts the 24-byte trailer straight after them,
  // 32920 bytes in all, which leaves out the last 1536 image bytes.
  std::vector<std::uint8_t> old(bytes.begin(), bytes.begin() + 32896);
  old.insert(old.end(), bytes.end() - 24, bytes.end());
  const std::string path = dir.File("old.k31");
  WriteBytes(path, old);

  doc.OpenChosenFile(path);
  EXPECT_EQ(CurrentFilePath, path);
  EXPECT_EQ(TheChannelTable->records[3].rxFreq, 13400000 + 100000 + 3 * 125000);
  ASSERT_TRUE(doc.OnFileSave());
  auto saved = ReadBytes(path);
  ASSERT_EQ(saved.size(), 34456u);
  // Only the part the old file held is compared; the size check above shows that the missing 1536
  // bytes were added.
  EXPECT_TRUE(std::equal(saved.begin(), saved.begin() + 32896, bytes.begin()));
  EXPECT_EQ(host.ErrorText(), "");
}

TEST_F(DocumentTest, UnreadableFilesChangeNothing) {
  doc.CreateDefaultModel(1, 0, 1);
  Populate();
  const auto image = CurrentImage();
  const std::string before = CurrentFilePath;
  // Populate left DataModified at 1, yet only the file's own error is expected: a file that cannot
  // be opened must not lead to the save question.
  host.ExpectMessageBox(IDOK, "Problem opening file");
  doc.OpenChosenFile(dir.File("missing.k31"));
  EXPECT_EQ(CurrentImage(), image);
  // File Open checks the size; the recent-file list and the command line
  // read the file, with the same care. A whole image with a garbled trailer
  // is read (last, as it opens).
  const struct {
    const char* name;
    size_t size;
    const char* openMessage;
    const char* readMessage;  // nullptr: the read opens it
  } cases[] = {{"empty.k31", 0, "format is invalid", "Problem reading from file"},
               {"short.k31", 1000, "format is invalid", "Problem reading from file"},
               {"image_only.k31", 34432, "format is invalid", "Problem reading from file"},
               {"garbled.k31", 34457, "format is invalid", nullptr}};
  for (auto c : cases) {
    std::vector<std::uint8_t> bytes(c.size);
    // A repeatable pattern, 7, 138, 13 and so on, so that bytes copied from a refused file would
    // show up in the image comparison.
    for (size_t i = 0; i < c.size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 131 + 7);
    WriteBytes(dir.File(c.name), bytes);
    host.ExpectMessageBox(IDOK, c.openMessage);
    doc.OpenChosenFile(dir.File(c.name));
    // This is the 34457-byte file, one byte over a full 34456: refused by size above, accepted by
    // the read.
    if (!c.readMessage) {
      // Its garbled channel values are made storable, and Open says so.
      host.ExpectMessageBoxId(IDOK, 1301);
      EXPECT_TRUE(doc.OpenDocumentFile(dir.File(c.name)));
      EXPECT_EQ(CurrentFilePath, dir.File(c.name));
      continue;
    }
    host.ExpectMessageBox(IDOK, c.readMessage);
    EXPECT_FALSE(doc.OpenDocumentFile(dir.File(c.name)));
    EXPECT_EQ(CurrentImage(), image) << c.name;
    EXPECT_EQ(CurrentFilePath, before) << c.name;
    EXPECT_EQ(DataModified, 1) << c.name;
  }
  EXPECT_EQ(host.ErrorText(), "");
}

TEST_F(DocumentTest, AFileOneByteLongIsOpenedOnlyFromTheRecentList) {
  doc.CreateDefaultModel(1, 0, 1);
  Populate();
  const std::string a = dir.File("a.k31");
  ASSERT_TRUE(SaveAs(a));
  auto bytes = ReadBytes(a);
  bytes.push_back(0);
  const std::string path = dir.File("long.k31");
  WriteBytes(path, bytes);
  // Another band is made current so that band 1 and channel 5 at 40725000 below prove the long
  // file was read in spite of its extra byte.
  doc.CreateDefaultModel(2, 0, 1);
  const auto image = CurrentImage();

  host.ExpectMessageBox(IDOK, "The File cannot be Opened.");
  doc.OpenChosenFile(path);
  EXPECT_EQ(CurrentImage(), image);

  ASSERT_TRUE(doc.OpenDocumentFile(path));
  EXPECT_EQ(CurrentFilePath, path);
  EXPECT_EQ(TheRadioSetup->band, 1);
  EXPECT_EQ(TheChannelTable->records[5].rxFreq, 40000000 + 100000 + 5 * 125000);
  EXPECT_EQ(host.ErrorText(), "");
}

TEST_F(DocumentTest, UnsavedChangesAreKeptWhenTheirSaveIsCancelled) {
  doc.CreateDefaultModel(1, 0, 1);
  const std::string other = dir.File("other.k31");
  ASSERT_TRUE(SaveAs(other));
  // The file was saved before this call, so it holds no programmed channels; bit 0 of record 5's
  // flags tells the two states apart.
  Populate();
  const auto image = CurrentImage();
  // Answering yes leads to a Save As dialog although the document already has a name; cancelling
  // that dialog must also cancel the open.
  host.ExpectMessageBox(IDYES, "Do you want to save changes ?");
  host.ExpectFileDialog("");  // the Save As is cancelled
  doc.OpenChosenFile(other);
  EXPECT_EQ(CurrentImage(), image);
  EXPECT_EQ(DataModified, 1);

  // Answering no drops the edits and lets the open go ahead.
  host.ExpectMessageBox(IDNO, "Do you want to save changes ?");
  doc.OpenChosenFile(other);
  EXPECT_EQ(DataModified, 0);
  EXPECT_EQ(TheChannelTable->records[5].flags & 1, 0);
  EXPECT_EQ(host.ErrorText(), "");
}

TEST_F(DocumentTest, FailedSaveAsKeepsTheOldName) {
  doc.CreateDefaultModel(1, 0, 1);
  const std::string a = dir.File("a.k31");
  ASSERT_TRUE(SaveAs(a));
  // A directory that already has the chosen name cannot be opened as a file, and neither can the
  // later path, whose parent folder does not exist. Both failures must leave the earlier name in
  // place.
  std::filesystem::create_directory(dir.File("folder.k31"));
  host.ExpectMessageBox(IDOK, "Problem opening file");
  EXPECT_FALSE(SaveAs(dir.File("folder.k31")));
  EXPECT_EQ(CurrentFilePath, a);
  host.ExpectMessageBox(IDOK, "Problem opening file");
  EXPECT_FALSE(SaveAs(dir.File("nowhere/x.k31")));
  EXPECT_EQ(CurrentFilePath, a);
  EXPECT_EQ(host.ErrorText(), "");
}

TEST_F(DocumentTest, SaveQuestionsAndRefusals) {
  doc.CreateDefaultModel(0, 0, 1);
  // An unnamed document is not saved by Save.
  host.ExpectMessageBox(IDOK, "File Name = <none>");
  EXPECT_FALSE(doc.OnFileSave());
  // A default file name asks first.
  const std::string def = dir.File("defaultv.k31");
  // The name picked in the dialog is what raises this question, so it comes up after the dialog
  // although it is queued first. Answering no gives up the save.
  host.ExpectMessageBox(IDNO, "Do  you want to write default file?");
  host.ExpectFileDialog(def);
  EXPECT_FALSE(doc.OnFileSaveAs());
  // A name without extension gets the kind's.
  ASSERT_TRUE(SaveAs(dir.File("noext")));
  // The added extension is the upper-case K31 that the dialog was given as its default.
  EXPECT_EQ(CurrentFilePath, dir.File("noext.K31"));
  EXPECT_EQ(host.FileDialogs().back().defaultExt, "K31");
  EXPECT_EQ(host.ErrorText(), "");
}
