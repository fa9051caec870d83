#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "AlignTestEnv.h"
#include "align/CAlignEngine.h"
#include "model/DataFolders.h"

// Run by ProgramFolder.cmake on the folder of the program as building the
// program alone leaves it: an alignment start of every radio kind, band and
// variant finds its reference file there, and printing finds its module.
TEST(ProgramFolder, HoldsEveryFileTheProgramReads) {
  const char* folder = std::getenv("KM31WIN_PROGRAM_DIR");
  ASSERT_NE(folder, nullptr) << "run by ProgramFolder.cmake, which names the program's folder";
  EXPECT_TRUE(std::filesystem::exists(std::string(folder) + "/km_qtprint.so"));
  for (int productType : {0, 2})
    for (int band = 0; band < 6; ++band)
      for (int variant = 0; variant < 2; ++variant) {
        AlignEnv env(productType, band);
        DataFolders::SetProgramDirectory(folder);
        env.setup.txPowerMid = static_cast<std::uint8_t>(variant);
        EXPECT_TRUE(env.engine->Start())
            << CAlignEngine::ReferenceFileName(productType, band, variant);
        EXPECT_EQ(env.host.ErrorText(), "");
      }
}
