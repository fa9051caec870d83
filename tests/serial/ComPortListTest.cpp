/*
 * Checks how serial ports are listed, sorted and sorted out by cable type, and how the settings
 * dialog uses that list. The port source and the busy probe are replaced by functions of the
 * tests, so the results do not depend on the machine's ports. Type 0 stands for a busy or unknown
 * port, 1 for a plain port or another converter, 2 and 4 for the maker's cables and 3 for the
 * special cable in serial number mode. The dialog starts from the globals ComPort and BaudIndex
 * and writes them on OK, so its fixture restores both.
 */
#include <gtest/gtest.h>

#include "HeadlessTest.h"
#include "dialogs/210_serial.h"
#include "model/ShellGlobals.h"
#include "serial/CConfigDlg.h"
#include "serial/ComPortList.h"

namespace {
SerialPortInfo Port(const std::string& path, const std::string& description,
                    const std::string& product = {}) {
  SerialPortInfo p;
  p.path = path;
  p.stableName = path;
  p.description = description;
  p.product = product;
  return p;
}

// The mode, the source and the probe are set before Enumerate(), which is when the list is filled.
// Both lambdas hold copies of the vectors, because the returned list outlives the parameters.
ComPortList ListOf(std::vector<SerialPortInfo> ports, int serialMode = 2,
                   std::vector<std::string> busy = {}) {
  ComPortList list;
  list.serialNumberMode = serialMode;
  list.SetSource([ports] { return ports; });
  list.SetProbe([busy](const std::string& path) {
    // The probe answers true for a port that can be used, so a path found in busy gives false.
    return std::find(busy.begin(), busy.end(), path) == busy.end();
  });
  list.Enumerate();
  return list;
}
}  // namespace

struct CableCase {
  const char* name;
  std::string description;
  std::string product;
  int serialMode;
  int type;
};

class CableClassification : public ::testing::TestWithParam<CableCase> {};

TEST_P(CableClassification, FollowsTheDeviceNames) {
  const CableCase& c = GetParam();
  ComPortList list = ListOf({Port("/dev/ttyUSB0", c.description, c.product)}, c.serialMode);
  EXPECT_EQ(list.GetCableType("/dev/ttyUSB0"), c.type);
}

