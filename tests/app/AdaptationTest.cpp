/*
 * Checks what happens to a model when it is created from another kind's file, moved to another
 * product type, reloaded or read as a whole image. The tests change the global image, channel
 * table and setup directly, run the document or model pass, and then look at the same globals.
 * Edits to the table reach the image only through StoreModelToImage.
 */
#include "DocumentFixture.h"
#include "model/ChannelTable.h"
#include "model/DataFile.h"
#include "model/FactoryImage.h"
#include "model/KeyFunctions.h"
#include "model/ModelPasses.h"
#include "model/OptionAccessors.h"
#include "model/ProductAdaptation.h"
#include "model/RadioSetup.h"
#include "model/SetupAccessors.h"

TEST_F(DocumentTest, ANewHandheldModelFromAMobileFileIsAdapted) {
  // A mobile default file serves a handheld request of the same band.
  doc.CreateDefaultModel(1, 0, 1);
  // Set in the mobile file, so that finding 0 later shows the adaptation cleared it.
  fsetExternalPtt(RadioImage, 1);
  // The mobile image is saved under a handheld default's name, where the handheld request below
  // picks it up.
  ASSERT_TRUE(
      WriteDataFile(dir.File("defaultua.k31h"), RadioImage, DataFileTrailer::FromGlobals()));
  // Hidden beforehand, so that the 1 checked below must come from creating the model.
  ItemVisible[5] = 0;
  doc.CreateDefaultModel(1, 2, 0);
  EXPECT_EQ(TheRadioSetup->productType, 2);
  EXPECT_EQ(TheRadioSetup->lcdType, 0);
  EXPECT_EQ(fgetExternalPtt(RadioImage), 0u);
  EXPECT_EQ(fgetHornAlertTime(RadioImage), 1u);
  EXPECT_EQ(ItemVisible[5], 1);
  EXPECT_EQ(ItemVisible[18], 0);
  // Without a display the emergency display is on.
  EXPECT_EQ((RadioImage[664 + 1536] >> 5) & 1, 1);
  EXPECT_EQ(host.ErrorText(), "");
}

TEST_F(DocumentTest, HandheldType3LosesWhatItLacks) {
  doc.CreateDefaultModel(1, 2, 0);
  // These records get settings that the adaptation has to take away; on untouched records the
  // checks below could pass without it.
  ChannelData& page = TheChannelTable->records[2];
  page.flags |= 1;
  page.signalType = 3;
  page.signalNumber = 4;
  TheChannelTable->records[3].subBand = 1;
  TheChannelTable->records[3].flags |= 1;
  TheChannelTable->records[20].flags |= 1;
  TheChannelTable->records[4].aniMonitor = 1;

  TheRadioSetup->productType = 3;
  AdaptSettingsToProductType3();
  // The trip through the image shows that the adapted values are what is stored, not just what the
  // table held in memory.
  StoreModelToImage();
  LoadModelFromImage();
  EXPECT_EQ(fgetFirmwareCode(RadioImage), 0x0580u);
  EXPECT_EQ(TheChannelTable->records[2].signalType, 0);
  EXPECT_EQ(TheChannelTable->records[2].signalNumber, 0);
  EXPECT_EQ(TheChannelTable->records[3].rxFreq, 40010000);
  EXPECT_EQ(TheChannelTable->records[3].subBand, 0);
  EXPECT_EQ(TheChannelTable->records[4].aniMonitor, 0);
  EXPECT_EQ(TheChannelTable->records[20].flags & 1, 0);
  KeyFunctions keys;
  keys.LoadFromImage(RadioImage);
  EXPECT_EQ(keys.handheldKeys[1], 0);
  EXPECT_EQ(host.ErrorText(), "");
}

TEST_F(DocumentTest, OpeningTheCurrentFileReloadsIt) {
  doc.CreateDefaultModel(0, 0, 1);
  const std::string a = dir.File("a.k31");
  ASSERT_TRUE(SaveAs(a));
  TheChannelTable->records[7].flags |= 1;
  // The record was changed directly, so the modified mark is set by hand to bring up the save
  // question. Answering No must drop the change to record 7.
  DataModified = 1;
  host.ExpectMessageBox(IDNO, "Do you want to save changes ?");
  doc.OpenChosenFile(a);
  EXPECT_EQ(CurrentFilePath, a);
  EXPECT_EQ(TheChannelTable->records[7].flags & 1, 0);
  EXPECT_EQ(UseDefaultFile, 1);
  EXPECT_EQ(host.ErrorText(), "");
}

TEST_F(DocumentTest, WholeImageReaders) {
  doc.CreateDefaultModel(0, 0, 1);
  // Makes the saved image differ from the built-in one, so the two cannot be mistaken for each
  // other below.
  TheChannelTable->records[0].tag = "ALIGN REF   ";
  StoreModelToImage();
  ASSERT_TRUE(WriteDataFile(dir.File("mvmh.w31"), RadioImage, DataFileTrailer::FromGlobals()));
  std::vector<std::uint8_t> area(1920);
  ASSERT_TRUE(LoadAlignmentFile("mvmh.w31", area.data()));
  // The alignment area is the 1920 bytes of the image from offset 1792 up to 3711.
  EXPECT_TRUE(std::equal(area.begin(), area.end(), RadioImage + 1792));

  // The filler makes any byte the reader leaves unset show up in the comparison.
  std::vector<std::uint8_t> image(kImageSize, 0xA5);
  ASSERT_TRUE(ReadImageFile(dir.File("mvmh.w31"), image.data()));
  EXPECT_TRUE(std::equal(image.begin(), image.end(), RadioImage));

  // Announced for the alignment reader only. The missing file after it must raise no message, or
  // the error text at the end would not be empty.
  host.ExpectMessageBox(IDOK, "Problem opening file");
  EXPECT_FALSE(LoadAlignmentFile("hvm.w31", area.data()));
  // Silent, and the built-in image when the file is missing.
  EXPECT_TRUE(ReadImageFileOrDefault(dir.File("none.k31"), image.data()));
  std::vector<std::uint8_t> factory(kImageSize);
  FactoryImage::Copy(0, 0, factory.data());
  EXPECT_EQ(image, factory);
  EXPECT_EQ(host.ErrorText(), "");
}
