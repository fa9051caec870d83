// Rows of the common sections where the export reads differently from a
// plain copy of its description: what the model and the screens hold wins.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ExportModelEnv.h"
#include "HeadlessTest.h"
#include "RowRecorder.h"
#include "model/EmergencyData.h"
#include "model/KeyFunctions.h"
#include "model/ModelPasses.h"
#include "model/OptionData.h"
#include "model/OptionUnitAccessors.h"
#include "model/OtarData.h"
#include "model/PowerOnPassword.h"
#include "model/SqcData.h"
#include "report/CCsvExport.h"

namespace {
namespace csv_sections_test {

// Keeps the rows instead of writing them.
using Section = bool (CCsvExport::*)(CExportWriter&);

// The rows one section writes, as (label, value) lines.
struct Rows {
  // The rows in the order the section wrote them. Value() stops at the first match, so a later row
  // with the same label can be reached by index only.
  std::vector<ExportRow> rows;
  // The value of the first row with this label; "<absent>" when none.
  std::string Value(const std::string& label) const {
    // A label without a second cell gives an empty string, which a test can tell from the
    // "<absent>" of a missing row.
    for (const auto& row : rows)
      if (!row.empty() && row[0] == label) return row.size() > 1 ? row[1] : std::string();
    return "<absent>";
  }
};

// Runs the section on a fresh CCsvExport that is handed no model, so the environment must exist
// and the edits must be stored before the call. A section that returns false fails the test, yet
// the rows recorded so far are still returned.
Rows Export(Section section) {
  CCsvExport csv;
  RowRecorder recorder;
  EXPECT_TRUE((csv.*section)(recorder));
  return {recorder.rows};
}

class CsvSections : public HeadlessTest {};

TEST_F(CsvSections, EmergencyRxAndTxTimesAreSeconds) {
  ExportModelEnv env(ExportImage::Handheld);
  EmergencyData emg;
  emg.LoadFromImage(env.image.data());
  // The fields hold counts, not seconds, and the two are scaled differently: 2 for receive reads
  // as 30 s, 3 for transmit as 15 s.
  emg.emgRxTime = 2;
  emg.emgTxTime = 3;
  emg.StoreToImage(env.image.data());
  const Rows rows = Export(&CCsvExport::WriteEmergency);
  EXPECT_EQ(rows.Value("Emergency RX Time"), "30  sec");
  EXPECT_EQ(rows.Value("Emergency TX Time"), "15 sec");
}

TEST_F(CsvSections, MobileHasNoLoneWorkerOrSilentModeRows) {
  {
    ExportModelEnv env(ExportImage::Mobile2Tone);
    const Rows rows = Export(&CCsvExport::WriteEmergency);
    EXPECT_EQ(rows.Value("Lone Worker Timer"), "<absent>");
    EXPECT_EQ(rows.Value("Emergency Silent Mode"), "<absent>");
  }
  ExportModelEnv env(ExportImage::Handheld);
  EmergencyData emg;
  emg.LoadFromImage(env.image.data());
  emg.loneWorkerTimer = 3;
  emg.emgSilent = 1;
  emg.StoreToImage(env.image.data());
  const Rows rows = Export(&CCsvExport::WriteEmergency);
  EXPECT_EQ(rows.Value("Lone Worker Timer"), "20 Min");
  EXPECT_EQ(rows.Value("Emergency Silent Mode"), "On");
}

TEST_F(CsvSections, KeyRowsFollowTheFileNotTheProgramsFamily) {
  ExportModelEnv env(ExportImage::Mobile5Tone);
  KeyFunctions keys;
  keys.LoadFromImage(env.image.data());
  keys.mobileKeys[0] = 23;  // "Code SET", a 5-tone function
  keys.StoreToImage(env.image.data());
  std::vector<std::string> seen;
  for (int programFamily : {0, 1, 0}) {
    // Only the option in memory changes. The image stays the 5-tone mobile's, so all three rounds
    // must give the same text.
    env.options.signallingFamily = static_cast<std::uint8_t>(programFamily);
    seen.push_back(Export(&CCsvExport::WriteKeyFunctionSevenKey).Value("[UP] Key"));
    EXPECT_EQ(env.options.signallingFamily, programFamily) << "the export changed the family";
  }
  // The padding blanks are part of the cell and are compared too.
  EXPECT_EQ(seen, std::vector<std::string>(3, "Code SET            "));
}

TEST_F(CsvSections, TekDisplayIsWhatTheOtarScreenShows) {
  ExportModelEnv env(ExportImage::Handheld);
  for (auto [tek, expected] : {std::pair{0, "Disable"}, std::pair{1, "TEK Alias"}}) {
    OtarData otar;
    otar.LoadFromImage(env.image.data());
    // Set before its neighbour in the byte, so that a response kind written over the TEK bits
    // would show as a wrong text in the second round.
    otar.SetTekDisplay(tek);
    otar.SetResponseKind(2);  // another field of the same byte
    otar.StoreToImage(env.image.data());
    EXPECT_EQ(Export(&CCsvExport::WriteOtar).Value("TEK Display"), expected);
  }
}

TEST_F(CsvSections, EverySectionEndsWithOneEmptyCell) {
  ExportModelEnv env(ExportImage::Mobile2Tone);
  const Rows rows = Export(&CCsvExport::WritePasswords);
  // Seven rows lie between the title in row 0 and its closing row 8, two between the title in row
  // 9 and the closing row 12, which makes 13. A closing row holds one empty cell, which differs
  // from a row without cells.
  ASSERT_EQ(rows.rows.size(), 13u);
  EXPECT_EQ(rows.rows[0], (ExportRow{"***Password***", ""}));
  EXPECT_EQ(rows.rows[8], ExportRow{""});
  EXPECT_EQ(rows.rows[9], (ExportRow{"***Programming Password***", ""}));
  EXPECT_EQ(rows.rows[12], ExportRow{""});
}

// The labels of a whole export.
std::vector<std::string> ExportLabels() {
  CCsvExport csv;
  RowRecorder recorder;
  EXPECT_TRUE(csv.WriteSections(recorder));
  std::vector<std::string> labels;
  for (const auto& row : recorder.rows) labels.push_back(row.empty() ? "" : row[0]);
  return labels;
}

bool Has(const std::vector<std::string>& labels, const std::string& label) {
  return std::find(labels.begin(), labels.end(), label) != labels.end();
}

TEST_F(CsvSections, KeyFunctionFormFollowsDisplayAndKeypadMicrophone) {
  ExportModelEnv env(ExportImage::Mobile2Tone);
  env.setup.lcdType = 0;
  // The display type is changed in the model, so it is stored into the image and read back before
  // the export. The microphone flag goes straight into the image after that.
  StoreModelToImage();
  LoadModelFromImage();
  fsetKeypadMic(env.image.data(), 0);
  std::vector<std::string> labels = ExportLabels();
  EXPECT_TRUE(Has(labels, "[P1] Key"));
  EXPECT_TRUE(Has(labels, "Keypad Mic [A] Code"));
  EXPECT_TRUE(Has(labels, "Panel LED P1"));
  fsetKeypadMic(env.image.data(), 1);
  // No reload follows the flag's change, yet the next export must already use the other form.
  labels = ExportLabels();
  EXPECT_TRUE(Has(labels, "[Mon] Key"));
  EXPECT_FALSE(Has(labels, "[P1] Key"));
  EXPECT_FALSE(Has(labels, "Keypad Mic [A] Code"));
}

TEST_F(CsvSections, OtarOnlyWithTheEncryptionOption) {
  ExportModelEnv env(ExportImage::Handheld);
  // 0xFD clears bit 1 of byte 3 and the later 2 sets it again, while the other seven bits stay.
  // The model is not reloaded in between, so the export has to notice the changed byte by itself.
  env.image[3] &= 0xFDu;
  EXPECT_FALSE(Has(ExportLabels(), "***OTAR***"));
  env.image[3] |= 2u;
  EXPECT_TRUE(Has(ExportLabels(), "***OTAR***"));
}

// One row of one section after a change to the default image.
struct RowCase {
  const char* name;
  ExportImage image;
  // A plain function pointer, so the lambdas in the table cannot capture and get what they change
  // through env.
  void (*change)(ExportModelEnv& env);
  Section section;
  const char* label;
  const char* value;
};

// Loads the model from the image, edits it and stores it, so fields the edit leaves alone go back
// as loaded. Model cannot be deduced from a lambda and has to be named, as in Change<OptionData>.
template <class Model>
void Change(ExportModelEnv& env, void (*edit)(Model&)) {
  Model m;
  m.LoadFromImage(env.image.data());
  edit(m);
  m.StoreToImage(env.image.data());
}

const RowCase kRowCases[] = {
    {"TransmitTimer0", ExportImage::Mobile2Tone,
     [](ExportModelEnv& e) { Change<OptionData>(e, [](OptionData& o) { o.txTimer = 0; }); },
     &CCsvExport::WritePowerSaving, "Transmit Timer", "0.5 min"},
    {"TransmitTimer1", ExportImage::Mobile2Tone,
     [](ExportModelEnv& e) { Change<OptionData>(e, [](OptionData& o) { o.txTimer = 1; }); },
     &CCsvExport::WritePowerSaving, "Transmit Timer", "1 min"},
    {"LedWithoutColourIsBlue", ExportImage::Handheld,
     [](ExportModelEnv& e) {
       // With the LED on and no colour bit set the row still names blue, and its trailing blank is
       // part of the text.
       Change<EmergencyData>(e, [](EmergencyData& d) {
         d.emgLed = 1;
         d.ledColorBlue = d.ledColorGreen = d.ledColorRed = 0;
       });
     },
     &CCsvExport::WriteEmergency, "LED Color", "Blue "},
    {"LedGreenAndRedIsYellow", ExportImage::Handheld,
     [](ExportModelEnv& e) {
       Change<EmergencyData>(e, [](EmergencyData& d) {
         d.emgLed = 1;
         d.ledColorBlue = 0;
         d.ledColorGreen = d.ledColorRed = 1;
       });
     },
     &CCsvExport::WriteEmergency, "LED Color", "Yellow"},
    {"PowerOnPasswordSetIsMasked", ExportImage::Mobile2Tone,
     [](ExportModelEnv& e) {
       // The flag is inverted: 0 means a password is in force, and the row shows a mask for it.
       Change<PowerOnPassword>(e, [](PowerOnPassword& p) { p.disabled = 0; });
     },
     &CCsvExport::WritePasswords, "Password 6", "********"},
    {"SqcLevelsEachOnTheirRow", ExportImage::Mobile2Tone,
     [](ExportModelEnv& e) {
       Change<SqcData>(e, [](SqcData& q) {
         q.sqcEnable = 1;
         q.afUpper = 200;
         q.afLower = 40;
       });
     },
     &CCsvExport::WriteSqcLed, "AF Level Lower", "40"},
    {"HandheldType3HasNoSideKey", ExportImage::Handheld,
     [](ExportModelEnv& e) {
       // The type goes through a store and a load, so that what is read from the image agrees with
       // it before the section runs.
       e.setup.productType = 3;
       StoreModelToImage();
       LoadModelFromImage();
     },
     &CCsvExport::WriteKeyFunctionHandheld, "SIDE SEL Key", "<absent>"},
    {"HandheldType3HasNoToggleRows", ExportImage::Handheld,
     [](ExportModelEnv& e) {
       e.setup.productType = 3;
       StoreModelToImage();
       LoadModelFromImage();
     },
     &CCsvExport::WriteKeyFunctionHandheld, "Toggle SW [B]", "<absent>"},
};

class CsvSectionRows : public HeadlessTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(CsvSectionRows, WritesTheRow) {
  const RowCase& c = GetParam();
  ExportModelEnv env(c.image);
  c.change(env);
  EXPECT_EQ(Export(c.section).Value(c.label), c.value);
}

INSTANTIATE_TEST_SUITE_P(Rows, CsvSectionRows, ::testing::ValuesIn(kRowCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

// Product type 1 ("Not Used") counts as mobile, as the models read the
// image: its export is the mobile's but for the product type.
TEST_F(CsvSections, ProductType1ExportsAsTheMobileItIs) {
  ExportModelEnv env(ExportImage::Mobile2Tone);
  const auto whole = [] {
    CCsvExport csv;
    RowRecorder recorder;
    // EXPECT and not ASSERT, because gtest's ASSERT macros need a function that returns void.
    EXPECT_TRUE(csv.Run(recorder));
    return recorder.rows;
  };
  const std::vector<ExportRow> mobile = whole();
  // Byte 39: product type 1 in bits 3-4, the display in bits 0-1.
  env.image[39] = std::uint8_t((env.image[39] & ~0x1B) | 0x09);
  // The mask 0x1B clears bits 0, 1, 3 and 4, and 0x09 puts 1 into both fields. The image was
  // edited directly, so the model has to be loaded again before the second export.
  LoadModelFromImage();
  const std::vector<ExportRow> typeOne = whole();
  // The loop indexes typeOne with mobile's count, so unequal sizes must stop the test here.
  ASSERT_EQ(typeOne.size(), mobile.size());
  for (std::size_t i = 0; i < mobile.size(); ++i) {
    if (!mobile[i].empty() && mobile[i][0] == "Product Type") {
      EXPECT_EQ(typeOne[i], (ExportRow{"Product Type", "Not Used"}));
      continue;
    }
    EXPECT_EQ(typeOne[i], mobile[i]) << "row " << i + 1;
  }
}

}  // namespace csv_sections_test
}  // namespace