// The description and the product are both searched, without regard to case. The special cable is
// type 3 only when the mode is 3; otherwise it counts as type 2.
INSTANTIATE_TEST_SUITE_P(
    Names, CableClassification,
    ::testing::Values(CableCase{"PlainPort", "ttyS0", "", 2, 1},
                      CableCase{"OtherConverter", "FT232R USB UART", "FT232R USB UART", 2, 1},
                      CableCase{"Drc40A", "DRC-40/A Programming Cable", "", 2, 2},
                      CableCase{"Drc40ByProductOnly", "USB Serial", "DRC-40", 2, 2},
                      CableCase{"Drc42", "USB Serial", "Korvan DRC-42", 2, 4},
                      CableCase{"Drc42AnyCase", "usb serial", "korvan drc-42 cable", 2, 4},
                      CableCase{"SpecialInSerialNumberMode", "DRC-40/Special", "", 3, 3},
                      CableCase{"SpecialOtherwise", "DRC-40/Special", "", 2, 2},
                      CableCase{"SpecialProductInSerialNumberMode", "USB", "DRC-40 Special", 3, 3}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST(ComPortList, PortsAreSortedByNumberAndNamesDoNotMatchByPrefix) {
  // Given in the order 10, 2, 1. A comparison as text would put ttyUSB10 before ttyUSB2.
  ComPortList list =
      ListOf({Port("/dev/ttyUSB10", "USB Serial"), Port("/dev/ttyUSB2", "USB Serial"),
              Port("/dev/ttyUSB1", "USB Serial")});
  ASSERT_EQ(list.Entries().size(), 3u);
  EXPECT_EQ(list.Entries()[0].name, "ttyUSB1");
  EXPECT_EQ(list.Entries()[1].name, "ttyUSB2");
  EXPECT_EQ(list.Entries()[2].name, "ttyUSB10");
  // The port is the name in brackets and has to match as a whole: ttyUSB10 begins with ttyUSB1 but
  // must keep type 1. The second call in turn must leave the type of ttyUSB1 as it is.
  list.ApplyDeviceName("DRC-42 (ttyUSB1)");
  EXPECT_EQ(list.GetCableType("/dev/ttyUSB1"), 4);
  EXPECT_EQ(list.GetCableType("/dev/ttyUSB10"), 1);
  list.ApplyDeviceName("DRC-40 (ttyUSB10)");
  EXPECT_EQ(list.GetCableType("/dev/ttyUSB10"), 2);
  EXPECT_EQ(list.GetCableType("/dev/ttyUSB1"), 4);
}

TEST(ComPortList, AtMost64PortsAndBusyOrUnknownPortsHaveNoCable) {
  std::vector<SerialPortInfo> many;
  for (int i = 0; i < 65; ++i) many.push_back(Port("/dev/ttyS" + std::to_string(i), "ttyS"));
  // 65 ports, ttyS0 to ttyS64, of which one is busy. The busy port keeps its place among the 64,
  // so ttyS64 is the one cut off; had ttyS3 been dropped instead, ttyS64 would be listed with type
  // 1.
  ComPortList list = ListOf(many, 2, {"/dev/ttyS3"});
  EXPECT_EQ(list.Entries().size(), 64u);
  EXPECT_EQ(list.GetCableType("/dev/ttyS64"), 0);
  EXPECT_EQ(list.GetCableType("/dev/ttyS3"), 0);
  EXPECT_EQ(list.GetCableType("/dev/ttyS4"), 1);
  EXPECT_EQ(list.GetCableType(""), 0);
}

TEST(ComPortList, TheStableNameFindsItsPort) {
  SerialPortInfo p = Port("/dev/ttyUSB0", "USB", "DRC-42");
  p.stableName = "/dev/serial/by-id/usb-Korvan_DRC-42-if00-port0";
  ComPortList list = ListOf({p});
  EXPECT_EQ(list.GetCableType(p.stableName), 4);
  // The setting takes the stable name rather than the device path when the two differ.
  EXPECT_EQ(list.Entries()[0].setting, p.stableName);
  EXPECT_EQ(PortDisplayText("/dev/ttyUSB0", 3), "/dev/ttyUSB0 (DRC-40/S)");
}

class ConfigDialog : public HeadlessTest {
 protected:
  void SetUp() override {
    savedPort = ComPort;
    savedBaud = BaudIndex;
    list.SetSource([] {
      return std::vector<SerialPortInfo>{
          Port("/dev/ttyS0", "ttyS0"), Port("/dev/ttyUSB0", "USB", "DRC-42"),
          Port("/dev/ttyUSB1", "USB", "DRC-40/Special"), Port("/dev/ttyUSB2", "USB", "DRC-40")};
    });
    list.SetProbe([](const std::string& path) { return path != "/dev/ttyUSB2"; });
    ComPorts = &list;
  }
  void TearDown() override {
    // The global must not keep pointing to the fixture's list after the test.
    ComPorts = nullptr;
    ComPort = savedPort;
    BaudIndex = savedBaud;
    SerialNumberWrite = 0;
    HeadlessTest::TearDown();
  }
  // Runs the dialog with script; returns its result.
  int Run(std::function<void(Window&)> script) {
    // The script has to be registered before DoModal(), which runs it and returns the result.
    host.ExpectModal(IDD_CONFIG, std::move(script));
    CConfigDlg dlg;
    return dlg.DoModal();
  }
  ComPortList list;
  std::string savedPort;
  int savedBaud = 0;
};

TEST_F(ConfigDialog, APlainPortLocksTheSpeedAt9600) {
  ComPort = "/dev/ttyS0";
  // A faster speed is preset on purpose: the plain port must force it back to 9600, and OK must
  // store index 0.
  BaudIndex = 2;
  int result = Run([](Window& w) {
    EXPECT_EQ(w.Item(IDC_CONFIG_PORT).GetCount(), 3);  // the busy cable is not offered
    EXPECT_EQ(w.Item(IDC_CONFIG_PORT).GetLBText(0), "/dev/ttyS0");
    EXPECT_EQ(w.Item(IDC_CONFIG_PORT).GetLBText(1), "/dev/ttyUSB0 (DRC-42)");
    EXPECT_EQ(w.Item(IDC_CONFIG_PORT).GetLBText(2), "/dev/ttyUSB1 (DRC-40)");
    EXPECT_EQ(w.Item(IDC_CONFIG_PORT).GetCurSel(), 0);
    EXPECT_EQ(w.Item(IDC_CONFIG_BAUD).GetLBText(w.Item(IDC_CONFIG_BAUD).GetCurSel()), "9600");
    EXPECT_FALSE(w.FindControl(IDC_CONFIG_BAUD)->enabled);
    w.InputClick(IDOK);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(ComPort, "/dev/ttyS0");
  EXPECT_EQ(BaudIndex, 0);
}

TEST_F(ConfigDialog, AMakersCableUnlocksTheFasterSpeedsAndOkStoresTheChoice) {
  ComPort = "/dev/ttyS0";
  BaudIndex = 0;
  // Set beforehand to show that OK with an ordinary cable clears it.
  SerialNumberWrite = 1;
  Run([](Window& w) {
    w.InputSelect(IDC_CONFIG_PORT, 1);
    EXPECT_TRUE(w.FindControl(IDC_CONFIG_BAUD)->enabled);
    w.InputSelect(IDC_CONFIG_BAUD, 2);
    // Enter in a list does not close the dialog.
    w.InputKey(VK_RETURN);
    EXPECT_FALSE(w.IsEnded());
    w.InputClick(IDOK);
  });
  EXPECT_EQ(ComPort, "/dev/ttyUSB0");
  EXPECT_EQ(BaudIndex, 2);
  EXPECT_EQ(SerialNumberWrite, 0);
}

TEST_F(ConfigDialog, CancelStoresNothing) {
  ComPort = "/dev/ttyUSB0";
  BaudIndex = 1;
  int result = Run([](Window& w) {
    EXPECT_EQ(w.Item(IDC_CONFIG_PORT).GetCurSel(), 1);
    EXPECT_EQ(w.Item(IDC_CONFIG_BAUD).GetCurSel(), 1);
    // The selection is moved away from the stored port, so that a cancel that stored it would be
    // noticed.
    w.InputSelect(IDC_CONFIG_PORT, 0);
    w.InputClick(IDCANCEL);
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(ComPort, "/dev/ttyUSB0");
  EXPECT_EQ(BaudIndex, 1);
}

TEST_F(ConfigDialog, AnAbsentPortSelectsTheFirstAndASettingsOnlyPortIsShown) {
  ComPort = "/dev/rfcomm0";  // Bluetooth: not listed by the system
  Run([](Window& w) {
    // Three usable ports from the source and the one known only from the setting, which is added
    // at the end as index 3.
    ASSERT_EQ(w.Item(IDC_CONFIG_PORT).GetCount(), 4);
    EXPECT_EQ(w.Item(IDC_CONFIG_PORT).GetLBText(3), "/dev/rfcomm0");
    EXPECT_EQ(w.Item(IDC_CONFIG_PORT).GetCurSel(), 3);
    w.InputClick(IDCANCEL);
  });
  ComPort = "";
  Run([](Window& w) {
    EXPECT_EQ(w.Item(IDC_CONFIG_PORT).GetCurSel(), 0);
    w.InputClick(IDCANCEL);
  });
}

TEST_F(ConfigDialog, OkKeepsTheSerialNumberWriteOnlyOnTheSpecialCable) {
  // The mode is set before the dialog opens, because it decides the cable's type and with it the
  // "/S" in the displayed text.
  list.serialNumberMode = 3;
  SerialNumberWrite = 1;
  Run([](Window& w) {
    EXPECT_EQ(w.Item(IDC_CONFIG_PORT).GetLBText(2), "/dev/ttyUSB1 (DRC-40/S)");
    w.InputSelect(IDC_CONFIG_PORT, 2);
    w.InputClick(IDOK);
  });
  EXPECT_EQ(SerialNumberWrite, 1);
}
