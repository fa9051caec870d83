/*
 * Covers the page for the source ID, the encoding SIDs, the decoding IDs and a few lists. An ID
 * field commits to the page's record when it loses the focus, after clamping and collision checks;
 * the image gets the record on OK. Display format 0 shows six hex digits and format 1 decimal, and
 * edition 3 reveals the SID and decoding fields. Open therefore sets format, edition and image
 * values before it creates the sheet.
 */
#include <gtest/gtest.h>

#include "P25TestEnv.h"
#include "channel/CP25GroupSID.h"
#include "channel/P25IdText.h"
#include "dialogs/405_p25.h"
#include "model/P25Accessors.h"

namespace {
// The six controls are numbered in a row. The one at + 2 is the kill SID, which the tests reach by
// counting.
constexpr int kStunSid = IDC_P25_STUN_SID, kReviveSid = IDC_P25_STUN_SID + 1,
              kStunId = IDC_P25_STUN_SID + 3, kReviveId = IDC_P25_STUN_SID + 4,
              kKillId = IDC_P25_STUN_SID + 5;

class SystemIdPage : public P25PageTest {
 protected:
  void Open(int format, int editionK, std::int32_t sourceId = 0x123456) {
    env.table->idDisplayFormat = format;
    // Held by the fixture so that the edition outlives Open and lasts for the whole test.
    edition = std::make_unique<EditionScope>(editionK);
    fsetSourceId(RadioImage, static_cast<std::uint32_t>(sourceId));
    fsetStunEncodingSid(RadioImage, 0x10);
    fsetReviveEncodingSid(RadioImage, 0x20);
    fsetKillEncodingSid(RadioImage, 0);
    sheet.AddPage(&page);
    sheet.Create();
  }
  // Types text into field id and leaves it.
  void Type(int id, const std::string& text) {
    page.InputFocus(id);
    page.InputText(text);
    // Moving on to a list takes the focus from the field and so makes it commit.
    page.InputFocus(IDC_P25_RSSI_MID);
  }
  std::string Text(int id) { return page.GetDlgItemText(id); }
  std::unique_ptr<EditionScope> edition;
  CP25GroupSID page{IDS_P25_GLOBAL};
};

TEST_F(SystemIdPage, ShowsIdsInTheDisplayFormatAndClampsTypedValues) {
  Open(0, 3, 0x98967F);
  EXPECT_EQ(page.Title(), "Global");
  EXPECT_EQ(Text(IDC_P25_SOURCE_ID), "98967F");
  EXPECT_EQ(Text(kStunSid), "000010");
  fsetSourceId(RadioImage, 5);
  // The upper limit 98967F is 9999999, the largest number that fits the seven digits of the
  // decimal format.
  Type(IDC_P25_SOURCE_ID, "FFFFFF");
  EXPECT_EQ(page.Record()->sourceId, 0x98967F);
  EXPECT_EQ(Text(IDC_P25_SOURCE_ID), "98967F");
  EXPECT_EQ(DataModified, 1);
  Type(IDC_P25_SOURCE_ID, "12G");  // the G is dropped by the field
  EXPECT_EQ(page.Record()->sourceId, 0x12);
}

TEST_F(SystemIdPage, DecimalFormatTakesSevenDigitsAndZeroSourceIdBecomesOne) {
  // 0x123456 is 1193046 in decimal.
  Open(1, 3);
  EXPECT_EQ(Text(IDC_P25_SOURCE_ID), "1193046");
  Type(IDC_P25_SOURCE_ID, "0");
  EXPECT_EQ(page.Record()->sourceId, 1);
  EXPECT_EQ(Text(IDC_P25_SOURCE_ID), "1");
  Type(IDC_P25_SOURCE_ID, "12345678");  // an eighth digit is refused
  EXPECT_EQ(page.Record()->sourceId, 1234567);
  // The decimal field refuses the A, which leaves 1.
  Type(IDC_P25_SOURCE_ID, "A1");
  EXPECT_EQ(page.Record()->sourceId, 1);
}

struct Collision {
  const char* name;
  int field;
  const char* typed;
  std::int32_t expected;  // the field's value afterwards
};

class SystemIdCollisions : public SystemIdPage, public ::testing::WithParamInterface<Collision> {};

TEST_P(SystemIdCollisions, RefusedValuesKeepTheOldOne) {
  Open(0, 3);
  Type(kStunId, "000030");  // decoding IDs: STUN 0x30
  const Collision& c = GetParam();
  Type(c.field, c.typed);
  const P25SystemRecord& r = *page.Record();
  // After the source ID the values follow the order of the control numbers, so a field's offset
  // from the STUN SID plus 1 is its index: kKillId gives 5 + 1 = 6.
  const std::int32_t values[] = {r.sourceId,        r.stunEncodingSid, r.reviveEncodingSid,
                                 r.killEncodingSid, r.stunDecodingId,  r.reviveDecodingId,
                                 r.killDecodingId};
  const int index = c.field == IDC_P25_SOURCE_ID ? 0 : c.field - IDC_P25_STUN_SID + 1;
  EXPECT_EQ(values[index], c.expected);
  EXPECT_EQ(Text(c.field), FormatP25Id(c.expected, 0));
}

// Open leaves the source at 123456h and the SIDs at 10h, 20h and 0. Source and SIDs must differ
// from one another, decoding IDs are compared with other decoding IDs, and 0 may repeat. A refused
// value restores the old one: 10h typed as the revive SID falls back to 20h.
INSTANTIATE_TEST_SUITE_P(
    Rules, SystemIdCollisions,
    ::testing::Values(Collision{"SourceEqualsStunSid", IDC_P25_SOURCE_ID, "10", 0x123456},
                      Collision{"StunSidEqualsSource", kStunSid, "123456", 0x10},
                      Collision{"SidEqualsOtherSid", kReviveSid, "10", 0x20},
                      Collision{"ZeroSidAlwaysTaken", kReviveSid, "0", 0},
                      Collision{"DecodingEqualsOtherDecoding", kReviveId, "30", 0},
                      Collision{"DecodingMayEqualSource", kKillId, "123456", 0x123456},
                      Collision{"DecodingMayEqualSid", kReviveId, "20", 0x20},
                      Collision{"ZeroDecodingTwice", kStunId, "0", 0}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(SystemIdPage, OutsideEditionKOnlySourceAndListsAreShown) {
  Open(0, 0);
  EXPECT_TRUE(page.Item(IDC_P25_SOURCE_ID).IsWindowVisible());
  for (int id : {IDC_P25_RSSI_MID, IDC_P25_RSSI_LOW, IDC_P25_PAGING_BELL, IDC_P25_CALLER_ID})
    EXPECT_TRUE(page.Item(id).IsWindowVisible());
  // Labels are numbered like their fields, so one offset finds both.
  for (int id = kStunSid; id <= kKillId; ++id) {
    EXPECT_FALSE(page.Item(id).IsWindowVisible()) << id;
    EXPECT_FALSE(page.Item(id - kStunSid + IDC_P25_STUN_SID_LABEL).IsWindowVisible()) << id;
  }
  EXPECT_FALSE(page.Item(IDC_P25_ENCODING_GROUP).IsWindowVisible());
  EXPECT_FALSE(page.Item(IDC_P25_DECODING_GROUP).IsWindowVisible());
}

TEST_F(SystemIdPage, ListChoiceIsStoredOnOkWithoutDataModified) {
  Open(0, 0);
  DataModified = 0;
  EXPECT_EQ(page.Item(IDC_P25_PAGING_BELL).GetLBText(1), "Enable ");
  // A list choice waits in the page until OK and, unlike a typed ID, does not raise DataModified.
  page.InputSelect(IDC_P25_PAGING_BELL, 1);
  EXPECT_EQ(DataModified, 0);
  EXPECT_EQ(fgetPagingBell(RadioImage), 0u);
  sheet.InputClick(IDOK);
  EXPECT_EQ(fgetPagingBell(RadioImage), 1u);
  EXPECT_EQ(DataModified, 0);
}

TEST_F(SystemIdPage, CancelLeavesTheImageByteIdentical) {
  FillPattern();
  Open(0, 3);
  // Taken after Open, which itself writes the source ID and the SIDs into the image.
  const auto opened = Bytes();
  Type(IDC_P25_SOURCE_ID, "777");
  Type(kStunSid, "0");
  page.InputSelect(IDC_P25_CALLER_ID, 1);
  sheet.InputClick(IDCANCEL);
  EXPECT_EQ(Bytes(), opened);
}

TEST_F(SystemIdPage, EscapeInAnEditedFieldDoesNotCloseTheSheet) {
  Open(0, 3);
  page.InputFocus(IDC_P25_SOURCE_ID);
  page.InputText("77");
  // Escape undoes the typing and does not reach the sheet.
  page.InputKey(VK_ESCAPE);
  EXPECT_FALSE(sheet.IsEnded());
  EXPECT_EQ(Text(IDC_P25_SOURCE_ID), "123456");
}

TEST_F(SystemIdPage, HelpContextFollowsTheFocus) {
  Open(0, 3);
  page.InputFocus(IDC_P25_SOURCE_ID);
  EXPECT_EQ(page.GetHelpContext(), 0u);
  page.InputFocus(IDC_P25_CALLER_ID);
  EXPECT_EQ(page.GetHelpContext(), 0u);
  page.InputFocus(kStunSid);
  EXPECT_EQ(page.GetHelpContext(), CP25GroupSID::kHelpContext);
}
}  // namespace
