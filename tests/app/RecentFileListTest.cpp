#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "TempDir.h"
#include "app/RecentFileList.h"
#include "platform/IniFile.h"

namespace {
// Runs the test from a folder of its own, as a start from another folder would.
class RecentFiles : public ::testing::Test {
 protected:
  RecentFiles() : saved_(std::filesystem::current_path()) {
    std::filesystem::create_directory(dir.File("data"));
    std::filesystem::current_path(dir.Path());
  }
  ~RecentFiles() override { std::filesystem::current_path(saved_); }
  TempDir dir;

 private:
  std::filesystem::path saved_;
};

TEST_F(RecentFiles, PathsAreStoredWholeSoAnotherFolderFindsThem) {
  RecentFileList list;
  list.Add("data/a.k31");
  list.Add("./data/../data/b.k31h");
  list.Add(dir.File("data/a.k31"));  // the same file moves up
  const std::string a = dir.File("data/a.k31");
  const std::string b = dir.File("data/b.k31h");
  EXPECT_EQ(list.Entries(), (std::vector<std::string>{a, b}));

  IniFile ini(dir.File("KM31Win.ini"));
  list.Save(ini);
  std::filesystem::current_path("/");
  RecentFileList loaded;
  loaded.Load(IniFile(dir.File("KM31Win.ini")));
  EXPECT_EQ(loaded.Entries(), (std::vector<std::string>{a, b}));
}
}  // namespace
