/*
 * Drives the marketing screen through scripted key presses and clicks, then compares the radio
 * image and the shared type code with what each entry should have produced. The fixture builds a
 * new document and puts the serial-number globals in a known state, and a helper adds a fake cable
 * port for tests that need serial-number mode. A table of entries feeds two tests, one leaving
 * with OK and one with Cancel. The remaining tests cover an emptied field, the write box and the
 * prefix shown before the number.
 */
#include <gtest/gtest.h>

#include "CommonScreenTest.h"
#include "common/CCmMarketing.h"
#include "model/ModelGlobals.h"
#include "model/RadioTypeCode.h"
#include "model/ShellGlobals.h"
#include "serial/ComPortList.h"

namespace {
using R = RadioTypeCode;

class MarketingScreen : public ScreenTest {
 protected:
  void SetUp() override {
    NewDocument(0, 0, 1);
    // These are globals that outlive a test, so they are set on the way in and reset in TearDown.
    SerialNumberMode = 2;
    SerialNumberWrite = 0;
  }
  void TearDown() override {
    // Tests that never set up the cable leave a null pointer here, and deleting null does nothing.
    // Clearing it afterwards keeps the next test from seeing a dangling list.
    delete ComPorts;
    ComPorts = nullptr;
    ComPort.clear();
    SerialNumberMode = 2;
    SerialNumberWrite = 0;
    ScreenTest::TearDown();
  }
  // Serial-number mode with the serial-number cable on the configured port.
  static void UseSerialNumberCable() {
    SerialNumberMode = 3;
    // The global owns this list and TearDown frees it. Call the helper once per test, because a
    // second call would lose the first list.
    ComPorts = new ComPortList;
    ComPorts->serialNumberMode = 3;
    ComPorts->SetSource([] {
      SerialPortInfo p;
      p.path = p.stableName = "/dev/ttyUSB0";
      p.description = "DRC-40/Special";
      return std::vector<SerialPortInfo>{p};
    });
    ComPorts->SetProbe([](const std::string&) { return true; });
    ComPorts->Enumerate();
    // Must match the path the source above reports, since this is how the configured port is tied
    // to the fake cable.
    ComPort = "/dev/ttyUSB0";
  }
  int RunMarketing(const std::function<void(Window&)>& script) {
    CCmMarketing screen;
    return Run(screen, script);
  }
};

// One entry: the text typed into control id, and the same change made directly on the decoded type
// code to build the expected image.
struct MarketingEdit {
  const char* name;
  bool serialNumberMode;
  int id;
  const char* typed;
  std::function<void(R&)> change;
};

class MarketingEdits : public MarketingScreen,
                       public ::testing::WithParamInterface<MarketingEdit> {};

TEST_P(MarketingEdits, OkStoresExactlyTheTypedValue) {
  const MarketingEdit& c = GetParam();
  if (c.serialNumberMode) UseSerialNumberCable();
  const auto before = Image();
  EXPECT_EQ(RunMarketing([&c](Window& w) {
              // The write box starts unticked because SetUp clears SerialNumberWrite, and the
              // serial-number field takes no input until it is ticked.
              if (c.serialNumberMode) Click(w, IDC_MKT_SERIAL_WRITE);
              Type(w, c.id, c.typed);
              PressOk(w);
            }),
            IDOK);
  const auto expected = WithModel<R>(before, c.change);
  // Without this check, an entry equal to the value already stored would pass even if OK stored
  // nothing.
  EXPECT_NE(expected, before) << "the entry must change something";
  // Comparing lists of differing offsets makes a failure print where the bytes differ instead of
  // two whole images.
  EXPECT_EQ(ChangedOffsets(Image(), expected), std::vector<int>{});
  EXPECT_EQ(DataModified, 1);
  EXPECT_EQ(SerialNumberWrite, c.serialNumberMode ? 1 : 0);
}

TEST_P(MarketingEdits, CancelDecodesTheSharedCodeAgain) {
  const MarketingEdit& c = GetParam();
  if (c.serialNumberMode) UseSerialNumberCable();
  const auto before = Image();
  RunMarketing([&c](Window& w) {
    if (c.serialNumberMode) Click(w, IDC_MKT_SERIAL_WRITE);
    Type(w, c.id, c.typed);
    PressCancel(w);
  });
  EXPECT_EQ(Image(), before);
  auto again = before;
  // Encodes the shared type code over a copy of the old image. A typed value left behind in the
  // model would show up here, although the image itself is unchanged.
  TheRadioTypeCode->StoreToImage(again.data());
  EXPECT_EQ(again, before) << "the shared type code is decoded again";
  EXPECT_EQ(SerialNumberWrite, 0);
}

// Market applications are read as hexadecimal, so "12a" stores 0x12A. Serial numbers are typed
// over the template 1B000000 from the left: "1C2" replaces three characters and gives 1C200000,
// while in "1A" the A is refused and the B stays.
const MarketingEdit kMarketingEdits[] = {
    {"MarketApplicationFfff", false, IDC_MKT_MARKET_APP, "ffff",
     [](R& r) { r.marketApplication = 0xFFFF; }},
    {"MarketApplication12a", false, IDC_MKT_MARKET_APP, "12a",
     [](R& r) { r.marketApplication = 0x12A; }},
    {"SerialNumberTypedInFront", true, IDC_MKT_SERIAL, "1C2",
     [](R& r) { r.typeCode = "1C200000"; }},
    {"SerialNumberRefusedLetterKeepsTheTemplate", true, IDC_MKT_SERIAL, "1A",
     [](R& r) { r.typeCode = "1B000000"; }},
    {"SerialNumberWhole", true, IDC_MKT_SERIAL, "3Q123456", [](R& r) { r.typeCode = "3Q123456"; }},
};
INSTANTIATE_TEST_SUITE_P(Fields, MarketingEdits, ::testing::ValuesIn(kMarketingEdits),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(MarketingScreen, AnEmptyMarketApplicationStoresZero) {
  const auto before = Image();
  RunMarketing([](Window& w) {
    // A non-zero value goes in first, so the zero stored at the end comes from emptying the field.
    Type(w, IDC_MKT_MARKET_APP, "1");
    w.InputFocus(IDC_MKT_MARKET_APP);
    w.InputKey(VK_RETURN);
    w.InputEditChanged(IDC_MKT_MARKET_APP, "", 0, 0);
    w.InputKey(VK_RETURN);
    PressOk(w);
  });
  EXPECT_EQ(Image(), WithModel<R>(before, [](R& r) { r.marketApplication = 0; }));
}

TEST_F(MarketingScreen, OutsideSerialNumberModeTheSerialNumberIsFixed) {
  // SetUp left the mode at 2, where the box is hidden. The flag is set by hand to show that OK
  // does not write the hidden box back to it.
  SerialNumberWrite = 1;
  RunMarketing([](Window& w) {
    EXPECT_FALSE(w.Item(IDC_MKT_SERIAL_WRITE).IsWindowVisible());
    EXPECT_FALSE(w.Item(IDC_MKT_SERIAL).IsWindowEnabled());
    w.InputFocus(IDOK);
    w.InputKey(VK_RETURN);
  });
  EXPECT_EQ(SerialNumberWrite, 1) << "OK leaves the armed write as it was";
}

TEST_F(MarketingScreen, TheSerialNumberWriteBoxEnablesTheSerialNumber) {
  UseSerialNumberCable();
  SerialNumberWrite = 1;
  RunMarketing([](Window& w) {
    EXPECT_TRUE(w.Item(IDC_MKT_SERIAL_WRITE).IsWindowVisible());
    EXPECT_EQ(w.IsDlgButtonChecked(IDC_MKT_SERIAL_WRITE), 1);
    EXPECT_TRUE(w.Item(IDC_MKT_SERIAL).IsWindowEnabled());
    // The box opened ticked from the flag, so this click unticks it, and OK then stores 0.
    Click(w, IDC_MKT_SERIAL_WRITE);
    EXPECT_FALSE(w.Item(IDC_MKT_SERIAL).IsWindowEnabled());
    PressOk(w);
  });
  EXPECT_EQ(SerialNumberWrite, 0);
}

TEST_F(MarketingScreen, TheSerialNumberShowsItsPrefixExceptWhileEdited) {
  UseSerialNumberCable();
  RunMarketing([](Window& w) {
    // FormatCode gives the number without its prefix for 1 and with it for 0. Taking both texts
    // from the model keeps the test independent of the default number.
    const std::string plain = TheRadioTypeCode->FormatCode(1);
    const std::string prefixed = TheRadioTypeCode->FormatCode(0);
    EXPECT_EQ(w.GetDlgItemText(IDC_MKT_SERIAL), prefixed);
    Click(w, IDC_MKT_SERIAL_WRITE);
    w.InputFocus(IDC_MKT_SERIAL);
    EXPECT_EQ(w.GetDlgItemText(IDC_MKT_SERIAL), plain);
    w.InputFocus(IDC_MKT_MARKET_APP);
    EXPECT_EQ(w.GetDlgItemText(IDC_MKT_SERIAL), prefixed);
    PressCancel(w);
  });
}
}  // namespace
