/*
 * Drives the non standard CTCSS and DCS screens with simulated keys and checks how typed tones are
 * normalised, which channels lose a cleared tone and what reaches RadioImage. The fixtures first
 * make a new document, some with a known tone table in the image, because a screen works on what
 * is there when it opens. SetChannels then gives chosen channels their tones, and Rx and Tx read
 * them back afterwards. A screen runs either through its menu command, with a script that closes
 * it, or as a local object whose data is read after each key.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Signal/CSgNonStdCtcss.h"
#include "Signal/CSgNonStdDcs.h"
#include "SignalScreenTest.h"
#include "menus/128_mainframe.h"
#include "model/ChannelTable.h"
#include "model/Codecs.h"
#include "model/NonStdCtcss.h"
#include "model/NonStdDcs.h"

namespace {
namespace non_std_tone_test {
// Empties an entry field as a user does: start the entry, delete, Enter.
void Empty(Window& w, int id) {
  w.InputFocus(id);
  w.InputKey(VK_RETURN);
  w.InputEditChanged(id, "", 0, 0);
  w.InputKey(VK_RETURN);
}

// kind is 0 for no tone, 1 for CTCSS and 2 for DCS. ctcss and dcs are list indexes, and just the
// one that matches kind is in use; the other may hold a leftover.
struct Tone {
  int kind, ctcss, dcs;
};

class NonStdTones : public SignalScreenTest {
 protected:
  // Channels 0, 1, 2 and the last of the groups with the given tones.
  void SetChannels(const std::vector<std::pair<Tone, Tone>>& rxTx) {
    const int used = TheChannelTable->usedTotal;
    ASSERT_GE(used, 4);
    // Four channels in use keep these indexes distinct: with exactly four, used - 1 is 3.
    channels = {0, 1, 2, used - 1};
    // rxTx may be shorter than channels; the channels beyond its end keep the tones they had.
    for (std::size_t k = 0; k < rxTx.size(); ++k) {
      ChannelData& c = TheChannelTable->records[channels[k]];
      c.rxToneKind = rxTx[k].first.kind, c.rxCtcss = rxTx[k].first.ctcss;
      c.rxDcs = rxTx[k].first.dcs;
      c.txToneKind = rxTx[k].second.kind, c.txCtcss = rxTx[k].second.ctcss;
      c.txDcs = rxTx[k].second.dcs;
    }
    // The round trip makes the image and the table agree before a screen opens, so later
    // differences come from the screen.
    StoreModelToImage();
    LoadModelFromImage();
  }
  // k is a position in channels, not a table index: Rx(3) reads the last channel in use.
  // SetChannels has to run first.
  Tone Rx(int k) const {
    const ChannelData& c = TheChannelTable->records[channels[k]];
    return {c.rxToneKind, c.rxCtcss, c.rxDcs};
  }
  Tone Tx(int k) const {
    const ChannelData& c = TheChannelTable->records[channels[k]];
    return {c.txToneKind, c.txCtcss, c.txDcs};
  }
  std::vector<int> channels;
};

// Compares the unused index too, so a channel equals kOff only when both its indexes were cleared
// along with the kind.
bool operator==(const Tone& a, const Tone& b) {
  return a.kind == b.kind && a.ctcss == b.ctcss && a.dcs == b.dcs;
}
void PrintTo(const Tone& t, std::ostream* os) {
  *os << "{" << t.kind << "," << t.ctcss << "," << t.dcs << "}";
}

constexpr Tone kOff{0, 0, 0};

// --- Non Standard CTCSS ------------------------------------------------------------

class NonStdCtcssScreen : public NonStdTones {
 protected:
  void SetUp() override {
    NewDocument(0, 2, 1);
    NonStdCtcss tones;
    const char* const texts[] = {"100.0", "110.0", "120.0", "130.0"};
    // texts needs at least kCount entries, as the loop is bound by the model's count and not by
    // the array.
    for (int i = 0; i < NonStdCtcss::kCount; ++i) tones.tones[i] = texts[i];
    tones.StoreToImage(RadioImage);
  }
};

TEST(NonStdCtcssTone, TypedTonesAreHeldToTheRange) {
  const struct {
    const char* typed;
    const char* tone;
  } cases[] = {{"50", " 67.0"},    {"300", "259.0"}, {"100.25", "100.3"}, {"123,5", "123.5"},
               {"", "  0.0"},      {"0", "  0.0"},   {"67", " 67.0"},     {"259.04", "259.0"},
               {"88.45", " 88.5"}, {" ", "  0.0"}};
  for (const auto& c : cases) EXPECT_EQ(NonStdCtcss::ToneTextOf(c.typed), c.tone) << c.typed;
}

// Emptying tone 2 turns off the CTCSS of every channel direction on it,
// the last channel too, and no other.
TEST_F(NonStdCtcssScreen, EmptiedToneIsTakenFromItsChannels) {
  // Index 50 stands for the first non standard tone, so 51 is the one emptied below. Indexes 50,
  // 52 and 53 are neighbours that must survive.
  SetChannels({{{1, 51, 0}, {1, 50, 0}},
               {{2, 0, 51}, {1, 52, 0}},
               {{1, 53, 0}, {1, 51, 0}},
               {{1, 51, 0}, {1, 51, 0}}});
  // A CTCSS index left behind by an edit to DCS does not count.
  TheChannelTable->records[channels[1]].rxCtcss = 51;
  RunCommand(ID_NONSTD_CTCSS, IDD_NONSTD_CTCSS, [](Window& w) {
    Empty(w, IDC_NONSTD_CTCSS_FIRST + 1);
    EXPECT_EQ(w.GetDlgItemText(IDC_NONSTD_CTCSS_FIRST + 1), "  0.0");
    PressOk(w);
  });
  EXPECT_EQ(Rx(0), kOff);
  EXPECT_EQ(Tx(0), (Tone{1, 50, 0}));
  // Checked field by field because the leftover CTCSS index 51 may remain, and a whole Tone
  // comparison would include it.
  EXPECT_EQ(Rx(1).kind, 2) << "a DCS channel keeps its code";
  EXPECT_EQ(Rx(1).dcs, 51);
  EXPECT_EQ(Tx(1), (Tone{1, 52, 0}));
  EXPECT_EQ(Rx(2), (Tone{1, 53, 0}));
  EXPECT_EQ(Tx(2), kOff);
  EXPECT_EQ(Rx(3), kOff);
  EXPECT_EQ(Tx(3), kOff);
  NonStdCtcss stored;
  stored.LoadFromImage(RadioImage);
  EXPECT_EQ(stored.tones[1], "  0.0");
  EXPECT_EQ(stored.tones[0], "100.0");
}

TEST_F(NonStdCtcssScreen, TypedToneIsStoredAsShown) {
  const auto before = Image();
  RunCommand(ID_NONSTD_CTCSS, IDD_NONSTD_CTCSS, [](Window& w) {
    Type(w, IDC_NONSTD_CTCSS_FIRST + 3, "50");
    EXPECT_EQ(w.GetDlgItemText(IDC_NONSTD_CTCSS_FIRST + 3), " 67.0");
    PressOk(w);
  });
  NonStdCtcss expected;
  expected.LoadFromImage(before.data());
  expected.tones[3] = " 67.0";
  // The expected image is the old one with just the models stored over it. Comparing all bytes
  // then also catches a write outside the tone table. The channels are stored as well, so bytes
  // that this rewrites do not count as changes.
  auto image = before;
  expected.StoreToImage(image.data());
  TheChannelTable->StoreToImage(image.data());
  EXPECT_EQ(ChangedOffsets(Image(), image), std::vector<int>{});
  EXPECT_EQ(DataModified, 1);
}

TEST_F(NonStdCtcssScreen, CancelKeepsChannelsAndImage) {
  SetChannels({{{1, 51, 0}, {1, 51, 0}}});
  const auto before = Image();
  RunCommand(ID_NONSTD_CTCSS, IDD_NONSTD_CTCSS, [](Window& w) {
    Empty(w, IDC_NONSTD_CTCSS_FIRST + 1);
    PressCancel(w);
  });
  EXPECT_EQ(ChangedOffsets(Image(), before), std::vector<int>{});
  EXPECT_EQ(Rx(0), (Tone{1, 51, 0}));
  // The view is refreshed once even when the screen is cancelled.
  EXPECT_EQ(view.calls, std::vector<std::string>{"RefreshAll"});
}

// --- Non Standard DCS ---------------------------------------------------------------

struct DcsKind {
  const char* name;
  int productType;
};

class NonStdDcsScreen : public NonStdTones, public ::testing::WithParamInterface<DcsKind> {
 protected:
  void SetUp() override {
    NewDocument(0, GetParam().productType, 1);
    NonStdDcs dcs;
    // The code is set in both the mobile and the handheld field, so the same data suits either
    // parameter.
    for (auto& e : dcs.entries) e.code = e.handheldCode = e.subCode = "123";
    dcs.StoreToImage(RadioImage);
  }
  bool Handheld() const { return GetParam().productType != 0; }
};

// Emptying code 1 turns off the DCS of every channel direction on it.
TEST_P(NonStdDcsScreen, EmptiedCodeIsTakenFromItsChannels) {
  SetChannels({{{2, 0, 106}, {2, 107, 0}}, {{2, 0, 107}, {1, 3, 0}}, {{1, 0, 0}, {2, 0, 106}}});
  RunCommand(ID_NONSTD_DCS, IDD_NONSTD_DCS, [](Window& w) {
    Empty(w, IDC_NONSTD_DCS_CODE_FIRST);
    EXPECT_EQ(w.GetDlgItemText(IDC_NONSTD_DCS_CODE_FIRST), "000");
    PressOk(w);
  });
  // Index 106 goes with the first code field and 107 with the next, so Rx(1) keeps its code while
  // Rx(0) and Tx(2) are switched off.
  EXPECT_EQ(Rx(0), kOff);
  EXPECT_EQ(Rx(1), (Tone{2, 0, 107}));
  EXPECT_EQ(Tx(1), (Tone{1, 3, 0}));
  EXPECT_EQ(Tx(2), kOff);
}

TEST_P(NonStdDcsScreen, TypedCodeIsFilledUpToThreeDigits) {
  RunCommand(ID_NONSTD_DCS, IDD_NONSTD_DCS, [](Window& w) {
    Type(w, IDC_NONSTD_DCS_CODE_FIRST + 2, "12");
    EXPECT_EQ(w.GetDlgItemText(IDC_NONSTD_DCS_CODE_FIRST + 2), "120");
    PressOk(w);
  });
  NonStdDcs stored;
  stored.LoadFromImage(RadioImage);
  // A handheld keeps its code in a field of its own, so the product type decides which one the
  // screen has written.
  EXPECT_EQ(Handheld() ? stored.entries[2].handheldCode : stored.entries[2].code, "120");
}

TEST_P(NonStdDcsScreen, ModesAndSubCodesAreAHandheldsOwn) {
  // Created directly and not by its command, so no script closes it and the test must call
  // DestroyWindow itself.
  CSgNonStdDcs screen;
  ASSERT_TRUE(screen.Create());
  for (int i = 0; i < NonStdDcs::kCount; ++i) {
    EXPECT_EQ(screen.Item(IDC_NONSTD_DCS_MODE_FIRST + i).IsWindowEnabled(), Handheld());
    EXPECT_EQ(screen.Item(IDC_NONSTD_DCS_MODE_FIRST + i).GetCount(), Handheld() ? 2 : 0);
    // Disabled on a handheld too until its mode is set to 1, which SubCodeFollowsTheMode covers.
    EXPECT_FALSE(screen.Item(IDC_NONSTD_DCS_SUB_CODE_FIRST + i).IsWindowEnabled());
  }
  screen.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Kinds, NonStdDcsScreen,
                         ::testing::Values(DcsKind{"Mobile", 0}, DcsKind{"Handheld", 2}),
                         [](const auto& tp) { return std::string(tp.param.name); });

class NonStdDcsHandheld : public NonStdTones {
 protected:
  void SetUp() override { NewDocument(0, 2, 1); }
};

// "Normal" sends the code as its sub code; "Multi" keeps a sub code of its
// own; back to "Normal" the code overwrites it.
TEST_F(NonStdDcsHandheld, SubCodeFollowsTheMode) {
  CSgNonStdDcs screen;
  ASSERT_TRUE(screen.Create());
  // A reference into the screen's own data, so each check below sees the latest edit without a
  // reload. It must not be used after the screen is gone.
  const auto& e = screen.Data().dcs.entries[1];
  Type(screen, IDC_NONSTD_DCS_CODE_FIRST + 1, "25");
  EXPECT_EQ(e.subCode, "250");
  Select(screen, IDC_NONSTD_DCS_MODE_FIRST + 1, 1);
  EXPECT_EQ(e.subCode, "250");
  EXPECT_TRUE(screen.Item(IDC_NONSTD_DCS_SUB_CODE_FIRST + 1).IsWindowEnabled());
  Type(screen, IDC_NONSTD_DCS_SUB_CODE_FIRST + 1, "7");
  EXPECT_EQ(e.subCode, "700");
  Type(screen, IDC_NONSTD_DCS_CODE_FIRST + 1, "31");
  EXPECT_EQ(e.subCode, "700");
  Select(screen, IDC_NONSTD_DCS_MODE_FIRST + 1, 0);
  EXPECT_EQ(e.subCode, "310");
  EXPECT_FALSE(screen.Item(IDC_NONSTD_DCS_SUB_CODE_FIRST + 1).IsWindowEnabled());
  screen.DestroyWindow();
}

// Behind an empty code a sub code left by the focus is empty too; Enter
// takes it as typed.
TEST_F(NonStdDcsHandheld, SubCodeBehindAnEmptyCode) {
  NonStdDcs dcs;
  dcs.entries[0].mode = 1;
  dcs.StoreToImage(RadioImage);
  CSgNonStdDcs screen;
  ASSERT_TRUE(screen.Create());
  const auto& e = screen.Data().dcs.entries[0];
  ASSERT_EQ(e.handheldCode, "000");
  Type(screen, IDC_NONSTD_DCS_SUB_CODE_FIRST, "5");
  EXPECT_EQ(e.subCode, "500");
  // Here the focus leaves without Enter, so the 6 ends as 000 and not as 600.
  screen.InputFocus(IDC_NONSTD_DCS_SUB_CODE_FIRST);
  screen.InputText("6");
  screen.InputFocus(IDC_NONSTD_DCS_CODE_FIRST);
  EXPECT_EQ(e.subCode, "000");
  screen.DestroyWindow();
}

TEST_F(NonStdDcsHandheld, F3GivesTheInversePolarityCode) {
  CSgNonStdDcs screen;
  ASSERT_TRUE(screen.Create());
  Type(screen, IDC_NONSTD_DCS_CODE_FIRST + 3, "023");
  screen.InputFocus(IDC_NONSTD_DCS_CODE_FIRST + 3);
  // Typing 023 has already copied it into the sub code. F3 then replaces the code alone, which is
  // why the sub code still reads 023.
  screen.InputKey(VK_F3);
  EXPECT_EQ(screen.Data().dcs.entries[3].handheldCode, ListDcsEquivalents("023"));
  EXPECT_EQ(screen.GetDlgItemText(IDC_NONSTD_DCS_CODE_FIRST + 3), ListDcsEquivalents("023"));
  EXPECT_EQ(screen.Data().dcs.entries[3].subCode, "023") << "F3 copies nothing into the sub code";
  screen.DestroyWindow();
}
}  // namespace non_std_tone_test
}  // namespace
