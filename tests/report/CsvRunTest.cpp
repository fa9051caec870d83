// A whole export run: the save dialog, the messages of a failed run, and a
// file that is either complete or not there at all (an old one untouched).
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ExportModelEnv.h"
#include "HeadlessTest.h"
#include "MessageRecorder.h"
#include "TempDir.h"
#include "report/CCsvExport.h"
#include "report/CCsvWriter.h"

namespace {
namespace fs = std::filesystem;

// The stream is a temporary, closed at the end of the statement, so the whole text is in the file
// before an export or a size limit starts.
void WriteAll(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Bare names in whatever order the system gives; unsorted is enough because the tests expect at
// most one. A leftover partial file would show up here too.
std::vector<std::string> Entries(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  return names;
}

const char kOldFile[] = "the export of last week\r\n";

class CsvRun : public HeadlessTest {
 protected:
  ExportModelEnv env{ExportImage::Mobile2Tone, "/data/Fleet.K31"};
  TempDir dir;
};

TEST_F(CsvRun, CancelledDialogWritesNothingAndSaysNothing) {
  host.ExpectFileDialog("");
  CCsvExport csv;
  EXPECT_FALSE(csv.Run());
  // Run() also returns false when it fails, so the absence of a message is what sets a cancel
  // apart.
  EXPECT_TRUE(host.MessageBoxes().empty());
}

TEST_F(CsvRun, DialogStartsInTheDataFilesFolder) {
  // No file is made at this path: its folder is where the dialog starts and its name goes into the
  // "File Name" row.
  CurrentFilePath = dir.File("Fleet.K31");
  host.ExpectFileDialog(dir.File("out.csv"));
  CCsvExport csv;
  EXPECT_TRUE(csv.Run());
  ASSERT_EQ(host.FileDialogs().size(), 1u);
  EXPECT_EQ(host.FileDialogs()[0].initialDir, dir.Path());
  EXPECT_NE(ReadAll(dir.File("out.csv")).find("\"File Name\",\"Fleet.K31\"\r\n"),
            std::string::npos);
}

TEST_F(CsvRun, FileThatCannotBeMadeGivesMessage32WithThePath) {
  // The folder "missing" is never created, so the file cannot be opened for writing.
  const std::string path = dir.File("missing/out.csv");
  host.ExpectFileDialog(path);
  host.ExpectMessageBoxId(IDOK, 32);
  CCsvExport csv;
  EXPECT_FALSE(csv.Run());
  ASSERT_EQ(host.MessageBoxes().size(), 1u);
  EXPECT_NE(host.MessageBoxes()[0].text.find("File Name = " + path), std::string::npos);
  // The mask leaves only the icon bits, so the buttons of the box do not matter here.
  EXPECT_EQ(host.MessageBoxes()[0].flags & MB_ICONMASK, unsigned{MB_ICONSTOP});
}

TEST_F(CsvRun, FileNameWithUtf8CharactersIsWritten) {
  const std::string name = "Funkger\xC3\xA4te \xE2\x80\x93 \xE6\x9D\xB1\xE4\xBA\xAC.csv";
  // Split in two because a hex escape takes every hex digit that follows: "\x9Cb" would be read as
  // one escape, swallowing the b.
  CurrentFilePath = dir.File(
      "Flotte \xC3\x9C"
      "bersicht.K31");
  host.ExpectFileDialog(dir.File(name));
  CCsvExport csv;
  ASSERT_TRUE(csv.Run());
  EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{name});
  EXPECT_NE(ReadAll(dir.File(name))
                .find("\"File Name\",\"Flotte \xC3\x9C"
                      "bersicht.K31\"\r\n"),
            std::string::npos);
}

// The file system refuses every byte past a small size, as a full disk does.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error the
    // export can report.
    oldHandler_ = ::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limit = old_;
    // Only the soft limit drops. The hard one stays, so the destructor can raise the limit again
    // without special rights.
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  // The limit goes first, so the signal stays ignored for as long as a write can still hit it.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    ::signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  sighandler_t oldHandler_ = SIG_DFL;
};

TEST_F(CsvRun, FullDiskGivesMessage33OnceAndLeavesTheOldFile) {
  const std::string path = dir.File("out.csv");
  WriteAll(path, kOldFile);
  host.ExpectFileDialog(path);
  host.ExpectMessageBoxId(IDOK, 33);
  CCsvExport csv;
  {
    // The limit holds for the whole process, hence the narrow block. The old file's 25 bytes fit
    // under 200, the export does not.
    FileSizeLimit full(200);
    EXPECT_FALSE(csv.Run());
  }
  EXPECT_EQ(host.MessageBoxes().size(), 1u);
  EXPECT_EQ(ReadAll(path), kOldFile);
  EXPECT_EQ(Entries(dir.Path()), std::vector<std::string>{"out.csv"});
}

TEST_F(CsvRun, FullDiskLeavesNoFileWhereThereWasNone) {
  const std::string path = dir.File("out.csv");
  host.ExpectFileDialog(path);
  host.ExpectMessageBoxId(IDOK, 33);
  CCsvExport csv;
  {
    FileSizeLimit full(200);
    EXPECT_FALSE(csv.Run());
  }
  EXPECT_TRUE(Entries(dir.Path()).empty());
}

// Runs the export in a child that may not write in folder (as an ordinary
// user when the tests run as root); its exit status tells what it saw.
int ExportAsUserWithoutRights(const std::string& path) {
  const pid_t child = ::fork();
  if (child == 0) {
    // Root would pass over the permission bits. The group changes first, since after setuid the
    // right to do so is gone. Exit codes: 10 rights not dropped, 11 export succeeded, 12 wrong
    // messages, 0 as expected. _exit keeps the child from running the parent's destructors and
    // exit handlers.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(10);
    MessageRecorder recorder;
    CCsvWriter writer;
    writer.SetOption("Dialog", "OFF");
    writer.SetOption("FilePath", path);
    CCsvExport csv;
    if (csv.Run(writer)) ::_exit(11);
    if (recorder.shown.size() != 1 || recorder.shown[0].stringId != 32) ::_exit(12);
    ::_exit(0);
  }
  int status = -1;
  ::waitpid(child, &status, 0);
  // A child ended by a signal gives -1, which no exit status can equal.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(CsvRun, ReadOnlyFolderGivesMessage32AndLeavesTheOldFile) {
  const std::string folder = dir.File("read-only");
  fs::create_directory(folder);
  const std::string path = folder + "/out.csv";
  // Written while the folder still allows it. The modes that follow let another user reach the
  // folder and read the file, but neither change it nor add one beside it.
  WriteAll(path, kOldFile);
  ::chmod(dir.Path().c_str(), 0755);
  ::chmod(path.c_str(), 0444);
  ::chmod(folder.c_str(), 0555);
  // EXPECT, not ASSERT: the folder must get its write right back even after a failure, or an
  // ordinary user could not delete what is in it.
  EXPECT_EQ(ExportAsUserWithoutRights(path), 0);
  ::chmod(folder.c_str(), 0755);
  EXPECT_EQ(ReadAll(path), kOldFile);
  EXPECT_EQ(Entries(folder), std::vector<std::string>{"out.csv"});
}

}  // namespace
