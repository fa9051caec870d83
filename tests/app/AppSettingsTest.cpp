/*
 * Checks how the settings file and the program's global settings follow each other. ReadAtStartup
 * fills the globals from the file, corrects values and writes missing or corrected ones back;
 * WriteAtExit stores the state at the end of a run. Window size and access codes are read by calls
 * of their own. Each test uses its own folder, but the globals last for the whole process, so
 * tests that leave unusual values in them put them back.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "FileTestSupport.h"
#include "GlobalsGuard.h"
#include "app/AppSettings.h"
#include "model/ChannelColumns.h"
#include "model/Codecs.h"
#include "model/ModelGlobals.h"
#include "model/ShellGlobals.h"
#include "platform/IniFile.h"

namespace {
// Reads the raw text without going through IniFile, so that a test can see what is really in the
// file. A file that cannot be opened gives an empty string.
std::string FileText(const std::string& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

TEST(AppSettings, AMissingFileIsWrittenCompleteAtStart) {
  TempDir dir;
  IniFile ini(dir.File("KM31Win.ini"));
  AppSettings::ReadAtStartup(ini);
  EXPECT_EQ(ComPort, "/dev/ttyS0");
  EXPECT_EQ(BaudIndex, 0);
  EXPECT_EQ(StartBand, 6);
  EXPECT_EQ(LineColor, 0xFFFFD0u);
  EXPECT_EQ(ItemVisible[20], 0);
  EXPECT_EQ(ItemVisible[19], 1);
  // The eight conversion rows run from UPPER8 to UPPERF and match entries 0 to 7 of the defaults.
  EXPECT_EQ(ini.GetString("CONVERT", "UPPER8"), CharConvDefaults[0]);
  EXPECT_EQ(ini.GetString("CONVERT", "UPPERF"), CharConvDefaults[7]);
  for (const char* key : {"ProductType", "Freq.Band", "LCDType", "ScreenColor", "Fixed col"})
    EXPECT_TRUE(ini.HasKey("End Status", key)) << key;
  EXPECT_EQ(ini.GetString("Initialize", "COM_PORT"), "/dev/ttyS0");
  EXPECT_EQ(ini.GetInt("ITEM", "ITEM24", 0), 1);
  // A start leaves these three out; WriteAtExit is what adds them.
  for (const char* key : {"BAUDRATE", "CX", "CY"}) EXPECT_FALSE(ini.HasKey("Initialize", key));
  // The access codes are never written.
  EXPECT_EQ(FileText(ini.Path()).find("Access"), std::string::npos);
}

TEST(AppSettings, ValuesAreCorrectedAsTheyAreRead) {
  TempDir dir;
  {
    std::ofstream out(dir.File("KM31Win.ini"));
    // Mixes values to be corrected with good ones. "Fixed Col" is spelled unlike the program's own
    // "Fixed col" and must still be found.
    out << "[Initialize]\nCOM_PORT=0\nBAUDRATE=7\nCX=300\nCY=900\n[ITEM]\nITEM20=1\nITEM5=0\n"
           "[CONVERT]\nUPPER8=aabbccddeeff00112233445566778899\nUPPER9=0102\n"
           "[End Status]\nFreq.Band=3\nScreenColor=255\nFixed Col=2\n";
  }
  IniFile ini(dir.File("KM31Win.ini"));
  AppSettings::ReadAtStartup(ini);
  // An old port number 0 is clamped to COM1, the first serial port.
  EXPECT_EQ(ComPort, "/dev/ttyS0");
  EXPECT_EQ(ini.GetString("Initialize", "COM_PORT"), "/dev/ttyS0");
  // The unusable rate 7 falls back to index 0 rather than to the nearest index.
  EXPECT_EQ(BaudIndex, 0);
  EXPECT_EQ(ItemVisible[20], 0);
  // The fallback 9 tells a missing key from a stored 0: item 20 must have been corrected in the
  // file too.
  EXPECT_EQ(ini.GetInt("ITEM", "ITEM20", 9), 0);
  EXPECT_EQ(ItemVisible[5], 0);
  EXPECT_EQ(StartBand, 3);
  EXPECT_EQ(LineColor, 255u);
  EXPECT_EQ(FixedColumns, 2);
  // Lower-case rows decode like upper case; the row text is kept as read.
  EXPECT_EQ(CharConvTable[0], 0xAA);
  EXPECT_EQ(CharConvTable[15], 0x99);
  EXPECT_EQ(ini.GetString("CONVERT", "UPPER8"), "aabbccddeeff00112233445566778899");
  // A short row keeps the default's digits for the rest.
  EXPECT_EQ(CharConvTable[16], 0x01);
  EXPECT_EQ(CharConvTable[17], 0x02);
  std::string def = CharConvDefaults[1];
  // Entry 18 is the third byte of the row, which is digits 4 and 5 of the default text.
  EXPECT_EQ(CharConvTable[18], std::stoi(def.substr(4, 2), nullptr, 16));
  int cx = 0, cy = 0;
  AppSettings::ReadWindowSize(ini, cx, cy, 1920, 1080);
  // The stored width 300 is raised to the minimum of 640, while 900 fits a screen 1080 high and
  // stays.
  EXPECT_EQ(cx, 640);
  EXPECT_EQ(cy, 900);
  // The table is global, so later tests would otherwise convert with these rows.
  ResetCharConvTable();
}

// Every value outside its range is taken as the nearest value inside it,
// and the corrected value is what the file keeps.
TEST(AppSettings, ValuesOutsideTheirRangesAreClamped) {
  TempDir dir;
  {
    std::ofstream out(dir.File("KM31Win.ini"));
    out << "[Initialize]\nCX=99999\nCY=-5\n[ITEM]\nITEM3=7\nITEM4=-1\n"
           "[End Status]\nProductType=9\nFreq.Band=-2\nLCDType=5\nScreenColor=-1\n"
           "Fixed col=100\n";
  }
  IniFile ini(dir.File("KM31Win.ini"));
  AppSettings::ReadAtStartup(ini);
  EXPECT_EQ(ItemVisible[3], 1);
  EXPECT_EQ(ItemVisible[4], 0);
  // Too high a number ends at the top of its range and a negative one at 0: product type 9 becomes
  // 3, band -2 becomes 0 and LCD type 5 becomes 1.
  EXPECT_EQ(StartProductType, 3);
  EXPECT_EQ(StartBand, 0);
  EXPECT_EQ(StartLcdType, 1);
  EXPECT_EQ(LineColor, 0u);
  EXPECT_EQ(FixedColumns, 4);
  EXPECT_EQ(ini.GetInt("End Status", "Fixed col", 0), 4);
  EXPECT_EQ(ini.GetInt("End Status", "ProductType", 0), 3);
  EXPECT_EQ(ini.GetInt("ITEM", "ITEM3", 0), 1);
  // The window fits the screen it opens on, and is never below its minimum.
  int cx = 0, cy = 0;
  AppSettings::ReadWindowSize(ini, cx, cy, 1920, 1050);
  EXPECT_EQ(cx, 1920);
  EXPECT_EQ(cy, 540);
  // On a screen smaller than the minimum window, the minimum wins: the width is 640 although the
  // screen has only 600.
  AppSettings::ReadWindowSize(ini, cx, cy, 600, 400);
  EXPECT_EQ(cx, 640);
  // Puts the clamped globals back by hand for the tests that follow.
  LineColor = 0xFFFFD0;
  FixedColumns = 0;
  ItemVisible[3] = ItemVisible[4] = 1;
  StartProductType = 0;
  StartBand = 6;
  StartLcdType = 0;
}

// A start on a complete settings file leaves the file as it is.
TEST(AppSettings, AStartOnACompleteFileWritesNothing) {
  TempDir dir;
  {
    // The first start writes the complete file; its IniFile is gone before the file's time is
    // changed.
    IniFile first(dir.File("KM31Win.ini"));
    AppSettings::ReadAtStartup(first);
  }
  // Gives the file an old modification time. Any write in the second start would move it to the
  // present, so finding it unchanged proves that nothing was written, not even the same text.
  const timespec old[2] = {{946684800, 0}, {946684800, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, dir.File("KM31Win.ini").c_str(), old, 0), 0);
  IniFile ini(dir.File("KM31Win.ini"));
  AppSettings::ReadAtStartup(ini);
  struct stat st {};
  ASSERT_EQ(::stat(dir.File("KM31Win.ini").c_str(), &st), 0);
  EXPECT_EQ(st.st_mtim.tv_sec, 946684800);
}

TEST(AppSettings, ExitWritesTheWindowAndTheEndStatus) {
  TempDir dir;
  IniFile ini(dir.File("KM31Win.ini"));
  AppSettings::ReadAtStartup(ini);
  // Port, baud rate and fixed columns are taken from the globals, the window size and product type
  // from the arguments of WriteAtExit.
  ComPort = "/dev/serial/by-id/usb-DRC-42-if00-port0";
  BaudIndex = 2;
  FixedColumns = 3;
  AppSettings::WriteAtExit(ini, 800, 600, 2, 1, 1);
  EXPECT_EQ(ini.GetString("Initialize", "COM_PORT"), "/dev/serial/by-id/usb-DRC-42-if00-port0");
  EXPECT_EQ(ini.GetInt("Initialize", "BAUDRATE", 0), 2);
  EXPECT_EQ(ini.GetInt("Initialize", "CX", 0), 800);
  EXPECT_EQ(ini.GetInt("End Status", "ProductType", 0), 2);
  EXPECT_EQ(ini.GetInt("End Status", "fixed col", 0), 3);
  // One key, whatever the case it was written in.
  const std::string text = FileText(ini.Path());
  // First and last match are the same only if the key occurs once. The search leaves out the first
  // letter so that either case of it is found.
  EXPECT_EQ(text.find("ixed "), text.rfind("ixed "));
}

TEST(AppSettings, AccessCodesComeFromTheFileOrTheBuiltInTable) {
  TempDir dir;
  IniFile ini(dir.File("KM31Win.ini"));
  AccessCodeSet builtIn = AppSettings::ReadAccessCodes(ini);
  EXPECT_FALSE(builtIn.developer.empty());
  EXPECT_FALSE(builtIn.serialNumber.empty());
  EXPECT_FALSE(builtIn.extendedMdc.empty());
  // Only one code is given in the file; the others must still come from the built-in table, key by
  // key.
  ini.WriteString("Access", "Developer", "site-code");
  AccessCodeSet site = AppSettings::ReadAccessCodes(ini);
  EXPECT_EQ(site.developer, "site-code");
  EXPECT_EQ(site.serialNumber, builtIn.serialNumber);
}

TEST(AppSettings, VisibleChoicesPersistInTheSettingsFile) {
  GlobalsGuard globals;
  TempDir dir;
  IniFile ini(dir.File("visible.ini"));
  ItemVisible[kItemSquelch] = 0;
  AppSettings::WriteItems(ini);
  // Turned back on between writing and reading, so the 0 checked below can only come from the
  // file.
  ItemVisible[kItemSquelch] = 1;
  AppSettings::ReadAtStartup(ini);
  EXPECT_EQ(ItemVisible[kItemSquelch], 0);
}
