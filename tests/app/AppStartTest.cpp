#include <gtest/gtest.h>

#include <cstdlib>

#include "FileTestSupport.h"
#include "Inc/CPasswordDlg.h"
#include "Inc/FixedPitchFont.h"
#include "app/CKM31App.h"
#include "model/DataFolders.h"
#include "model/ModelGlobals.h"
#include "model/RadioSetup.h"
#include "model/ShellGlobals.h"
#include "platform/HeadlessHost.h"
#include "platform/IniFile.h"
#include "platform/SingleInstance.h"

namespace {
// A start in a fresh program folder with its own single-instance lock.
class AppStart : public ::testing::Test {
 protected:
  AppStart() {
    DataFolders::SetProgramDirectory(dir.Path());
    ::setenv("XDG_RUNTIME_DIR", dir.Path().c_str(), 1);
  }
  bool Start(CKM31App& app, std::vector<const char*> args, const char* program = "KM31Win") {
    args.insert(args.begin(), program);
    return app.InitInstance(static_cast<int>(args.size()), args.data(), hooks);
  }
  TempDir dir;
  HeadlessHost host;
  AppStartHooks hooks;
};
}  // namespace

TEST_F(AppStart, FirstStartOpensTheBuiltInImageAndLeavesItsFiles) {
  int portLists = 0;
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
  EXPECT_FALSE(Start(second, {}));
  EXPECT_TRUE(second.HandedOver());
  first.ExitInstance();
}

TEST_F(AppStart, ARenamedCopyRunsOnItsOwn) {
  SingleInstance copy("KM31Copy");
  ASSERT_TRUE(copy.Acquire());
  CKM31App second;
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
    host.ExpectFileDialog(dir.File("given.k31"));
    // The built-in image has wide channels in the narrow-band rule's bands.
    host.ExpectMessageBox(IDYES, "FCC Rule Caution!");
    ASSERT_TRUE(app.Document().OnFileSaveAs());
    app.ExitInstance();
  }
  CKM31App app;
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
    ini.WriteString("Access", "Developer", "open sesame");
  }
  std::string offered;
  hooks.accessCodePrompt = [&](std::string& typed) {
    typed = offered;
    return true;
  };
  for (const char* code : {"wrong", "open sesame"}) {
    offered = code;
    CKM31App app;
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
  for (const char* typed : {"code-7", "Code-7"}) {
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
