// The whole export of three default images against the files under
// golden/. KM_UPDATE_GOLDEN=1 rewrites the files instead of comparing:
// review every changed line before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "ExportModelEnv.h"
#include "GlobalsGuard.h"
#include "HeadlessTest.h"
#include "TempDir.h"
#include "model/ModelGlobals.h"
#include "report/CCsvExport.h"
#include "report/CCsvWriter.h"

namespace {

struct GoldenCase {
  const char* name;
  ExportImage image;
  int editionF;
};

const GoldenCase kGoldenCases[] = {
    {"Mobile2Tone", ExportImage::Mobile2Tone, 2},
    {"Mobile5Tone", ExportImage::Mobile5Tone, 2},
    {"Handheld", ExportImage::Handheld, 3},
};

class CsvGolden : public HeadlessTest, public ::testing::WithParamInterface<GoldenCase> {
 protected:
  // The export of the case's radio; a null separator keeps the writer's own.
  std::string Export(const char* separator) {
    const GoldenCase& c = GetParam();
    ExportModelEnv env(c.image, "/home/user/radios/Fleet 7.K31");
    EditionF = c.editionF;
    TempDir dir;
    CCsvWriter writer;
    writer.SetOption("Dialog", "OFF");
    writer.SetOption("FilePath", dir.File("export.csv"));
    if (separator) writer.SetOption("Separator", separator);
    CCsvExport csv;
    EXPECT_TRUE(csv.Run(writer));
    return ReadAll(dir.File("export.csv"));
  }

  GlobalsGuard globals_;
};

TEST_P(CsvGolden, ExportMatchesTheGoldenFile) {
  const GoldenCase& c = GetParam();
  const std::string actual = Export(",");
  ASSERT_FALSE(HasFailure());
  const std::string golden = std::string(KM_SOURCE_DIR) + "/tests/report/golden/" + c.name + ".csv";
  const char* update = std::getenv("KM_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    std::ofstream(golden, std::ios::binary) << actual;
    GTEST_SKIP() << "rewrote " << golden;
  }
  EXPECT_EQ(actual, ReadAll(golden)) << "compare with " << golden;
}

// A byte no font shows (the default images' selectable-tone tags are 0x7F)
// is written as the blank the screen shows; only the line ends are control
// bytes.
TEST_P(CsvGolden, ExportHoldsOnlyTextAScreenShows) {
  const std::string actual = Export(nullptr);
  ASSERT_FALSE(HasFailure());
  int line = 1;
  for (std::size_t i = 0; i < actual.size(); ++i) {
    const auto byte = static_cast<unsigned char>(actual[i]);
    if (actual.compare(i, 2, "\r\n") == 0) {
      ++i, ++line;
      continue;
    }
    EXPECT_TRUE(byte >= 0x20 && byte != 0x7F) << "byte " << int(byte) << " on line " << line;
  }
}

INSTANTIATE_TEST_SUITE_P(Images, CsvGolden, ::testing::ValuesIn(kGoldenCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

}  // namespace
