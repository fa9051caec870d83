/*
 * Tests the five-page status name sheet: its labels and prompts, how typed names are cut and
 * stored, and its behaviour without a display. Prepare builds a 5-tone document whose hundred
 * names carry their own numbers, so a name found in the wrong place shows itself. Page activates a
 * page before it is edited, which matters because OK stores just the pages that were shown. Stored
 * reads the image and so tells the result only after the sheet has closed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Inc/CPtSheetS.h"
#include "Signal/CSgStatus.h"
#include "SignalScreenTest.h"
#include "dialogs/600_signal.h"
#include "menus/128_mainframe.h"
#include "platform/PropertySheet.h"

namespace {
class StatusTable : public SignalScreenTest {
 protected:
  void SetUp() override { Prepare(1); }
  void Prepare(int lcdType) {
    NewDocument(0, 0, lcdType);
    // Family 0 is 5-tone, which the status command belongs to. It is set after NewDocument, as a
    // new document starts as 2-tone, and TearDown puts 1 back.
    SetSignallingFamilyOf(0);
    for (int p = 0; p < CSgStatus::kPages; ++p) {
      StatusNameList names;
      names.LoadFromImage(p, RadioImage);
      for (int i = 0; i < StatusNameList::kNames; ++i)
        names.names[i].text = "ST" + std::to_string(20 * p + i);
      names.StoreToImage(p, RadioImage);
    }
    DataModified = 0;
  }
  void TearDown() override { SetSignallingFamilyOf(1); }
  void Open(std::function<void(PropertySheet&)> script) {
    host.ExpectModal(0, [script](Window& w) { script(dynamic_cast<PropertySheet&>(w)); });
    mainFrame.OnCommand(ID_STATUS_5TONE, BN_CLICKED);
  }
  static CSgStatus& Page(PropertySheet& sheet, int p) {
    sheet.SetActivePage(p);
    return dynamic_cast<CSgStatus&>(*sheet.GetPage(p));
  }
  // Twenty names to a page: number 85 is page 4, slot 5.
  static std::string Stored(int number) {
    StatusNameList names;
    names.LoadFromImage(number / 20, RadioImage);
    return names.names[number % 20].text;
  }
};

TEST_F(StatusTable, FivePagesLabelAndShowTheirTwentyNames) {
  Open([&](PropertySheet& sheet) {
    EXPECT_EQ(sheet.GetWindowText(), "5-Tone Status Table");
    EXPECT_EQ(sheet.GetPageCount(), 5);
    EXPECT_EQ(sheet.GetPage(4)->Title(), "#80 - 99");
    CSgStatus& first = Page(sheet, 0);
    EXPECT_EQ(first.GetDlgItemText(IDC_STATUS_LABEL_FIRST), "&0    ");
    // The ampersand marks the access key. The first ten names of a page use their last digit and
    // the other ten the letters A to J, so the keys are unique within a page and repeat on the
    // next.
    EXPECT_EQ(first.GetDlgItemText(IDC_STATUS_LABEL_FIRST + 10), "10(&A)");
    CSgStatus& third = Page(sheet, 2);
    EXPECT_EQ(third.GetDlgItemText(IDC_STATUS_LABEL_FIRST), "4&0   ");
    EXPECT_EQ(third.GetDlgItemText(IDC_STATUS_LABEL_FIRST + 9), "4&9   ");
    EXPECT_EQ(third.GetDlgItemText(IDC_STATUS_LABEL_FIRST + 19), "59(&J)");
    EXPECT_EQ(third.GetStatusText(0), "ST40");
    EXPECT_EQ(third.GetStatusText(19), "ST59");
    third.InputFocus(IDC_STATUS_NAME_FIRST + 3);
    EXPECT_EQ(sheet.StatusText(0), "5-Tone Status Max 12 Letters");
    PressCancel(sheet);
  });
}

TEST_F(StatusTable, TypedNamesAreStoredAsTypedOnlyFromPagesShown) {
  const auto before = Image();
  Open([&](PropertySheet& sheet) {
    CSgStatus& page = Page(sheet, 1);
    Type(page, IDC_STATUS_NAME_FIRST + 2, " GONE HOME  ");
    // The getter trims both ends, while the image keeps the leading blank, as the check after OK
    // shows.
    EXPECT_EQ(page.GetStatusText(2), "GONE HOME");
    Type(page, IDC_STATUS_NAME_FIRST + 4, "A NAME TOO LONG");
    PressOk(sheet);
  });
  EXPECT_EQ(Stored(22).substr(0, 10), " GONE HOME");  // the image pads with blanks
  // Cut after twelve characters, blanks included.
  EXPECT_EQ(Stored(24), "A NAME TOO L");
  // Page 4 was not opened, so its name must still be the prepared one.
  EXPECT_EQ(Stored(85), "ST85");
  // Only the names of page 1 changed.
  for (int at : ChangedOffsets(before, Image())) {
    bool inPage1 = false;
    // A changed byte is accepted if it lies within one of the twenty name ranges of page 1, from
    // offset up to but not including offset + kNameLength.
    for (int i = 0; i < StatusNameList::kNames; ++i) {
      const int offset = StatusNameOffset(i, 1);
      inPage1 = inPage1 || (at >= offset && at < offset + CSgStatus::kNameLength);
    }
    EXPECT_TRUE(inPage1) << at;
  }
}

TEST_F(StatusTable, WithoutADisplayTheNamesAreShownButDisabled) {
  // SetUp has already prepared a document with a display; this replaces it and fills the names
  // again.
  Prepare(0);
  Open([&](PropertySheet& sheet) {
    CSgStatus& page = Page(sheet, 0);
    EXPECT_FALSE(page.Item(IDC_STATUS_NAME_FIRST).IsWindowEnabled());
    EXPECT_EQ(page.GetStatusText(7), "ST7");
    PressCancel(sheet);
  });
}

// Where no field can take the focus (no display), the page still shows
// what its fields hold when it comes to the front.
TEST_F(StatusTable, ActivatingAPageShowsTheNamesPrompt) {
  Prepare(0);
  Open([&](PropertySheet& sheet) {
    auto& bar = dynamic_cast<CPtSheetS&>(sheet);
    // Resets the remembered prompt first, so the id found below can only come from activating the
    // page.
    bar.ShowPrompt(0);
    sheet.SetActivePage(3);
    EXPECT_EQ(bar.LastPromptId(), static_cast<unsigned>(IDC_STATUS_NAME_FIRST));
    EXPECT_EQ(sheet.StatusText(0), "5-Tone Status Max 12 Letters");
    EXPECT_EQ(sheet.StatusText(1), "<ENTER>");
    PressCancel(sheet);
  });
}

TEST_F(StatusTable, CancelLeavesTheImageByteIdentical) {
  const auto before = Image();
  Open([&](PropertySheet& sheet) {
    Type(Page(sheet, 3), IDC_STATUS_NAME_FIRST, "CHANGED");
    PressCancel(sheet);
  });
  EXPECT_EQ(Image(), before);
}
}  // namespace
