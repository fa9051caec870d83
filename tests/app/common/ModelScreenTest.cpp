/*
 * Tests the model screen, where band, product type and LCD type are chosen, both opened directly
 * and through File New. A selection acts on the shared radio setup at once, while the image
 * changes only later, so several tests look at the model while the screen is still open. New
 * documents are compared with ones the document object creates directly from the same three
 * values. Band changes ask for confirmation, so those tests announce the expected message box and
 * its answer before making the selection.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScreenTest.h"
#include "common/CCmModel.h"
#include "menus/128_mainframe.h"
#include "model/ChannelTable.h"
#include "model/DisplayTexts.h"
#include "model/RadioSetup.h"

namespace {
using M = CCmModel;

class ModelScreen : public ScreenTest {
 protected:
  void SetUp() override { NewDocument(0, 0, 1); }

  // File New through the main frame.
  void RunFileNew(std::function<void(Window&)> script) {
    RunCommand(ID_FILE_NEW, IDD_MODEL, std::move(script));
  }
  // Encodes the shared channel table over a copy of the image, which reveals channel changes that
  // have not been stored yet. Image() alone would miss them.
  static std::vector<std::uint8_t> ChannelBytes() {
    std::vector<std::uint8_t> copy = Image();
    TheChannelTable->StoreToImage(copy.data());
    return copy;
  }
};

struct Combination {
  int band, productType, lcdType;
};

// GoogleTest accepts only letters, digits and underscores in a test name, so anything else in a
// band name, such as a space, becomes an underscore.
std::string CombinationName(const ::testing::TestParamInfo<Combination>& info) {
  const Combination& c = info.param;
  std::string name = std::string(VocabText(VocabBandNames, c.band)) + "_type" +
                     std::to_string(c.productType) + "_lcd" + std::to_string(c.lcdType);
  // The cast matters because isalnum is undefined for negative values, which a plain char can
  // hold.
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

// Four bands, three product types and two LCD types give 24 combinations. Type 1 is left out
// because the screen turns it into 0.
std::vector<Combination> AllCombinations() {
  std::vector<Combination> all;
  for (int band = 0; band < 4; ++band)
    for (int type : {0, 2, 3})
      for (int lcd : {0, 1}) all.push_back({band, type, lcd});
  return all;
}

class ModelNew : public ModelScreen, public ::testing::WithParamInterface<Combination> {};

TEST_P(ModelNew, GivesTheBuiltInImageOfTheChosenCombination) {
  const Combination& c = GetParam();
  // Each of the two creations gets its own program directory, so nothing the first one leaves
  // there can influence the second.
  TempDir newDir, freshDir;
  DataFolders::SetProgramDirectory(newDir.Path());
  host.ExpectMessageBox(IDYES, "Change frequency band?");  // every band selection asks
  RunFileNew([&](Window& w) {
    Select(w, IDC_MODEL_BAND, c.band);
    // The list has no entry for type 1: types 0, 2 and 3 sit at items 0, 1 and 2.
    Select(w, IDC_MODEL_PRODUCT_TYPE, c.productType == 0 ? 0 : c.productType - 1);
    Select(w, IDC_MODEL_LCD_TYPE, c.lcdType);
    PressOk(w);
  });
  EXPECT_EQ(view.calls, std::vector<std::string>({"RefreshAll", "RefreshAll"}));
  // Copied now because creating the reference document below replaces the image.
  const auto made = Image();

  DataFolders::SetProgramDirectory(freshDir.Path());
  doc.CreateDefaultModel(c.band, c.productType, c.lcdType);
  EXPECT_EQ(ChangedOffsets(made, Image()), std::vector<int>{});
  EXPECT_EQ(TheRadioSetup->band, c.band);
  EXPECT_EQ(TheRadioSetup->productType, c.productType);
  EXPECT_EQ(TheRadioSetup->lcdType, c.lcdType);
}
INSTANTIATE_TEST_SUITE_P(All, ModelNew, ::testing::ValuesIn(AllCombinations()), CombinationName);

TEST_F(ModelScreen, OpensShowingTheCurrentChoiceWithItsPrompt) {
  // Created without a script so that the test can inspect it step by step. It therefore has to
  // destroy the window itself.
  M screen;
  ASSERT_TRUE(screen.Create());
  EXPECT_EQ(screen.GetWindowText(), "Model");
  EXPECT_EQ(screen.Item(IDC_MODEL_BAND).GetLBText(screen.Item(IDC_MODEL_BAND).GetCurSel()), "VHF");
  EXPECT_EQ(screen.Item(IDC_MODEL_PRODUCT_TYPE).GetCount(), 3);
  EXPECT_EQ(screen.Item(IDC_MODEL_PRODUCT_TYPE).GetLBText(1), "handheld(KT-Q540)");
  EXPECT_EQ(screen.Item(IDC_MODEL_LCD_TYPE).GetCurSel(), 1);
  EXPECT_EQ(screen.GetFocus(), IDC_MODEL_BAND);
  EXPECT_EQ(screen.StatusText(0), "Frequency Band(VHF/UHF A/UHF H/UHF D)");
  EXPECT_EQ(screen.StatusText(1), "<SELECT>");
  screen.InputFocus(IDC_MODEL_PRODUCT_TYPE);
  EXPECT_EQ(screen.StatusText(0), "Product Type(Mobile/Handheld)");
  screen.InputHelp(IDOK);
  screen.InputHelp(IDC_MODEL_LCD_TYPE);
  // The first value is 0x20000 + 219, from the OK button. The second, from the LCD list, carries
  // the same 219 in its upper half and 5913 in the lower 16 bits.
  EXPECT_EQ(host.HelpContexts(),
            (std::vector<unsigned>{131291u, 0x80000000u + (219u << 16) + 5913u}));
  screen.DestroyWindow();
}

TEST_F(ModelScreen, LowBandShowsVhfAndNewKeepsIt) {
  // Band 5 has no entry of its own in the list, which falls back to showing item 0. Since the
  // script selects nothing, OK must keep 5 and not store the band on show.
  TheRadioSetup->band = 5;
  TempDir newDir, freshDir;
  DataFolders::SetProgramDirectory(newDir.Path());
  int shown = -1;
  RunFileNew([&](Window& w) {
    shown = w.Item(IDC_MODEL_BAND).GetCurSel();
    PressOk(w);
  });
  EXPECT_EQ(shown, 0);
  const auto made = Image();
  // The new document is the low band's, not the VHF one that was shown.
  DataFolders::SetProgramDirectory(freshDir.Path());
  doc.CreateDefaultModel(5, 0, 1);
  EXPECT_EQ(ChangedOffsets(made, Image()), std::vector<int>{});
  // Confirms that the two bands give different images. If they were equal, the comparison above
  // could not tell which band was used.
  doc.CreateDefaultModel(0, 0, 1);
  EXPECT_NE(made, Image());
}

TEST_F(ModelScreen, AnsweringNoKeepsBandAndChannels) {
  const auto channels = ChannelBytes();
  host.ExpectMessageBox(IDNO, "Change frequency band?");
  M screen;
  // Starting at -1 makes the checks fail if the script never runs.
  int shown = -1, band = -1;
  bool channelsKept = false;
  Run(screen, [&](Window& w) {
    // The selection itself raises the question, and answering No has to put the list back to item
    // 0.
    Select(w, IDC_MODEL_BAND, 2);
    // While the screen is open: Cancel would decode the model again anyway.
    shown = w.Item(IDC_MODEL_BAND).GetCurSel();
    band = TheRadioSetup->band;
    channelsKept = ChannelBytes() == channels;
    PressOk(w);
  });
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(band, 0);
  EXPECT_TRUE(channelsKept);
  EXPECT_EQ(screen.BandChanged, 0);
}

TEST_F(ModelScreen, ConfirmedBandChangeClearsChannelsButCancelRestoresAll) {
  const auto before = Image();
  const auto channels = ChannelBytes();
  host.ExpectMessageBox(IDYES);
  M screen;
  bool clearedWhileOpen = false;
  Run(screen, [&](Window& w) {
    Select(w, IDC_MODEL_BAND, 1);
    // Yes changes the shared model immediately, before OK. Cancel must therefore undo both the
    // band and the cleared channels, which the checks after the run confirm.
    clearedWhileOpen = ChannelBytes() != channels && TheRadioSetup->band == 1;
    PressCancel(w);
  });
  EXPECT_TRUE(clearedWhileOpen);
  EXPECT_EQ(screen.BandChanged, 0);
  EXPECT_EQ(TheRadioSetup->band, 0);
  EXPECT_EQ(ChannelBytes(), channels);
  EXPECT_EQ(Image(), before);
  EXPECT_EQ(DataModified, 0);
}

TEST_F(ModelScreen, ProductTypeOneCountsAsMobile) {
  TheRadioSetup->productType = 1;
  M screen;
  ASSERT_TRUE(screen.Create());
  // Opening the screen already rewrites the type in the shared setup; no selection or OK is
  // needed.
  EXPECT_EQ(TheRadioSetup->productType, 0);
  EXPECT_EQ(screen.Item(IDC_MODEL_PRODUCT_TYPE).GetCurSel(), 0);
  screen.DestroyWindow();
}

TEST_F(ModelScreen, ProductTypeChangesFollowTheTypeCurrentAtEachSelection) {
  // The two remembered LCD types differ, so the LCD type after each selection tells which one was
  // taken.
  TheRadioSetup->mobileLcdType = 0;
  TheRadioSetup->handheldLcdType = 1;
  M screen;
  ASSERT_TRUE(screen.Create());
  Select(screen, IDC_MODEL_PRODUCT_TYPE, 1);  // type 2 takes the handheld LCD type
  EXPECT_EQ(screen.ProductTypeChanged, 1);
  EXPECT_EQ(TheRadioSetup->lcdType, 1);
  EXPECT_EQ(screen.Item(IDC_MODEL_LCD_TYPE).GetCurSel(), 1);
  Select(screen, IDC_MODEL_PRODUCT_TYPE, 2);  // 2 to 3: the handheld one again
  EXPECT_EQ(TheRadioSetup->productType, 3);
  EXPECT_EQ(TheRadioSetup->lcdType, 1);
  Select(screen, IDC_MODEL_PRODUCT_TYPE, 0);  // back to mobile still differs
  // The flag compares with the type in force just before the selection, not with the one at
  // opening. Going from 3 to 0 therefore counts as a change although the screen opened with 0, and
  // picking 0 again clears the flag.
  EXPECT_EQ(screen.ProductTypeChanged, 1);
  EXPECT_EQ(TheRadioSetup->lcdType, 0);
  Select(screen, IDC_MODEL_PRODUCT_TYPE, 0);  // the same type again
  EXPECT_EQ(screen.ProductTypeChanged, 0);
  EXPECT_TRUE(host.MessageBoxes().empty()) << "a product type is not asked";
  EXPECT_EQ(DataModified, 0);
  screen.DestroyWindow();
}

TEST_F(ModelScreen, OkActsOnlyFromTheOkButton) {
  M screen;
  Run(screen, [](Window& w) {
    w.InputFocus(IDC_MODEL_LCD_TYPE);
    w.InputKey(VK_RETURN);  // opens the list
    EXPECT_FALSE(w.IsEnded());
    EXPECT_TRUE(w.Item(IDC_MODEL_LCD_TYPE).GetDroppedState());
    // The second Return goes to the open list, so the screen is still there for PressOk.
    w.InputKey(VK_RETURN);
    PressOk(w);
  });
  EXPECT_EQ(screen.Result(), IDOK);
}
}  // namespace
