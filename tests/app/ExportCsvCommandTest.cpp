#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "FrameFixture.h"
#include "TempDir.h"
#include "app/ShellScreens.h"
#include "menus/128_mainframe.h"
#include "model/RadioSetup.h"

namespace {

TEST_F(FrameTest, ExportToCsvIsEnabledAndWritesTheStoredModel) {
  MakeModel(0);
  RegisterShellScreens(mainFrame);
  EXPECT_TRUE(Update(ID_EXPORT_CSV).enabled);
  TheRadioSetup->squelchDelay = 7;  // held by the model, not yet stored
  TempDir folder;
  host.ExpectFileDialog(folder.File("export"));
  mainFrame.OnCommand(ID_EXPORT_CSV, 0);
  std::ifstream in(folder.File("export.csv"), std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The separator is the user's locale's: one character either way.
  const std::size_t row = text.find("\"SQ Delay\"");
  ASSERT_NE(row, std::string::npos);
  EXPECT_EQ(text.substr(row + 11, 11), "\"7  msec\"\r\n");
  EXPECT_EQ(host.ErrorText(), "");
}

}  // namespace
