/*
 * Runs the program's start in a fresh folder on a headless host. Start passes the arguments and
 * hooks to InitInstance, and the tests check the globals, files and messages it leaves. Covered
 * are the first start, handing over to a running instance, command-line files and switches, access
 * codes, leftovers of interrupted saves, and settings files that are torn or cannot be written.
 * Dialogs are announced to the host before the start that raises them, and an empty error text at
 * the end shows that the run went as announced.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <thread>

#include "FileTestSupport.h"
#include "Inc/CPasswordDlg.h"
#include "Inc/FixedPitchFont.h"
#include "SyscallProbe.h"
#include "app/AppSettings.h"
#include "app/CKM31App.h"
#include "model/DataFolders.h"
#include "model/ModelGlobals.h"
#include "model/RadioSetup.h"
#include "model/ShellGlobals.h"
#include "platform/HeadlessHost.h"
#include "platform/IniFile.h"
#include "platform/SafeFile.h"
#include "platform/SingleInstance.h"

namespace {
// The writing end of a FIFO: a start that waits on the FIFO (it should not)
// is let go instead of hanging the test.
class FifoPartner {
 public:
  explicit FifoPartner(std::string path) : path_(std::move(path)) {
    // Opening a FIFO for writing blocks until someone opens it for reading, so this needs its own
    // thread. The path is copied into the thread, which then uses nothing of the object.
    thread_ = std::thread([p = path_] {
      const int fd = ::open(p.c_str(), O_WRONLY | O_CLOEXEC);
      // Closing at once gives a waiting reader its end of file.
      if (fd >= 0) ::close(fd);
    });
  }
  ~FifoPartner() {
    // A non-blocking open for reading succeeds without a writer and frees a thread still stuck in
    // its open. The descriptor is closed only after the join; closed earlier, a thread that had
    // not yet reached its open would block there and the join would never return.
    const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);  // frees the writer
    thread_.join();
    if (fd >= 0) ::close(fd);
  }

 private:
  std::string path_;
  std::thread thread_;
};

// A start in a fresh program folder with its own single-instance lock.
class AppStart : public ::testing::Test {
 protected:
  // Folder and environment are set before any start, so the lock and state files land in the
  // temporary folder and a copy of the program the user is running cannot interfere.
  AppStart() {
    DataFolders::SetProgramDirectory(dir.Path());
    ::setenv("XDG_RUNTIME_DIR", dir.Path().c_str(), 1);
    ::setenv("XDG_STATE_HOME", dir.Path().c_str(), 1);
  }
  ~AppStart() override { ::unsetenv("XDG_STATE_HOME"); }
  bool Start(CKM31App& app, std::vector<const char*> args, const char* program = "KM31Win") {
    // The program's name takes the first place, as in argv. The pointers are passed on as they
    // are, so the strings behind them must last until InitInstance returns.
    args.insert(args.begin(), program);
    return app.InitInstance(static_cast<int>(args.size()), args.data(), hooks);
  }
  // Declared first and so destroyed last: the folder outlasts the host and the hooks.
  TempDir dir;
  HeadlessHost host;
  AppStartHooks hooks;
};

TEST_F(AppStart, FirstStartOpensTheBuiltInImageAndLeavesItsFiles) {
  int portLists = 0;
  // Takes the place of the real port search, so the result does not depend on the machine. It must
  // be called exactly once.
  hooks.enumeratePorts = [&](int serialMode) {
    ++portLists;
    EXPECT_EQ(serialMode, 2);
  };
  CKM31App app;
  ASSERT_TRUE(Start(app, {}));
  EXPECT_EQ(portLists, 1);
  EXPECT_EQ(app.MainWindowCaption(), "<none> - KM31Win for KT-2400/Q540/Q430 Series ");
  EXPECT_EQ(TheRadioSetup->productType, 0);
  EXPECT_EQ(TheRadioSetup->band, 0);
  EXPECT_EQ(PrinterName, "Headless Printer");
  EXPECT_EQ(HelpFilePath, dir.File("KM31WIN.chm"));
  EXPECT_EQ(FixedPitchFont.face, "Courier New");
  EXPECT_EQ(FixedPitchFont.points, 9);
  EXPECT_TRUE(std::filesystem::exists(dir.File("defaultv.k31")));
  IniFile ini(dir.File("KM31Win.ini"));
  EXPECT_EQ(ini.GetString("Initialize", "COM_PORT"), "/dev/ttyS0");
  app.ExitInstance();
  EXPECT_EQ(host.ErrorText(), "");
}

TEST_F(AppStart, ASecondStartEnds) {
  CKM31App first;
  ASSERT_TRUE(Start(first, {}));
  CKM31App second;
  // The first instance has not exited and still holds the lock, so this start returns false.
  // HandedOver tells that from a start that failed.
  EXPECT_FALSE(Start(second, {}));
  EXPECT_TRUE(second.HandedOver());
  first.ExitInstance();
}

TEST_F(AppStart, ARenamedCopyRunsOnItsOwn) {
  SingleInstance copy("KM31Copy");
  ASSERT_EQ(copy.Acquire(), SingleInstance::Outcome::First);
  // Answers each request at once; without an answer the second start would wait and then run on
  // its own.
  copy.Listen([](SingleInstance::Answer raised) { raised(); });
  CKM31App second;
  // The lock goes by the file name of the program: this path meets the lock "KM31Copy" held above,
  // while KM31Win below finds its own lock free.
  EXPECT_FALSE(Start(second, {}, "/opt/radio/KM31Copy"));
  EXPECT_TRUE(second.HandedOver());

  CKM31App first;
  ASSERT_TRUE(Start(first, {}, "/opt/radio/KM31Win"));
  first.ExitInstance();
  EXPECT_EQ(host.ErrorText(), "");
}

TEST_F(AppStart, AFileOnTheCommandLineIsOpened) {
  {
    CKM31App app;
    ASSERT_TRUE(Start(app, {}));
    // The first run only produces the file to open. It ends with the block, so its lock is free
    // for the second run.
    host.ExpectFileDialog(dir.File("given.k31"));
    // The built-in image has wide channels in the narrow-band rule's bands.
    host.ExpectMessageBox(IDYES, "FCC Rule Caution!");
    ASSERT_TRUE(app.Document().OnFileSaveAs());
    app.ExitInstance();
  }
  CKM31App app;
  // The temporary string lives until the whole expression ends, so its text is valid throughout
  // Start.
  ASSERT_TRUE(Start(app, {"/f", dir.File("given.k31").c_str()}));
  EXPECT_EQ(CurrentFilePath, dir.File("given.k31"));
  EXPECT_EQ(EditionF, 2);  // two words are not the edition switch
  EXPECT_EQ(app.RecentFiles().Entries().front(), dir.File("given.k31"));
  app.ExitInstance();
  EXPECT_EQ(host.ErrorText(), "");
}

TEST_F(AppStart, DeveloperModeNeedsItsCode) {
  {
    IniFile ini(dir.File("KM31Win.ini"));
    // The code must be in the settings file before the start, which compares the typed code with
    // it.
    ini.WriteString("Access", "Developer", "open sesame");
  }
  std::string offered;
  // Stands in for the dialog. It reads offered by reference, so each round of the loop types its
  // own code.
  hooks.accessCodePrompt = [&](std::string& typed) {
    typed = offered;
    return true;
  };
  for (const char* code : {"wrong", "open sesame"}) {
    offered = code;
    CKM31App app;
    // A wrong code does not stop the program: it starts in the ordinary edition 2, and only the
    // right code gives edition 3.
    ASSERT_TRUE(Start(app, {"-MANU"}));
    const bool right = std::string(code) == "open sesame";
    EXPECT_EQ(DeveloperMode, right ? 1 : 0) << code;
    EXPECT_EQ(EditionF, right ? 3 : 2) << code;
    app.ExitInstance();
  }
  EXPECT_EQ(host.ErrorText(), "");
}

TEST_F(AppStart, TheAccessCodeIsTypedIntoThePasswordDialog) {
  {
    IniFile ini(dir.File("KM31Win.ini"));
    ini.WriteString("Access", "ExtendedMdc", "Code-7");
  }
  // The two differ only in the case of one letter, and just the exact spelling may switch the mode
  // on.
  for (const char* typed : {"code-7", "Code-7"}) {
    // Here no prompt hook is set, so the real dialog opens inside Start and its input has to be
    // lined up beforehand.
    host.ExpectModal(CPasswordDlg::kTemplateId, [typed](Window& w) {
      w.InputText(typed);
      w.InputClick(IDOK);
    });
    CKM31App app;
    ASSERT_TRUE(Start(app, {"/EXMDC"}));
    EXPECT_EQ(ExtendedMdcMode, std::string(typed) == "Code-7" ? 1 : 0) << typed;
    app.ExitInstance();
  }
  EXPECT_EQ(host.ErrorText(), "");
}

TEST_F(AppStart, AStartWhoseInstanceDoesNotAnswerRunsOnItsOwn) {
  SingleInstance stuck("KM31Win");  // holds the lock; its window never comes
  stuck.Acquire();
  // Keeps the wait for the silent instance short. When the time is up, the start shows its message
  // and carries on instead of handing over.
  hooks.instanceAnswerWaitMs = 200;
  host.ExpectMessageBox(IDOK, "is running but does not answer");
  CKM31App app;
  EXPECT_TRUE(Start(app, {}));
  EXPECT_FALSE(app.HandedOver());
  EXPECT_EQ(CurrentFilePath, "<none>");
  app.ExitInstance();
  EXPECT_EQ(host.ErrorText(), "");
}

// A data file named on the command line meets File Open's checks; a special
// file is refused without being waited on.
struct RefusedArgument {
  const char* name;
  std::function<void(const std::string& path)> make;
  unsigned stringId;
};

// GoogleTest finds this by the argument's type and prints the case's name; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const RefusedArgument& c, std::ostream* os) { *os << c.name; }

// AppStart is already a GoogleTest fixture, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class CommandLineFile : public AppStart, public ::testing::WithParamInterface<RefusedArgument> {};

TEST_P(CommandLineFile, IsRefusedWithItsNameAndTheRunStartsAsUsual) {
  const std::string path = dir.File("given.k31");
  GetParam().make(path);
  std::unique_ptr<FifoPartner> partner;
  std::error_code ec;
  // Asked after make has run, since only then is there something at the path. The form with an
  // error code does not throw.
  if (std::filesystem::is_fifo(path, ec)) partner = std::make_unique<FifoPartner>(path);
  host.ExpectMessageBoxId(IDOK, GetParam().stringId);
  CKM31App app;
  ASSERT_TRUE(Start(app, {path.c_str()}));
  // Exactly one message: the refusal may not be repeated or followed by another.
  ASSERT_EQ(host.MessageBoxes().size(), 1u);
  // File Open's format message (37) has no place for the name.
  if (GetParam().stringId != 37) {
    EXPECT_NE(host.MessageBoxes()[0].text.find(path), std::string::npos);
  }
  EXPECT_EQ(CurrentFilePath, "<none>");
  app.ExitInstance();
  EXPECT_EQ(host.ErrorText(), "");
}

// The gigabyte file is one hole with hardly any disk space behind it, so its size alone,
// 1073741824 bytes, has to get it refused.
INSTANTIATE_TEST_SUITE_P(
    Kinds, CommandLineFile,
    ::testing::Values(
        RefusedArgument{"Fifo", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); }, 32},
        RefusedArgument{"Folder",
                        [](const std::string& p) { std::filesystem::create_directory(p); }, 32},
        RefusedArgument{"SparseGigabyte",
                        [](const std::string& p) {
                          WriteBytes(p, {});
                          std::filesystem::resize_file(p, 1ull << 30);
                        },
                        37}),
    [](const auto& tp) { return std::string(tp.param.name); });

// Only the program's own leftovers go; a user's files with like names stay.
TEST_F(AppStart, TheStartRemovesWhatInterruptedSavesLeft) {
  // Builds the name an interrupted save would leave: the last six characters of the temporary
  // pattern are replaced by the given letters.
  const auto leftover = [&](const char* file, const char* letters) {
    std::string name = SafeFile::TemporaryPattern(dir.File(file));
    return name.replace(name.size() - 6, 6, letters);
  };
  const std::string leftovers[] = {leftover("KM31Win.ini", "a1B2c3"),
                                   leftover("defaultv.k31", "Zz9Yy8"),
                                   leftover("defaultuh.k31h", "000000")};
  const std::string held = leftover("defaultua.k31", "Held01");
  // Near misses that must survive: the right pattern for a file that is not the program's own, and
  // names that resemble a leftover without following the pattern.
  const std::string kept[] = {leftover("other.k31", "a1B2c3"), dir.File(".KM31Win.ini.backup"),
                              dir.File(".KM31Win.ini.a1B2c3"), dir.File(".defaultv.k31.v2copy"),
                              held};
  for (const auto& name : leftovers) WriteBytes(name, {1, 2, 3});
  for (const auto& name : kept) WriteBytes(name, {1, 2, 3});
  // A save that still runs holds its file.
  const int holder = ::open(held.c_str(), O_RDONLY | O_CLOEXEC);
  // The lock belongs to this open descriptor, so a try through another one fails even in the same
  // process. It is held until the app has exited.
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);

  CKM31App app;
  ASSERT_TRUE(Start(app, {}));
  app.ExitInstance();
  ::close(holder);
  for (const auto& name : leftovers) EXPECT_FALSE(std::filesystem::exists(name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(name)) << name;
  EXPECT_EQ(host.ErrorText(), "");
}

// A settings file whose save in place a kill cut off is put back before it
// is read: the start reads, and writes back, the values from before that
// save, never the torn ones.
TEST_F(AppStart, ASettingsFileTornByAKilledSaveIsReadAsPutBack) {
  const StateHome state(dir.File("state"));
  const std::string old = "[Initialize]\r\nCOM_PORT=/dev/ttyS3\r\n";
  // The folder takes no new files, so the save cannot write a temporary file and rename it, and
  // has to change the settings file in place.
  const std::string path = ReadOnlyFolderIn(
      dir.Path(), std::vector<std::uint8_t>(old.begin(), old.end()), "KM31Win.ini");
  // Replaces the folder set by the fixture, so the start reads the file prepared here.
  DataFolders::SetProgramDirectory(dir.File("ro"));
  // The save runs in a child process because the kill ends the whole process that writes.
  const pid_t save = StartChild(true, [&] {
    // "ttyS3" begins at offset 28 of the old text, so the kill comes at offset 32, with four of
    // the new letters written.
    SyscallProbe::KillWritingAt(path, old.find("ttyS3") + 4);  // "ttyU" of "ttyUSB0"
    IniFile(path).WriteString("Initialize", "COM_PORT", "/dev/ttyUSB0");
    return true;
  });
  // The time limit turns a child that hangs into a failed test. A child that ended in any other
  // way would not have left the torn file needed here.
  ASSERT_EQ(HowItEndedWithin(save, std::chrono::seconds(60)), "killed by Killed");
  // "ttyU3" is four new bytes followed by the old "3", which proves that the file is torn before
  // the start sees it.
  ASSERT_NE(ReadAll(path).find("ttyU3"), std::string::npos) << "the save was not cut off";
  host.ExpectMessageBox(IDOK, "The file was put back as it was before that save.");
  CKM31App app;
  ASSERT_TRUE(Start(app, {}));
  EXPECT_EQ(ComPort, "/dev/ttyS3");
  app.ExitInstance();
  // Read afresh from disk: the start must have restored the file as well as the value in memory.
  EXPECT_EQ(IniFile(path).GetString("Initialize", "COM_PORT"), "/dev/ttyS3");
  EXPECT_EQ(host.ErrorText(), "");
}

// A settings file that cannot be written is told once in the run, naming
// the file and the cause; the program runs on with its defaults.
struct UnwritableSettings {
  const char* name;
  std::function<void(const std::string& path)> make;
  const char* cause;
};

void PrintTo(const UnwritableSettings& c, std::ostream* os) { *os << c.name; }

class SettingsFile : public AppStart, public ::testing::WithParamInterface<UnwritableSettings> {};

TEST_P(SettingsFile, ThatCannotBeWrittenIsToldOnce) {
  const std::string path = dir.File("KM31Win.ini");
  GetParam().make(path);
  std::unique_ptr<FifoPartner> partner;
  std::error_code ec;
  if (std::filesystem::is_fifo(path, ec)) partner = std::make_unique<FifoPartner>(path);
  host.ExpectMessageBox(IDOK, GetParam().cause);
  CKM31App app;
  ASSERT_TRUE(Start(app, {}));
  // Nothing could be read either, so the port is the default one.
  EXPECT_EQ(ComPort, "/dev/ttyS0");
  // A second attempt to write, which fails for the same reason and must stay silent: the count
  // below is still one.
  AppSettings::WriteAtExit(app.Profile(), 700, 600, 0, 0, 0);
  app.ExitInstance();
  ASSERT_EQ(host.MessageBoxes().size(), 1u);
  EXPECT_NE(host.MessageBoxes()[0].text.find(path), std::string::npos);
  EXPECT_EQ(host.ErrorText(), "");
}

// A link that points to itself can never be resolved, hence the system's text about too many
// levels. The folder's cause is system wording too.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SettingsFile,
    ::testing::Values(
        UnwritableSettings{"Folder",
                           [](const std::string& p) { std::filesystem::create_directory(p); },
                           "Is a directory"},
        UnwritableSettings{"LinkLoop",
                           [](const std::string& p) { std::filesystem::create_symlink(p, p); },
                           "Too many levels of symbolic links"},
        UnwritableSettings{"Fifo", [](const std::string& p) { ::mkfifo(p.c_str(), 0600); },
                           "not a regular file"}),
    [](const auto& tp) { return std::string(tp.param.name); });

}  // namespace
