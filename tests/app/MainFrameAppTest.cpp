/*
 * Starts the whole application around a main frame in a temporary folder and drives it through
 * menu commands and window messages. The fixture starts the application first, then attaches its
 * document and profile to the frame and creates the window; teardown goes the other way. Dialog
 * answers are queued on the headless host before the command that needs them.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "FileTestSupport.h"
#include "app/CKM31App.h"
#include "app/CMainFrame.h"
#include "menus/128_mainframe.h"
#include "model/DataFolders.h"
#include "model/ModelGlobals.h"
#include "model/ShellGlobals.h"
#include "platform/HeadlessHost.h"
#include "platform/IniFile.h"

namespace {
// The program as it runs, without a display: the application started
// with the frame as its document host.
class RunningFrame : public ::testing::Test {
 protected:
  RunningFrame() {
    // Set before InitInstance, so the settings file lands in the temporary folder, where the exit
    // test reads it.
    DataFolders::SetProgramDirectory(dir.Path());
    ::setenv("XDG_RUNTIME_DIR", dir.Path().c_str(), 1);
    hooks.documentHost = &frame;
    const char* args[] = {"KM31Win"};
    // The result is stored because ASSERT macros cannot be used in a constructor; each test
    // asserts it first.
    started = app.InitInstance(1, args, hooks);
    frame.Attach(&app.Document(), &app.Profile(), &app);
    frame.Create();
  }
  ~RunningFrame() override {
    frame.DestroyWindow();
    app.ExitInstance();
    DataModified = 0;
  }
  CmdUI Update(int id) {
    CmdUI cmd;
    cmd.id = id;
    frame.OnUpdateCmdUI(cmd);
    return cmd;
  }
  TempDir dir;
  HeadlessHost host;
  AppStartHooks hooks;
  // Declared before app, which receives its address through hooks, so the frame still exists while
  // app is destroyed.
  CMainFrame frame;
  CKM31App app;
  bool started = false;
};

TEST_F(RunningFrame, TitleAndRecentFilesFollowTheDocument) {
  ASSERT_TRUE(started);
  EXPECT_EQ(frame.GetWindowText(), "<none> - KM31Win for KT-2400/Q540/Q430 Series ");
  EXPECT_EQ(Update(ID_FILE_MRU_FIRST).text, "Recent File");
  EXPECT_FALSE(Update(ID_FILE_MRU_FIRST).enabled);

  const std::string path = dir.File("radio.K31");
  host.ExpectFileDialog(path);
  host.AnswerAllMessageBoxes(IDYES);    // the narrow-band rule's question
  frame.OnCommand(ID_FILE_SAVE_AS, 0);  // Save As
  EXPECT_EQ(frame.GetWindowText(), path + " - KM31Win for KT-2400/Q540/Q430 Series ");
  const CmdUI first = Update(ID_FILE_MRU_FIRST);
  EXPECT_EQ(first.text, "&1 " + path);
  EXPECT_TRUE(first.enabled);
  EXPECT_EQ(Update(ID_FILE_MRU_2).text, "");

  // A new document, then the recent file opens again from the menu.
  app.Document().CreateDefaultModel(0, 0, 0);
  // Proves that the path really changed, so the check after the menu command cannot pass on a
  // stale value.
  EXPECT_NE(CurrentFilePath, path);
  frame.OnCommand(ID_FILE_MRU_FIRST, 0);
  EXPECT_EQ(CurrentFilePath, path);
  EXPECT_EQ(host.ErrorText(), "");
}

TEST_F(RunningFrame, ExitAsksAboutUnsavedChangesAndWritesTheSettings) {
  ASSERT_TRUE(started);
  DataModified = 1;
  host.ExpectMessageBox(IDNO, "Do you want to save changes ?");
  // The low word carries the width and the high word the height, which come back below as CX 800
  // and CY 640.
  frame.SendMessage(WM_SIZE, 0, static_cast<LPARAM>(MAKEWPARAM(800, 640)));
  frame.OnCommand(ID_APP_EXIT, 0);  // Exit
  EXPECT_FALSE(frame.IsCreated());
  // Read before the fixture's ExitInstance, so the values must have been written by the exit
  // command itself.
  IniFile ini(dir.File("KM31Win.ini"));
  EXPECT_EQ(ini.GetInt("Initialize", "CX", 0), 800);
  EXPECT_EQ(ini.GetInt("Initialize", "CY", 0), 640);
  EXPECT_EQ(host.ErrorText(), "");
}

}  // namespace
