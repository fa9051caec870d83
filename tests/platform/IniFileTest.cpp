/*
 * Tests reading and writing of an INI file against a real file in a temporary directory. The
 * fixture writes a small file with mixed spacing, quotes and a comment, and the tests compare
 * returned values and the exact bytes left on disk. Later tests cover a write that fails half-way,
 * a write that changes nothing, and a batch of writes; a modification time set in the past tells
 * whether the file was touched. A second IniFile on the same path is used where a value must be
 * proved to have reached the disk.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <climits>
#include <csignal>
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
    // Binary mode keeps the "\r\n" line ends as written, so that Content can be compared byte for
    // byte.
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
  // The line reads "BAUDRATE = 2 ": the blanks around the key and the value are not part of them.
  EXPECT_EQ(ini.GetInt("INITIALIZE", "BaudRate", 9), 2);
  EXPECT_EQ(ini.GetString("End Status", "ProductType"), "0");  // quotes removed
  EXPECT_EQ(ini.GetInt("Initialize", "CX", 640), 640);         // missing key
  EXPECT_EQ(ini.GetInt("Initialize", "COM_PORT", 5), 0);       // not a number
  EXPECT_TRUE(ini.WriteString("Initialize", "CX", "99999999999"));
  EXPECT_EQ(ini.GetInt("Initialize", "CX", 640), INT_MAX);  // beyond an int
  EXPECT_EQ(ini.GetString("Nowhere", "x", "def"), "def");
}

TEST_F(IniFileTest, RewritesValuesInPlaceAndKeepsSections) {
  IniFile ini(path);
  // The line is replaced where it stands, with the caller's spelling and no blanks: "BAUDRATE = 2
  // " becomes "baudrate=1". The section header keeps its own case.
  ASSERT_TRUE(ini.WriteInt("initialize", "baudrate", 1));
  // A new key goes after the last key of its section, ahead of the blank line; a new section goes
  // to the end of the file.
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
// A file of about 12 KB: the first line, many others, the last line.
std::string LongSettings() {
  std::string text = "[Initialize]\r\nCOM_PORT=1\r\n[Recent File List]\r\n";
  // 400 lines of about 31 bytes make the text roughly three times the 4096-byte limit set below,
  // so a full rewrite has to hit it.
  for (int i = 0; i < 400; ++i) text += "Note" + std::to_string(i) + "=/data/files/radio.k31\r\n";
  return text + "[End Status]\r\nFixed col=2\r\n";
}

TEST_F(IniFileTest, AWriteThatFailsLeavesTheFileWhole) {
  const std::string before = LongSettings();
  std::ofstream(path, std::ios::binary | std::ios::trunc) << before;
  IniFile ini(path);
  // A file-size limit stands for a full disk: the write stops part-way.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  // With SIGXFSZ ignored, a write past the limit returns an error instead of ending the process.
  // Just the soft limit is lowered, so it can be raised again afterwards.
  small.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is kept and checked after the limit is lifted, because the limit holds for the
  // whole process, test output included.
  const bool ok = ini.WriteInt("Initialize", "COM_PORT", 2);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_FALSE(ok);
  EXPECT_EQ(Content(), before);
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                          std::filesystem::directory_iterator()),
            1);
}

// The file's modification time, set far back first so that any write shows.
class UntouchedFile : public IniFileTest {
 protected:
  // The base set-up writes the file and so renews its time; the old time must be set after it.
  void SetUp() override {
    IniFileTest::SetUp();
    const timespec times[2] = {{946684800, 0}, {946684800, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  }
  bool Written() const {
    struct stat st {};
    // A file that cannot be found counts as written, so losing it also fails a test that expects
    // it untouched.
    return ::stat(path.c_str(), &st) != 0 || st.st_mtim.tv_sec != 946684800;
  }
};

TEST_F(UntouchedFile, WritingTheValueItHoldsLeavesTheFileAlone) {
  IniFile ini(path);
  EXPECT_TRUE(ini.WriteString("INITIALIZE", "com_port", "/dev/ttyUSB0"));
  // The stored value is compared, not the line: "BAUDRATE = 2 " already holds 2, so its spacing
  // stays as it is.
  EXPECT_TRUE(ini.WriteInt("Initialize", "BAUDRATE", 2));
  // Deleting a key that is not there succeeds and needs no write.
  EXPECT_TRUE(ini.DeleteKey("Initialize", "CX"));
  EXPECT_FALSE(Written());
  // A real change must show, which proves that Written can notice one.
  EXPECT_TRUE(ini.WriteInt("Initialize", "BAUDRATE", 1));
  EXPECT_TRUE(Written());
}

TEST_F(UntouchedFile, ABatchWritesOnceAtItsEnd) {
  IniFile ini(path);
  {
    // Inside this block reads already see the new values while the file stays untouched; the end
    // of the block, where the batch is destroyed, writes them out.
    IniFile::Batch batch(ini);
    EXPECT_TRUE(ini.WriteInt("Initialize", "CX", 800));
    EXPECT_TRUE(ini.WriteInt("Initialize", "CY", 600));
    EXPECT_EQ(ini.GetInt("Initialize", "CX", 0), 800);
    EXPECT_FALSE(Written());
  }
  EXPECT_TRUE(Written());
  EXPECT_EQ(IniFile(path).GetInt("Initialize", "CY", 0), 600);
}
}  // namespace
