#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AlignScreenTest.h"
#include "align/AlignmentSheet.h"
#include "align/CAlignChFine.h"
#include "dialogs/700_align.h"
#include "model/SubBandUnit.h"
#include "platform/PropertySheet.h"

namespace {
// What every alignment screen does alike, on the scripted radio. Each row
// is one page of the "Alignment" sheet, one dialog opened by its opener (a
// START, after the dialogs that lead to it ended with OK) or the CH Fine
// Alignment screen. Unlike the registered settings screens they have
// nothing to store with OK and only read-only values, and no control of
// theirs has a prompt: focus leaves the status bar as it was.
struct AlignScreenRow {
  const char* name;
  int opener;               // the sheet page it is or is opened from, or kChFine
  int start;                // the button that opens it; 0: the opener itself
  std::vector<int> leadIn;  // dialogs gone through with OK on the way
};

void PrintTo(const AlignScreenRow& row, std::ostream* os) { *os << row.name; }

constexpr int kVcoPage = 0, kTxPage = 1, kSubBandPage = 2, kChFine = 3;

// What the rows of an opener share. The dialogs it opens pass F1 on to it.
struct Opener {
  unsigned help;           // F1 on a control without a topic of its own
  int stepsFrom, stepsTo;  // its controls whose Enter starts a step, [from, to)
  int enterOpens;          // the dialog that Enter there opens; 0: Enter does nothing
};
constexpr Opener kOpeners[] = {
    {0x200C7, IDC_ALIGN1_START, IDC_ALIGN1_START + 14, 0},
    {0x200C8, IDC_ALIGN2_START, IDC_ALIGN2_START + 21, 0},
    {0x200FF, IDC_SUB_BAND_VCO_START, IDC_SUB_BAND_RX_START + 1, 0},
    // A row's value field or START adjusts the row in the fine slider.
    {0x200C7, IDC_FINE_VALUE, IDC_FINE_START + 8, IDD_ALIGN_FINE_SLIDER},
};

class AlignConformance : public AlignScreenTest,
                         public ::testing::WithParamInterface<AlignScreenRow> {
 protected:
  AlignConformance() {
    fsetSubBandUnit(env.Img(), 1);
    ProgrammeTwoGroups(*env.table);
  }

  // Opens the row's screen and runs script on it (for a page: the page);
  // whatever script leaves open is closed by its close box.
  void Open(const std::function<void(Window&)>& script) {
    const AlignScreenRow& row = GetParam();
    bool ran = false;
    auto screen = [&](Window& w) {
      ran = true;
      Settle(w);
      script(w);
      if (!w.Top()->IsEnded()) w.Top()->InputClose();
    };
    auto opener = [&](Window& w) {
      if (!row.start) return screen(w);
      Settle(w);
      for (int lead : row.leadIn)
        env.host.ExpectModal(lead, [this](Window& d) {
          d.InputClick(IDOK);
          ASSERT_TRUE(PumpUntil([&] { return d.IsEnded(); }));
        });
      env.host.ExpectModal(0, screen);
      w.InputClick(row.start);
      Settle(w);
    };
    if (row.opener == kChFine) {
      CAlignChFine fine;
      Run(fine, [&](Window& w) {
        opener(w);
        if (!w.IsEnded()) w.InputClose();
      });
    } else {
      auto sheet = MakeAlignmentSheet();
      Run(*sheet, [&](Window& top) {
        auto& s = dynamic_cast<PropertySheet&>(top);
        ASSERT_TRUE(s.SetActivePage(row.opener));
        opener(*s.GetPage(row.opener));
        if (!top.IsEnded()) top.InputClose();
      });
    }
    EXPECT_TRUE(ran) << "the screen never opened";
  }

  // Lets the radio commands a screen runs off its thread end.
  void Settle(Window& w) {
    env.host.Pump();
    if (auto* fine = dynamic_cast<CAlignChFine*>(&w)) {
      ASSERT_TRUE(PumpUntil([&] { return !fine->Busy(); }));
    }
  }

  static bool Usable(const ControlState& c) { return c.enabled && c.visible && c.id > 0; }
  static bool Focusable(const ControlState& c) {
    return Usable(c) && c.kind != ControlKind::Static && c.kind != ControlKind::Group;
  }
  static const Opener& Facts() { return kOpeners[GetParam().opener]; }
  static bool StartsAStep(int id) {
    return !GetParam().start && id >= Facts().stepsFrom && id < Facts().stepsTo;
  }
};

TEST_P(AlignConformance, FocusLeavesThePromptPaneBlank) {
  Open([](Window& w) {
    const std::string keys = w.Top()->StatusText(1);
    for (const ControlState& c : w.Controls()) {
      if (!Focusable(c)) continue;
      w.InputFocus(c.id);
      EXPECT_EQ(w.Top()->StatusText(0), "") << "control " << c.id;
      EXPECT_EQ(w.Top()->StatusText(1), keys) << "control " << c.id;
    }
  });
}

TEST_P(AlignConformance, HelpOpensOneTopicTheControlsOrTheScreens) {
  Open([this](Window& w) {
    for (const ControlState& c : w.Controls()) {
      if (c.id <= 0) continue;
      env.host.ClearRecords();
      if (Focusable(c)) {
        w.InputFocus(c.id);
        w.InputKey(VK_F1);
      } else {
        w.InputHelp(c.id);  // the pointer over it
      }
      ASSERT_EQ(env.host.HelpContexts().size(), 1u) << "control " << c.id;
      const unsigned context = env.host.HelpContexts()[0];
      EXPECT_TRUE(context == Facts().help || (c.helpId != 0 && context == c.helpId))
          << "control " << c.id << " opened " << std::hex << context;
    }
  });
}

// Esc, then the close box: each ends the screen and nothing reaches the
// image or the radio's memory. A measuring dialog keeps Cancel disabled
// while it measures and Esc is then swallowed with it (the close box still
// stops the measurement), so Esc waits until Cancel can be used.
TEST_P(AlignConformance, EscapeAndTheCloseBoxEndItAndStoreNothing) {
  const ImageBytes before = *env.image;
  for (bool escape : {true, false}) {
    Open([this, escape](Window& w) {
      if (escape) {
        const ControlState* cancel = w.FindControl(IDCANCEL);
        ASSERT_TRUE(PumpUntil([&] { return !cancel || cancel->enabled; }));
        w.InputKey(VK_ESCAPE);
      } else {
        w.Top()->InputClose();
      }
      EXPECT_TRUE(w.Top()->IsEnded()) << (escape ? "Esc" : "close box");
    });
  }
  EXPECT_TRUE(*env.image == before);
  EXPECT_EQ(port.Count("EepromWrite"), 0);
  EXPECT_EQ(port.Count("FlashWrite"), 0);
}

// Enter wherever the focus is: on OK and Cancel it is their click; on a
// control that starts a step it starts it or, where a click is needed, does
// nothing at all; anywhere else the screen stays open.
TEST_P(AlignConformance, EnterWorksWhereverTheFocusIs) {
  const int enterOpens = Facts().enterOpens;
  Open([&](Window& w) {
    for (const ControlState& c : w.Controls()) {
      if (!Focusable(c) || c.id == IDOK || c.id == IDCANCEL) continue;
      w.InputFocus(c.id);
      const auto commands = port.log.size();
      bool opened = false;
      if (StartsAStep(c.id) && enterOpens)
        env.host.ExpectModal(enterOpens, [&](Window& d) {
          opened = true;
          d.InputClick(IDCANCEL);
        });
      w.InputKey(VK_RETURN);
      Settle(w);
      ASSERT_FALSE(w.Top()->IsEnded()) << "Enter on control " << c.id << " closed the screen";
      if (StartsAStep(c.id) && enterOpens) {
        EXPECT_TRUE(opened) << "Enter on control " << c.id;
        Settle(w);
      } else if (StartsAStep(c.id)) {
        EXPECT_EQ(port.log.size(), commands) << "Enter on control " << c.id << " reached the radio";
      }
    }
  });
}

TEST_P(AlignConformance, ARefusedCharacterIsSilent) {
  Open([this](Window& w) {
    for (const ControlState& c : w.Controls()) {
      if (!Focusable(c) || c.kind != ControlKind::Edit) continue;
      w.InputFocus(c.id);
      w.InputText("x;");
      EXPECT_TRUE(env.host.Beeps().empty()) << "control " << c.id;
    }
  });
}

constexpr int kRxTune = IDC_ALIGN1_START + 4, kSql = IDC_ALIGN1_START + 6;
constexpr int kBattery = IDC_ALIGN2_START + 19;
constexpr int kRx = IDD_ALIGN_RX_SENS, kSubRx = IDD_ALIGN_SUB_RX_SENS;

INSTANTIATE_TEST_SUITE_P(
    Screens, AlignConformance,
    ::testing::Values(AlignScreenRow{"VcoTuneSqlPage", kVcoPage, 0, {}},
                      AlignScreenRow{"TxPwrModPage", kTxPage, 0, {}},
                      AlignScreenRow{"SubBandPage", kSubBandPage, 0, {}},
                      AlignScreenRow{"ChFine", kChFine, 0, {}},
                      AlignScreenRow{"Vco", kVcoPage, IDC_ALIGN1_START, {}},
                      AlignScreenRow{"RxSensPoint", kVcoPage, kRxTune, {}},
                      AlignScreenRow{"RxSensResult", kVcoPage, kRxTune, {kRx, kRx, kRx}},
                      AlignScreenRow{"SqlSetting", kVcoPage, kSql, {}},
                      AlignScreenRow{"SqlMeasure", kVcoPage, kSql, {IDD_ALIGN_SQL_SETTING}},
                      AlignScreenRow{"Slider", kTxPage, IDC_ALIGN2_START, {}},
                      AlignScreenRow{"BatterySetting", kTxPage, kBattery, {}},
                      AlignScreenRow{"BatteryMeasure", kTxPage, kBattery, {IDD_ALIGN_BATT_SETTING}},
                      AlignScreenRow{"SubVco", kSubBandPage, IDC_SUB_BAND_VCO_START, {}},
                      AlignScreenRow{"SubRxSensPoint", kSubBandPage, IDC_SUB_BAND_RX_START, {}},
                      AlignScreenRow{"SubRxSensResult",
                                     kSubBandPage,
                                     IDC_SUB_BAND_RX_START,
                                     {kSubRx, kSubRx, kSubRx}},
                      AlignScreenRow{"FineSlider", kChFine, IDC_FINE_START, {}}),
    [](const auto& tp) { return std::string(tp.param.name); });
}  // namespace
