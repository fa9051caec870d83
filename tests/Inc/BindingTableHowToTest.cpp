// The how-to of Inc/BindingTable.h, built with real templates and models:
// if the way a screen is written changes, this file and that comment change
// together.
#include <gtest/gtest.h>

#include "HeadlessTest.h"
#include "Inc/BindingTable.h"
#include "Inc/CCmScreen.h"
#include "Inc/ComboLists.h"
#include "Inc/HSettingsPage.h"
#include "ScreenGlobalsGuard.h"
#include "dialogs/513_scan.h"
#include "dialogs/515_password.h"
#include "model/ModelGlobals.h"
#include "model/PowerOnPassword.h"
#include "model/RadioImage.h"
#include "model/ScanData.h"

namespace {
// A plain screen.
class HowToScan : public CCmScreen {
 public:
  explicit HowToScan(Window* parent = nullptr) : CCmScreen(IDD_SCAN, parent) {}

 protected:
  // Runs on the model before ShowAll copies it to the controls; the table itself does not read the
  // image.
  void LoadModels() override { scan_.LoadFromImage(RadioImage); }
  void InitControls() override {
    Bind(fields_);
    fields_.ShowAll();
  }
  void StoreModels() override { scan_.StoreToImage(RadioImage); }

 private:
  // Has to stay above fields_: members are built in declaration order, and the table is
  // constructed over this object.
  ScanData scan_;
  // The condition on the third row reads the model and not the control, so a beep selection has to
  // be stored in scanBeep before it can take effect.
  BindingTable<ScanData> fields_{
      scan_,
      {
          bind::Choice(IDC_SCAN_TALK_BACK, &ScanData::talkBack, VocabItems(VocabDisableEnable)),
          bind::Choice(IDC_SCAN_BEEP, &ScanData::scanBeep, VocabItems(VocabDisableEnable)),
          bind::Choice(IDC_SCAN_PRI_BEEP, &ScanData::priBeep, VocabItems(VocabDisableEnable))
              .EnabledWhen([](const ScanData& s) { return s.scanBeep != 0; }),
      }};
};

// A page of a settings sheet.
class HowToPassPage : public HSettingsPage {
 public:
  HowToPassPage() : HSettingsPage(IDD_PASS_POWER_ON) {}
  bool OnInitDialog() override {
    HSettingsPage::OnInitDialog();
    // Loading comes before ShowAll, or the list would show the model's initial value instead of
    // the image's.
    pass_.LoadFromImage(RadioImage);
    Bind(fields_);
    fields_.ShowAll();
    return true;
  }
  void OnOK() override { pass_.StoreToImage(RadioImage); }

 private:
  PowerOnPassword pass_;
  // The list stores the number paired with the text, so "Enable" writes 0 into disabled.
  BindingTable<PowerOnPassword> fields_{pass_,
                                        {bind::List(IDC_PASS_ON_ENABLE, &PowerOnPassword::disabled,
                                                    DataList({{"Enable", 0}, {"Disable", 1}}))}};
};

// The screens work on an image of the test's own.
class BindingTableHowTo : public HeadlessTest {
 protected:
  BindingTableHowTo() { RadioImage = image_.data(); }
  // Runs before image_ is destroyed, so RadioImage is not left pointing at a dead buffer.
  ~BindingTableHowTo() override { RadioImage = saved_; }

 private:
  ScreenGlobalsGuard globals_;
  // Initialised before the constructor body redirects RadioImage, so it holds the pointer that was
  // there before the test.
  std::uint8_t* saved_ = RadioImage;
  ImageBytes image_{};
};

TEST_F(BindingTableHowTo, TheScreenStoresItsFieldsByOkAndFollowsItsConditions) {
  ScanData scan;
  scan.LoadFromImage(RadioImage);
  // Seeds the image through a separate model, so the screen opens with the beep off and the
  // dependent field disabled.
  scan.scanBeep = 0;
  scan.talkBack = 0;
  scan.StoreToImage(RadioImage);
  HowToScan screen;
  ASSERT_TRUE(screen.Create());
  EXPECT_FALSE(screen.Item(IDC_SCAN_PRI_BEEP).IsWindowEnabled());
  screen.InputSelect(IDC_SCAN_BEEP, 1);
  EXPECT_TRUE(screen.Item(IDC_SCAN_PRI_BEEP).IsWindowEnabled());
  screen.InputSelect(IDC_SCAN_TALK_BACK, 1);
  screen.InputClick(IDOK);
  EXPECT_EQ(screen.Result(), IDOK);
  // Read back from the image and not from the screen's model, which proves that OK stored the
  // values.
  scan.LoadFromImage(RadioImage);
  EXPECT_EQ(scan.scanBeep, 1);
  EXPECT_EQ(scan.talkBack, 1);
}

TEST_F(BindingTableHowTo, ThePageShowsItsModel) {
  PowerOnPassword pass;
  pass.LoadFromImage(RadioImage);
  pass.disabled = 0;
  pass.StoreToImage(RadioImage);
  HowToPassPage page;
  ASSERT_TRUE(page.Create());
  // The stored 0 belongs to "Enable", the first item, hence selection 0.
  EXPECT_EQ(page.Item(IDC_PASS_ON_ENABLE).GetCurSel(), 0);
  page.DestroyWindow();
}
}  // namespace
