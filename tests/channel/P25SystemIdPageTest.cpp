#include <gtest/gtest.h>

#include "P25TestEnv.h"
#include "channel/CP25GroupSID.h"
#include "channel/P25IdText.h"
#include "dialogs/405_p25.h"
#include "model/P25Accessors.h"

namespace {
constexpr int kStunSid = kP25StunSidEdit, kReviveSid = kP25StunSidEdit + 1,
              kStunId = kP25StunSidEdit + 3, kReviveId = kP25StunSidEdit + 4,
              kKillId = kP25StunSidEdit + 5;

class SystemIdPage : public P25PageTest {
 protected:
  void Open(int format, int editionK, std::int32_t sourceId = 0x123456) {
    env.table->idDisplayFormat = format;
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
    page.InputFocus(kP25RssiMidList);
  }
  std::string Text(int id) { return page.GetDlgItemText(id); }
  std::unique_ptr<EditionScope> edition;
  CP25GroupSID page{kP25GlobalCaption};
};

TEST_F(SystemIdPage, ShowsIdsInTheDisplayFormatAndClampsTypedValues) {
  Open(0, 3, 0x98967F);
  EXPECT_EQ(page.Title(), "Global");
  EXPECT_EQ(Text(kP25SourceIdEdit), "98967F");
  EXPECT_EQ(Text(kStunSid), "000010");
  fsetSourceId(RadioImage, 5);
  Type(kP25SourceIdEdit, "FFFFFF");
  EXPECT_EQ(page.Record()->sourceId, 0x98967F);
  EXPECT_EQ(Text(kP25SourceIdEdit), "98967F");
  EXPECT_EQ(DataModified, 1);
  Type(kP25SourceIdEdit, "12G");  // the G is dropped by the field
  EXPECT_EQ(page.Record()->sourceId, 0x12);
}

TEST_F(SystemIdPage, DecimalFormatTakesSevenDigitsAndZeroSourceIdBecomesOne) {
  Open(1, 3);
  EXPECT_EQ(Text(kP25SourceIdEdit), "1193046");
  Type(kP25SourceIdEdit, "0");
  EXPECT_EQ(page.Record()->sourceId, 1);
  EXPECT_EQ(Text(kP25SourceIdEdit), "1");
  Type(kP25SourceIdEdit, "12345678");  // an eighth digit is refused
  EXPECT_EQ(page.Record()->sourceId, 1234567);
  Type(kP25SourceIdEdit, "A1");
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
  const std::int32_t values[] = {r.sourceId,        r.stunEncodingSid, r.reviveEncodingSid,
                                 r.killEncodingSid, r.stunDecodingId,  r.reviveDecodingId,
                                 r.killDecodingId};
  const int index = c.field == kP25SourceIdEdit ? 0 : c.field - kP25StunSidEdit + 1;
  EXPECT_EQ(values[index], c.expected);
  EXPECT_EQ(Text(c.field), FormatP25Id(c.expected, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SystemIdCollisions,
    ::testing::Values(Collision{"SourceEqualsStunSid", kP25SourceIdEdit, "10", 0x123456},
                      Collision{"StunSidEqualsSource", kStunSid, "123456", 0x10},
                      Collision{"SidEqualsOtherSid", kReviveSid, "10", 0x20},
                      Collision{"ZeroSidAlwaysTaken", kReviveSid, "0", 0},
                      Collision{"DecodingEqualsOtherDecoding", kReviveId, "30", 0},
                      Collision{"DecodingMayEqualSource", kKillId, "123456", 0x123456},
                      Collision{"DecodingMayEqualSid", kReviveId, "20", 0x20},
                      Collision{"ZeroDecodingTwice", kStunId, "0", 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SystemIdPage, OutsideEditionKOnlySourceAndListsAreShown) {
  Open(0, 0);
  EXPECT_TRUE(page.Item(kP25SourceIdEdit).IsWindowVisible());
  for (int id : {kP25RssiMidList, kP25RssiLowList, kP25PagingBellList, kP25CallerIdList})
    EXPECT_TRUE(page.Item(id).IsWindowVisible());
  for (int id = kStunSid; id <= kKillId; ++id) {
    EXPECT_FALSE(page.Item(id).IsWindowVisible()) << id;
    EXPECT_FALSE(page.Item(id - kStunSid + kP25KillLabelFirst).IsWindowVisible()) << id;
  }
  EXPECT_FALSE(page.Item(kP25EncodingGroup).IsWindowVisible());
  EXPECT_FALSE(page.Item(kP25DecodingGroup).IsWindowVisible());
}

TEST_F(SystemIdPage, ListChoiceIsStoredOnOkWithoutDataModified) {
  Open(0, 0);
  DataModified = 0;
  EXPECT_EQ(page.Item(kP25PagingBellList).GetLBText(1), "Enable ");
  page.InputSelect(kP25PagingBellList, 1);
  EXPECT_EQ(DataModified, 0);
  EXPECT_EQ(fgetPagingBell(RadioImage), 0u);
  sheet.InputClick(IDOK);
  EXPECT_EQ(fgetPagingBell(RadioImage), 1u);
  EXPECT_EQ(DataModified, 0);
}

TEST_F(SystemIdPage, CancelLeavesTheImageByteIdentical) {
  FillPattern();
  Open(0, 3);
  const auto opened = Bytes();
  Type(kP25SourceIdEdit, "777");
  Type(kStunSid, "0");
  page.InputSelect(kP25CallerIdList, 1);
  sheet.InputClick(IDCANCEL);
  EXPECT_EQ(Bytes(), opened);
}

TEST_F(SystemIdPage, EscapeInAnEditedFieldDoesNotCloseTheSheet) {
  Open(0, 3);
  page.InputFocus(kP25SourceIdEdit);
  page.InputText("77");
  page.InputKey(VK_ESCAPE);
  EXPECT_FALSE(sheet.IsEnded());
  EXPECT_EQ(Text(kP25SourceIdEdit), "123456");
}

TEST_F(SystemIdPage, HelpContextFollowsTheFocus) {
  Open(0, 3);
  page.InputFocus(kP25SourceIdEdit);
  EXPECT_EQ(page.GetHelpContext(), 0u);
  page.InputFocus(kP25CallerIdList);
  EXPECT_EQ(page.GetHelpContext(), 0u);
  page.InputFocus(kStunSid);
  EXPECT_EQ(page.GetHelpContext(), kP25SidHelp);
}
}  // namespace
