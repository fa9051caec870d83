/*
 * Exercises the Common 2 page of the 5-tone parameter sheet, both hidden, as a source of report
 * texts, and modal, as an editor. Prepare writes a known ToneCommon2 into RadioImage, the sheet is
 * built from that, and Stored reads the image again afterwards. Edits go to the page's own copy,
 * which Common2 exposes; OK carries them into the image and Cancel drops them. Prepare must
 * therefore run before the sheet is opened.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Signal/C5ToneGenPage2.h"
#include "SignalScreenTest.h"
#include "dialogs/600_signal.h"
#include "model/ToneCommon2.h"
#include "platform/PropertySheet.h"

namespace {
// The Common 2 page in its sheet "5-Tone Common Parameters", as the report
// and the export build it; a radio of the 5-tone family whose model takes
// a first decode tone, encode entry 0 marked SEL.
class FiveToneCommon : public SignalScreenTest {
 protected:
  void SetUp() override { Prepare(0, true, true); }
  void TearDown() override { SetSignallingFamilyOf(1); }
  // SetUp has already called this once; a test calls it again to start over with another family,
  // model or selection. The family is set before the codes are filled in, and DataModified is
  // cleared at the end so that the tests see just the page's own changes.
  void Prepare(int family, bool firstToneModel, bool anySelected) {
    NewDocument(0, 0, 1);
    SetSignallingFamilyOf(family);
    PopulateCodes();
    // With anySelected true the entries stay as PopulateCodes left them; with false the mark is
    // cleared in all of them, which takes PTT Call away.
    if (!anySelected) {
      ToneEncodes encodes;
      encodes.LoadFromImage(RadioImage);
      for (ToneEncode& e : encodes.entries) e.selected = 0;
      encodes.StoreToImage(RadioImage);
    }
    RadioImage[2] = 0;  // model code
    // 0x01 gives a model that offers the first decode tone, 0x00 one where a cover hides it.
    RadioImage[3] = firstToneModel ? 0x01 : 0x00;
    ToneCommon2 c;
    c.LoadFromImage(RadioImage);
    // The lockout counts steps of 5 s, so 2 means 10 s. The periodic time is an index that starts
    // from there: 1 gives 10 + 5 = 15 s.
    c.aniLockout = 2;
    c.periodicAni = 1;
    c.clearToTranspondTime = 0;
    c.ackRetries = 0;
    // Stored one less than shown: 2 reads as 3 digits.
    c.minDecodeDigit = 2;
    c.decodeOption = 0;
    // 255 stands for no first decode tone and shows as Disable.
    c.firstDecodeTone = 255;
    // The times use different units. 10 means 100 ms here, 1000 ms for the transpond delay and 5.0
    // s for the reset time, while an acknowledge decode time of 0 means 1 s.
    c.extendedFirstTone = 10;
    c.transpondDelay = 10;
    c.autoResetTime = 10;
    c.ackDecodeTime = 0;
    // This flag and pttCall are inverted, with 0 shown as a checked box; the ACC flags are checked
    // at 1.
    c.clearToTranspond = 0;
    c.pttCall = 1;
    c.accBackup = 1;
    for (int k = 0; k < 4; ++k) c.accPortBackup[k] = k == 2 ? 1 : 0;
    c.StoreToImage(RadioImage);
    DataModified = 0;
  }
  // Runs the sheet modally; script works on the page.
  void Open(std::function<void(PropertySheet&, C5ToneGenPage2&)> script) {
    // The script runs inside DoModal, so what it captures by reference is still alive, and the
    // sheet is freed when this function returns. Template id 0 stands for a sheet. The reference
    // casts throw if another window or page turns up, which fails the test.
    std::unique_ptr<CPtSheetS> sheet = MakeFiveToneCommon();
    host.ExpectModal(0, [script](Window& w) {
      auto& s = dynamic_cast<PropertySheet&>(w);
      script(s, dynamic_cast<C5ToneGenPage2&>(*s.GetPage(0)));
    });
    sheet->DoModal();
  }
  // Reads the image afresh, so it shows what OK wrote and not what the page holds.
  static ToneCommon2 Stored() {
    ToneCommon2 c;
    c.LoadFromImage(RadioImage);
    return c;
  }
};

// The hidden use: created without showing, read, destroyed; nothing stored.
TEST_F(FiveToneCommon, HiddenSheetGivesTheTextsTheReportReads) {
  const auto before = Image();
  std::unique_ptr<CPtSheetS> sheet = MakeFiveToneCommon();
  // Create is used in place of DoModal: no script, OK or Cancel is involved, and the caller
  // destroys the sheet.
  ASSERT_TRUE(sheet->Create());
  EXPECT_EQ(sheet->GetWindowText(), "5-Tone Common Parameters");
  auto& page = dynamic_cast<C5ToneGenPage2&>(*sheet->GetPage(0));
  EXPECT_EQ(page.Title(), "Common 2");
  EXPECT_EQ(page.GetComboText(0), "15");  // one step above the lockout's 10 s
  EXPECT_EQ(page.GetComboText(1), "10");
  EXPECT_EQ(page.GetComboText(2), "No Limited");
  EXPECT_EQ(page.GetComboText(4), "Off");
  EXPECT_EQ(page.GetComboText(5), "3");
  EXPECT_EQ(page.GetComboText(6), "Sub Audio + 5-Tone");
  EXPECT_EQ(page.GetComboText(7), "Disable");
  // These texts come without the leading blanks that pad the number in the edit boxes, where one
  // second reads with two blanks in front.
  EXPECT_EQ(page.GetEditText(0), "100 msecs");
  EXPECT_EQ(page.GetEditText(5), "1000 msecs");
  EXPECT_EQ(page.GetEditText(6), "5.0 secs");
  EXPECT_EQ(page.GetEditText(9), "1 secs");
  // The last item lies 15 steps of 5 s above the 10 s lockout: 10 + 75 = 85.
  EXPECT_EQ(page.Item(IDC_PERIODIC_ANI_LIST).GetLBText(15), "85");
  EXPECT_EQ(page.IsDlgButtonChecked(IDC_CLEAR_TO_TRANSPOND_CHECK), 1);
  EXPECT_EQ(page.IsDlgButtonChecked(IDC_PTT_CALL_CHECK), 0);
  EXPECT_EQ(page.IsDlgButtonChecked(IDC_ACC_BACKUP_CHECK), 1);
  EXPECT_EQ(page.IsDlgButtonChecked(IDC_ACC_PORT_CHECK_FIRST + 2), 1);
  sheet->DestroyWindow();
  EXPECT_EQ(Image(), before);
}

// Typed times: characters outside the field's class or length are refused
// as typed; a number out of range is clamped, then kept in the field's
// units (truncated) and shown again in its format.
struct TimeEdit {
  const char* name;
  int ctrl;
  const char* typed;
  // A pointer to member lets one test body compare whichever field the case is about, in the
  // page's copy and in the image.
  int ToneCommon2::*field;
  // The raw value in the field's own units, as opposed to the padded text in shown.
  int stored;
  const char* shown;
};

class FiveToneCommonTime : public FiveToneCommon, public ::testing::WithParamInterface<TimeEdit> {};

TEST_P(FiveToneCommonTime, TypedTimeIsStoredInItsUnits) {
  const TimeEdit& c = GetParam();
  Open([&](PropertySheet& sheet, C5ToneGenPage2& page) {
    // Type ends with Enter, which applies the text. The box is reformatted, the page's copy
    // updated and DataModified set while the sheet stays open; the image follows with OK.
    Type(page, c.ctrl, c.typed);
    EXPECT_EQ(page.GetDlgItemText(c.ctrl), c.shown);
    EXPECT_EQ(page.Common2().*c.field, c.stored);
    EXPECT_EQ(DataModified, 1);
    EXPECT_FALSE(sheet.IsEnded());
    PressOk(sheet);
  });
  EXPECT_EQ(Stored().*c.field, c.stored);
}

// Some cases traced: 1234 ms divided by 10 gives 123 and shows as 1230. 5 ms is raised to 10 and
// stored as 1. In 25.5 the point is refused, so 255 ms becomes 25. Of 123456 the first four digits
// stay, giving 123. 9999 ms is lowered to 1500, which is 15 steps of 100. 2.7 s holds five whole
// half seconds. The acknowledge time stores one less than its seconds, so 15 becomes 14, and 0 is
// raised to 1 s and stored as 0.
INSTANTIATE_TEST_SUITE_P(
    Times, FiveToneCommonTime,
    ::testing::Values(TimeEdit{"Truncated", IDC_EXTENDED_FIRST_EDIT, "1234",
                               &ToneCommon2::extendedFirstTone, 123, "1230 msecs"},
                      TimeEdit{"ClampedUp", IDC_EXTENDED_FIRST_EDIT, "5",
                               &ToneCommon2::extendedFirstTone, 1, "  10 msecs"},
                      TimeEdit{"LettersRefused", IDC_SECOND_LAST_GAP_EDIT, "1a5x0",
                               &ToneCommon2::secondLastGap, 15, " 150 msecs"},
                      TimeEdit{"PointRefusedInMilliseconds", IDC_LAST_GAP_EDIT, "25.5",
                               &ToneCommon2::lastGap, 25, " 250 msecs"},
                      TimeEdit{"BeyondTheLength", IDC_FIVE_TONE_LEAD_IN_EDIT, "123456",
                               &ToneCommon2::leadInDelay, 123, "1230 msecs"},
                      TimeEdit{"ClampedDown", IDC_TRANSPOND_DELAY_EDIT, "9999",
                               &ToneCommon2::transpondDelay, 15, " 1500 msecs"},
                      TimeEdit{"HalfSeconds", IDC_FIVE_TONE_RESET_TIME_EDIT, "2.7",
                               &ToneCommon2::autoResetTime, 5, " 2.5 secs"},
                      TimeEdit{"CommaAsPoint", IDC_BEEP_REPEAT_INTERVAL_EDIT, "2,5",
                               &ToneCommon2::beepRepeatInterval, 1, " 2.5 secs"},
                      TimeEdit{"StoredLessOne", IDC_ACK_DECODE_TIME_EDIT, "15",
                               &ToneCommon2::ackDecodeTime, 14, " 15 secs"},
                      TimeEdit{"LeastSecond", IDC_ACK_DECODE_TIME_EDIT, "0",
                               &ToneCommon2::ackDecodeTime, 0, "  1 secs"},
                      TimeEdit{"Seconds", IDC_AUTO_TX_TIME_EDIT, "300", &ToneCommon2::autoTxTime,
                               255, "255 secs"}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(FiveToneCommon, ListsStoreTheirItemsAndTheLockoutMovesThePeriodicTimes) {
  Open([&](PropertySheet& sheet, C5ToneGenPage2& page) {
    // Lockout index 4 is 20 s, so the periodic list is refilled from there and index 1 now reads
    // 20 + 5 = 25. The stored index does not move, only its meaning.
    Select(page, IDC_ANI_LOCKOUT_LIST, 4);
    EXPECT_EQ(page.Item(IDC_PERIODIC_ANI_LIST).GetLBText(1), "25");
    EXPECT_EQ(page.GetComboText(0), "25");  // the same index, a later time
    Select(page, IDC_PERIODIC_ANI_LIST, 3);
    Select(page, IDC_TRANSPOND_TIME_LIST, 1);
    EXPECT_EQ(page.GetComboText(2), "1 sec");
    Select(page, IDC_BEEP_REPEAT_LIST, 15);
    EXPECT_EQ(page.GetComboText(3), "75 times");
    Select(page, IDC_ACK_RETRIES_LIST, 2);
    EXPECT_EQ(page.GetComboText(4), "2 times");
    Select(page, IDC_SIGNALLING_MONITOR_LIST, 1);
    // Items 0 to 9 are the digits and the letters follow, so item 10 is Tone A.
    Select(page, IDC_FIRST_DECODE_TONE_LIST, 10);
    EXPECT_EQ(page.GetComboText(7), "Tone A");
    // Choosing a tone drops the minimum from the seeded index 2 to 0 although its list was not
    // touched; the stored 0 is checked below.
    EXPECT_EQ(page.GetComboText(5), "1");  // a first tone needs no minimum
    page.InputFocus(IDC_PERIODIC_ANI_LIST);
    EXPECT_EQ(sheet.StatusText(0), "Periodicl ANI Time(Off/5 - 75 secs)");
    PressOk(sheet);
  });
  const ToneCommon2 c = Stored();
  EXPECT_EQ(c.aniLockout, 4);
  EXPECT_EQ(c.periodicAni, 3);
  EXPECT_EQ(c.clearToTranspondTime, 1);
  EXPECT_EQ(c.beepRepeatCount, 15);
  EXPECT_EQ(c.ackRetries, 2);
  EXPECT_EQ(c.decodeOption, 1);
  EXPECT_EQ(c.firstDecodeTone, 10);
  EXPECT_EQ(c.minDecodeDigit, 0);
}

TEST_F(FiveToneCommon, DisableStoresNoFirstDecodeTone) {
  Open([&](PropertySheet& sheet, C5ToneGenPage2& page) {
    // SetUp already stored 255, so a real tone is chosen first. Otherwise the test would pass even
    // if Disable wrote nothing. Disable is item 16, but 255 is stored in its place.
    Select(page, IDC_FIRST_DECODE_TONE_LIST, 0);
    Select(page, IDC_FIRST_DECODE_TONE_LIST, 16);
    EXPECT_EQ(page.GetComboText(7), "Disable");
    PressOk(sheet);
  });
  EXPECT_EQ(Stored().firstDecodeTone, 255);
}

TEST_F(FiveToneCommon, CheckBoxesKeepTheirPolarity) {
  Open([&](PropertySheet& sheet, C5ToneGenPage2& page) {
    page.InputFocus(IDC_PTT_CALL_CHECK);
    EXPECT_EQ(sheet.StatusText(0), "PTT Call");
    EXPECT_EQ(sheet.StatusText(1), "<CHECK>");
    // Each click flips one stored flag: clearToTranspond 0 to 1, pttCall 1 to 0, accBackup 1 to 0
    // and port 0 from 0 to 1. Port 2 is not clicked and must stay 1, which shows that the port
    // boxes do not affect each other.
    Click(page, IDC_CLEAR_TO_TRANSPOND_CHECK);  // checked when 0
    Click(page, IDC_PTT_CALL_CHECK);
    Click(page, IDC_ACC_BACKUP_CHECK);  // checked when 1
    Click(page, IDC_ACC_PORT_CHECK_FIRST + 0);
    PressOk(sheet);
  });
  const ToneCommon2 c = Stored();
  EXPECT_EQ(c.clearToTranspond, 1);
  EXPECT_EQ(c.pttCall, 0);
  EXPECT_EQ(c.accBackup, 0);
  EXPECT_EQ(c.accPortBackup[0], 1);
  EXPECT_EQ(c.accPortBackup[2], 1);
}

// What each family and model offers: (control, available in the 5-tone
// family with the first-tone model and a SEL entry, in the 2-tone family).
struct Availability {
  const char* name;
  int ctrl;
  bool fiveTone;
  bool twoTone;
};

class FiveToneCommonAvailability : public FiveToneCommon,
                                   public ::testing::WithParamInterface<Availability> {};

TEST_P(FiveToneCommonAvailability, FollowsTheFamily) {
  const Availability& c = GetParam();
  for (int family : {0, 1}) {
    // Starts from a new document for each family, so nothing carries over from the first pass;
    // Cancel closes the sheet before the second begins.
    Prepare(family, true, true);
    Open([&](PropertySheet& sheet, C5ToneGenPage2& page) {
      EXPECT_EQ(page.Item(c.ctrl).IsWindowEnabled(), family == 0 ? c.fiveTone : c.twoTone)
          << "family " << family;
      PressCancel(sheet);
    });
  }
}

// Of the 14 controls, seven work in both families, six in the 5-tone family alone, and the ID
// decode time in neither. The fourth ACC box stands for its group.
INSTANTIATE_TEST_SUITE_P(
    Controls, FiveToneCommonAvailability,
    ::testing::Values(Availability{"PeriodicAni", IDC_PERIODIC_ANI_LIST, true, false},
                      Availability{"BeepRepeat", IDC_BEEP_REPEAT_LIST, true, true},
                      Availability{"SignallingMonitor", IDC_SIGNALLING_MONITOR_LIST, true, true},
                      Availability{"FirstDecodeTone", IDC_FIRST_DECODE_TONE_LIST, true, false},
                      Availability{"ExtendedFirst", IDC_EXTENDED_FIRST_EDIT, true, true},
                      Availability{"LastGap", IDC_LAST_GAP_EDIT, true, false},
                      Availability{"LeadOut", IDC_FIVE_TONE_LEAD_OUT_EDIT, true, true},
                      Availability{"BeepInterval", IDC_BEEP_REPEAT_INTERVAL_EDIT, true, true},
                      Availability{"IdDecode", IDC_ID_DECODE_TIME_EDIT, false, false},
                      Availability{"AutoTx", IDC_AUTO_TX_TIME_EDIT, true, false},
                      Availability{"ClearToTranspond", IDC_CLEAR_TO_TRANSPOND_CHECK, true, false},
                      Availability{"PttCall", IDC_PTT_CALL_CHECK, true, true},
                      Availability{"ResetBeep", IDC_RESET_BEEP_CHECK, true, true},
                      Availability{"AccPort", IDC_ACC_PORT_CHECK_FIRST + 3, true, false}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(FiveToneCommon, PttCallNeedsAnEncodeEntryMarkedSel) {
  // Replaces what SetUp prepared: the same family and model, but no entry is marked.
  Prepare(0, true, false);
  Open([&](PropertySheet& sheet, C5ToneGenPage2& page) {
    EXPECT_FALSE(page.Item(IDC_PTT_CALL_CHECK).IsWindowEnabled());
    PressCancel(sheet);
  });
}

TEST_F(FiveToneCommon, AModelWithoutAFirstDecodeToneCoversIt) {
  Prepare(0, false, true);
  Open([&](PropertySheet& sheet, C5ToneGenPage2& page) {
    EXPECT_FALSE(page.Item(IDC_FIRST_DECODE_TONE_LIST).IsWindowEnabled());
    EXPECT_FALSE(page.Item(IDC_FIRST_DECODE_TONE_LABEL).IsWindowEnabled());
    // The cover is a separate control laid over the list, so its visibility is checked besides the
    // disabled list and label.
    EXPECT_TRUE(page.Item(IDC_FIRST_DECODE_TONE_COVER).IsWindowVisible());
    PressCancel(sheet);
  });
}

TEST_F(FiveToneCommon, CancelLeavesTheImageByteIdentical) {
  // The edits that follow reach an edit box, two lists and a check box, so each kind of control
  // has a pending change when Cancel is pressed.
  const auto before = Image();
  Open([&](PropertySheet& sheet, C5ToneGenPage2& page) {
    Type(page, IDC_EXTENDED_FIRST_EDIT, "500");
    Select(page, IDC_ANI_LOCKOUT_LIST, 7);
    Select(page, IDC_FIRST_DECODE_TONE_LIST, 3);
    Click(page, IDC_ACC_BACKUP_CHECK);
    PressCancel(sheet);
  });
  EXPECT_EQ(Image(), before);
}
}  // namespace
