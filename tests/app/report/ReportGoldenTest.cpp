// The whole report of three radios against its recorded text, page by page
// and line by line, with each line's place and font. KM_UPDATE_GOLDEN=1
// writes the recorded text as the new golden files.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "ReportPages.h"

namespace {
namespace report_golden_test {

struct GoldenCase {
  const char* name;
  int band, productType, lcdType;
  bool fiveTone;
  bool editionF;
  bool encryption;  // the P25 encryption option: the OTAR section
};

std::string GoldenPath(const std::string& name) {
  return std::string(KM_SOURCE_DIR) + "/tests/report/golden/report_" + name + ".txt";
}

std::string Recorded(const RecordingPrintDC& dc, int pageCount) {
  std::ostringstream out;
  out << "pages " << pageCount << "\n";
  for (std::size_t p = 0; p < dc.Pages().size(); ++p) {
    out << "=== page " << p + 1 << "\n";
    for (const auto& item : dc.Pages()[p]) {
      char place[32];
      std::snprintf(place, sizeof place, "%5d %5d %2d |", item.x, item.y, item.fontHeight);
      out << place << item.text << "|\n";
    }
  }
  return out.str();
}

void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

class ReportGolden : public ReportTest, public testing::WithParamInterface<GoldenCase> {};

TEST_P(ReportGolden, PagesMatchTheRecordedText) {
  const GoldenCase& c = GetParam();
  EditionF = c.editionF ? 1 : 0;
  NewDocument(c.band, c.productType, c.lcdType);
  if (c.fiveTone) ChooseFiveTone();
  if (c.encryption) RadioImage[kModelOptionsByte] |= kEncryptionOption;
  CurrentFilePath = std::string("/data/") + c.name + (c.productType ? ".k31h" : ".k31");

  const RecordingPrintDC dc = Print();
  ASSERT_EQ(int(dc.Pages().size()), pageCount);
  const std::string text = Recorded(dc, pageCount);
  const std::string path = GoldenPath(c.name);
  if (std::getenv("KM_UPDATE_GOLDEN")) {
    std::ofstream(path, std::ios::binary) << text;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << path << " is missing; KM_UPDATE_GOLDEN=1 writes it";
  std::stringstream golden;
  golden << in.rdbuf();
  if (golden.str() == text) return;
  // Name the first line that differs.
  std::istringstream want(golden.str()), got(text);
  std::string a, b;
  for (int line = 1;; ++line) {
    const bool moreA = bool(std::getline(want, a)), moreB = bool(std::getline(got, b));
    if (!moreA && !moreB) break;
    if (a != b || moreA != moreB) {
      ADD_FAILURE() << path << " line " << line << "\n  golden:  " << (moreA ? a : "<end>")
                    << "\n  printed: " << (moreB ? b : "<end>");
      break;
    }
  }
}

// A byte no font shows (the default images' selectable-tone tags are 0x7F)
// prints as the blank the screen shows; the report's own tab stays.
TEST_P(ReportGolden, PrintsOnlyTextAScreenShows) {
  const GoldenCase& c = GetParam();
  EditionF = c.editionF ? 1 : 0;
  NewDocument(c.band, c.productType, c.lcdType);
  if (c.fiveTone) ChooseFiveTone();
  const RecordingPrintDC dc = Print();
  for (std::size_t p = 0; p < dc.Pages().size(); ++p)
    for (const auto& item : dc.Pages()[p])
      for (const char ch : item.text) {
        const auto byte = static_cast<unsigned char>(ch);
        EXPECT_TRUE((byte >= 0x20 && byte != 0x7F) || ch == '\t')
            << "page " << p + 1 << " byte " << int(byte) << " in |" << item.text << "|";
      }
}

INSTANTIATE_TEST_SUITE_P(Report, ReportGolden,
                         testing::Values(GoldenCase{"mobile_2tone", 0, 0, 1, false, false, false},
                                         GoldenCase{"mobile_5tone", 1, 0, 1, true, false, false},
                                         GoldenCase{"handheld", 0, 2, 1, false, true, true}),
                         [](const auto& tp) { return std::string(tp.param.name); });

}  // namespace report_golden_test
}  // namespace
