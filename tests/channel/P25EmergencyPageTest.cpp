/*
 * Checks that the emergency page turns two packed image bytes into list choices and back. Each
 * list owns a few bits of a byte; OK replaces those bits and keeps the others, and Cancel writes
 * nothing. The product type picks the byte pair: 762 and 763, or 2298 and 2299 for type 2.
 */
#include <gtest/gtest.h>

#include "P25TestEnv.h"
#include "channel/CP25EmergencyPage.h"
#include "dialogs/405_p25.h"

namespace {
class EmergencyPage : public P25PageTest {
 protected:
  explicit EmergencyPage(int productType = 0) : P25PageTest(productType) {}
  void Open() {
    sheet.AddPage(&page);
    sheet.Create();
  }
  CP25EmergencyPage page{&sheet};
};

TEST_F(EmergencyPage, ShowsTheBitFieldsOfTheSettingsByte) {
  // Bits 4 to 6 hold 5 for Mode 2, bits 1 to 3 hold 4 for Blue, and bit 0 is the brightness.
  RadioImage[762] = 0x58;
  RadioImage[763] = (2 << 3) | (1 << 1);
  Open();
  EXPECT_EQ(page.GetItemValue(0), "Mode 2");
  EXPECT_EQ(page.GetItemValue(1), "Blue");
  EXPECT_EQ(page.GetItemValue(2), "Nomal");
  EXPECT_EQ(page.GetItemValue(3), "C");
  EXPECT_EQ(page.GetItemValue(4), "Single");
  EXPECT_EQ(page.GetItemLabel(2), "RX Emergency LED brightness");
  EXPECT_EQ(page.GetPrintLine(2),
            std::string(5, ' ') + "RX Emergency LED brightness: " + "Nomal" + std::string(15, ' '));
}

TEST_F(EmergencyPage, OkWritesOnlyTheChosenBits) {
  RadioImage[762] = 0xD8;  // bit 7 belongs to no item
  RadioImage[763] = 0xC1;
  Open();
  DataModified = 0;
  // White is 7 in bits 1 to 3 and Bright sets bit 0, so 0xD8 | 0x0E | 0x01 gives 0xDF.
  page.InputSelect(IDC_EMERGENCY_LIST_FIRST + 1, 6);  // White
  page.InputSelect(IDC_EMERGENCY_LIST_FIRST + 2, 1);  // Bright
  sheet.InputClick(IDOK);
  EXPECT_EQ(RadioImage[762], 0xDF);
  EXPECT_EQ(RadioImage[763], 0xC1);
  EXPECT_EQ(DataModified, 0);
}

TEST_F(EmergencyPage, CancelLeavesTheImageByteIdentical) {
  FillPattern();
  const auto before = Bytes();
  Open();
  page.InputSelect(IDC_EMERGENCY_LIST_FIRST, 4);
  page.InputSelect(IDC_EMERGENCY_LIST_FIRST + 4, 2);
  sheet.InputClick(IDCANCEL);
  EXPECT_EQ(Bytes(), before);
}

// A list without a matching entry shows nothing and must leave its bits alone, or opening the page
// and pressing OK would change the image.
TEST_F(EmergencyPage, AnUnlistedValueIsKeptOnOk) {
  RadioImage[762] = 0x10;  // blink 1 and colour 0 are in no list
  Open();
  EXPECT_EQ(page.GetItemValue(0), "");
  sheet.InputClick(IDOK);
  EXPECT_EQ(RadioImage[762], 0x10);
}

class EmergencyHandheld : public EmergencyPage {
 protected:
  EmergencyHandheld() : EmergencyPage(2) {}
};

TEST_F(EmergencyHandheld, ReadsAndWritesTheHandheldBytes) {
  RadioImage[2298] = 0x60;
  RadioImage[2299] = 0x38;
  Open();
  EXPECT_EQ(page.GetItemValue(0), "Mode 3");
  EXPECT_EQ(page.GetItemValue(3), "Disable");
  // Step is 2 in bits 1 and 2, which turns 0x38 into 0x3C.
  page.InputSelect(IDC_EMERGENCY_LIST_FIRST + 4, 2);  // Step
  sheet.InputClick(IDOK);
  EXPECT_EQ(RadioImage[2299], 0x3C);
  EXPECT_EQ(RadioImage[762], 0);
}
}  // namespace
