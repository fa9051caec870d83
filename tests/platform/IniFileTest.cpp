#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "TempDir.h"
#include "platform/IniFile.h"

namespace {
class IniFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path = dir.File("KM31Win.ini");
    std::ofstream(path, std::ios::binary)
        << "; settings\r\n[Initialize]\r\nCOM_PORT=/dev/ttyUSB0\r\n"
           "BAUDRATE = 2 \r\n\r\n[End Status]\r\nProductType=\"0\"\r\n";
  }
  TempDir dir;
  std::string Content() const {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string path;
};

TEST_F(IniFileTest, ReadsWithoutRegardToCase) {
  IniFile ini(path);
  EXPECT_EQ(ini.GetString("initialize", "com_port"), "/dev/ttyUSB0");
  EXPECT_EQ(ini.GetInt("INITIALIZE", "BaudRate", 9), 2);
  EXPECT_EQ(ini.GetString("End Status", "ProductType"), "0");  // quotes removed
  EXPECT_EQ(ini.GetInt("Initialize", "CX", 640), 640);         // missing key
  EXPECT_EQ(ini.GetInt("Initialize", "COM_PORT", 5), 0);       // not a number
  EXPECT_EQ(ini.GetString("Nowhere", "x", "def"), "def");
}

TEST_F(IniFileTest, RewritesValuesInPlaceAndKeepsSections) {
  IniFile ini(path);
  ASSERT_TRUE(ini.WriteInt("initialize", "baudrate", 1));
  ASSERT_TRUE(ini.WriteString("Initialize", "CX", "800"));
  ASSERT_TRUE(ini.WriteString("Fixed Col", "Fixed", "3"));
  EXPECT_EQ(Content(),
            "; settings\r\n[Initialize]\r\nCOM_PORT=/dev/ttyUSB0\r\nbaudrate=1\r\nCX=800\r\n\r\n"
            "[End Status]\r\nProductType=\"0\"\r\n[Fixed Col]\r\nFixed=3\r\n");
  EXPECT_EQ(IniFile(path).GetInt("FIXED COL", "fixed", 0), 3);
}

TEST_F(IniFileTest, MissingFileIsCreatedOnWrite) {
  std::remove(path.c_str());
  IniFile ini(path);
  EXPECT_EQ(ini.GetInt("Initialize", "CY", 540), 540);
  ASSERT_TRUE(ini.WriteInt("Initialize", "CY", 600));
  EXPECT_EQ(Content(), "[Initialize]\r\nCY=600\r\n");
}
}  // namespace
