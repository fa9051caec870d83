#include <gtest/gtest.h>

#include "DocumentFixture.h"
#include "GlobalsGuard.h"
#include "ModelPointers.h"
#include "align/CAlignEngine.h"
#include "app/SerialRadioLink.h"
#include "model/ChannelTable.h"
#include "model/OptionState.h"
#include "model/RadioSetup.h"
#include "model/RadioTypeCode.h"
#include "serial/SerialGlobals.h"
#include "serial/TransferGlobals.h"

// A link that ends in the middle of a command (an exception, the program
// closing) frees what the command made and leaves no global pointing at it.
TEST(SerialRadioLinkOwnership, EndingFreesWhatACommandLeftAndClearsItsGlobals) {
  GlobalsGuard globals;
  {
    SerialRadioLink link;
    link.CreateDriver(kAlignReadTimeoutMs);
    link.AllocateBackupImage();
    link.AllocateSecondImage();
    link.CreateAlignEngine();
    ASSERT_TRUE(SerialDriver && BackupImage && SecondImage && AlignEngine);
  }
  EXPECT_EQ(SerialDriver, nullptr);
  EXPECT_EQ(BackupImage, nullptr);
  EXPECT_EQ(SecondImage, nullptr);
  EXPECT_EQ(AlignEngine, nullptr);
}

// The document frees only the model it made: objects a caller made current
// stay its own.
TEST_F(DocumentTest, FreeModelLeavesObjectsTheDocumentDidNotMake) {
  GlobalsGuard globals;
  ImageBytes image{};
  RadioSetup setup;
  ChannelTable table;
  OptionState options;
  RadioTypeCode typeCode;
  ModelPointers{image.data(), &setup, &table, &options, &typeCode}.Install();
  doc.FreeModel();
  EXPECT_EQ(TheRadioSetup, &setup);
  EXPECT_EQ(RadioImage, image.data());
}

TEST(GlobalsGuard, PutsBackPointersValuesArraysAndTexts) {
  std::uint8_t image[4] = {};
  std::uint8_t* const image0 = RadioImage;
  const int visible0 = ItemVisible[3];
  const std::string port0 = ComPort;
  const unsigned total0 = TransferTotal;
  {
    GlobalsGuard globals;
    RadioImage = image;
    ItemVisible[3] = visible0 + 1;
    ComPort = port0 + "/elsewhere";
    TransferTotal = total0 + 1;
  }
  EXPECT_EQ(RadioImage, image0);
  EXPECT_EQ(ItemVisible[3], visible0);
  EXPECT_EQ(ComPort, port0);
  EXPECT_EQ(TransferTotal, total0);
}
