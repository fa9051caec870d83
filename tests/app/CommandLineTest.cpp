/*
 * Follows the command line from its raw text to the start modes. Classify sorts the text,
 * ApplyCommandLine sets the mode globals, CheckAccessCodes confirms or withdraws what needs a
 * code, and the title is derived from the result. The globals are shared, so each start test
 * applies a command line of its own first.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/StartModes.h"
#include "model/ModelGlobals.h"

namespace {
using S = CommandLine::Switch;

struct Row {
  const char* name;
  const char* text;
  S mode;
  // Independent of mode: the exmdc switch sets this and leaves mode at None.
  bool exmdc;
};

// The text has to match as a whole, in all lower or all upper case, without extra blanks. A pair
// also needs the same prefix and case on both words and exactly one blank: "/f /ks" gives
// EditionFKOn, "/f -ks" gives None. Only exmdc is accepted in mixed case.
const Row kRows[] = {
    {"empty", "", S::None, false},
    {"manu_slash", "/manu", S::Developer, false},
    {"MANU_slash", "/MANU", S::Developer, false},
    {"manu_dash", "-manu", S::Developer, false},
    {"MANU_dash", "-MANU", S::Developer, false},
    {"manu_mixed", "/Manu", S::None, false},
    {"manu_and_f", "/manu /f", S::None, false},
    {"manu_no_prefix", "manu", S::None, false},
    {"siriaru_slash", "/siriaru", S::SerialNumber, false},
    {"SIRIARU_slash", "/SIRIARU", S::SerialNumber, false},
    {"siriaru_dash", "-siriaru", S::SerialNumber, false},
    {"SIRIARU_dash", "-SIRIARU", S::SerialNumber, false},
    {"siriaru_mixed", "-SiriarU", S::None, false},
    {"ks_slash", "/ks", S::EditionKOn, false},
    {"KS_slash", "/KS", S::EditionKOn, false},
    {"ks_dash", "-ks", S::EditionKOn, false},
    {"KS_dash", "-KS", S::EditionKOn, false},
    {"ks_leading_blank", " /ks", S::None, false},
    {"ks_trailing_blank", "/ks ", S::None, false},
    {"Ks_mixed", "/Ks", S::None, false},
    {"f_slash", "/f", S::EditionFOn, false},
    {"F_slash", "/F", S::EditionFOn, false},
    {"f_dash", "-f", S::EditionFOn, false},
    {"F_dash", "-F", S::EditionFOn, false},
    {"f_ks_slash", "/f /ks", S::EditionFKOn, false},
    {"F_KS_slash", "/F /KS", S::EditionFKOn, false},
    {"ks_f_slash", "/ks /f", S::EditionFKOn, false},
    {"KS_F_slash", "/KS /F", S::EditionFKOn, false},
    {"f_ks_dash", "-f -ks", S::EditionFKOn, false},
    {"F_KS_dash", "-F -KS", S::EditionFKOn, false},
    {"ks_f_dash", "-ks -f", S::EditionFKOn, false},
    {"KS_F_dash", "-KS -F", S::EditionFKOn, false},
    {"f_ks_mixed_prefix", "/f -ks", S::None, false},
    {"f_ks_mixed_case", "/f /KS", S::None, false},
    {"f_ks_two_blanks", "/f  /ks", S::None, false},
    {"exmdc_slash", "/exmdc", S::None, true},
    {"exmdc_dash", "-exmdc", S::None, true},
    {"EXMDC_upper", "/EXMDC", S::None, true},
    {"ExMdc_mixed", "-ExMdc", S::None, true},
    {"exmdc_blank", "/exmdc ", S::None, false},
    {"exmdc_with_f", "/exmdc /f", S::None, false},
    {"file_name", "data.k31", S::None, false},
};

class CommandLineTable : public ::testing::TestWithParam<Row> {};

TEST_P(CommandLineTable, Classifies) {
  const Row& r = GetParam();
  CommandLine line = CommandLine::Classify(r.text);
  EXPECT_EQ(line.mode, r.mode);
  EXPECT_EQ(line.extendedMdc, r.exmdc);
}

INSTANTIATE_TEST_SUITE_P(Switches, CommandLineTable, ::testing::ValuesIn(kRows),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(CommandLine, JoinsArgumentsWithSingleBlanks) {
  const char* argv[] = {"KM31Win", "/f", "/ks"};
  // The program name in argv[0] is left out. The count is what limits the join, so a count of 1
  // gives an empty text although the array holds more.
  EXPECT_EQ(CommandLine::Join(3, argv), "/f /ks");
  EXPECT_EQ(CommandLine::Join(1, argv), "");
}

// The whole start: switch, access code answer, resulting flags and title.
struct GateRow {
  const char* name;
  const char* text;
  bool ok;            // dialog ended with OK
  const char* typed;  // text typed
  // The developer and exmdc flags are 0 or 1, but the other three count as off at 2 and on at 3.
  int developer, serial, editionK, editionF, exmdc;
  unsigned title;
  // Also guards the rows with 0: a start that needs no code must not ask for one.
  int prompts;
};

// Each mode has its own code; the serial_wrong row types the developer code and is refused.
const AccessCodeSet kCodes{"dev-code", "sp-code", "mdc-code"};

// A refused or cancelled request must end like the plain start, title 129 included. The code has
// to match in length and case, and the right code counts only with OK. An accepted developer or
// serial number mode turns edition F on as well.
const GateRow kGateRows[] = {
    {"plain", "", false, "", 0, 2, 2, 2, 0, 129, 0},
    {"developer_ok", "/manu", true, "dev-code", 1, 2, 2, 3, 0, 0, 1},
    {"developer_wrong", "/manu", true, "dev-cod", 0, 2, 2, 2, 0, 129, 1},
    {"developer_case", "-MANU", true, "DEV-CODE", 0, 2, 2, 2, 0, 129, 1},
    {"developer_cancel", "/manu", false, "dev-code", 0, 2, 2, 2, 0, 129, 1},
    {"serial_ok", "/siriaru", true, "sp-code", 0, 3, 2, 3, 0, 1025, 1},
    {"serial_wrong", "/siriaru", true, "dev-code", 0, 2, 2, 2, 0, 129, 1},
    {"edition_k", "/ks", false, "", 0, 2, 3, 2, 0, 139, 0},
    {"edition_f", "-F", false, "", 0, 2, 2, 3, 0, 142, 0},
    {"edition_fk", "/f /ks", false, "", 0, 2, 3, 3, 0, 141, 0},
    {"exmdc_ok", "/ExMDC", true, "mdc-code", 0, 2, 2, 2, 1, 1026, 1},
    {"exmdc_wrong", "/exmdc", true, "", 0, 2, 2, 2, 0, 129, 1},
};

class StartGate : public ::testing::TestWithParam<GateRow> {};

TEST_P(StartGate, ConfirmsRequestedModes) {
  const GateRow& r = GetParam();
  StartModes::ApplyCommandLine(CommandLine::Classify(r.text));
  int prompts = 0;
  // The callback plays the dialog: it fills in the typed text, and its return value tells whether
  // the dialog ended with OK.
  StartModes::CheckAccessCodes(DeveloperMode, SerialNumberMode, kCodes, [&](std::string& typed) {
    ++prompts;
    typed = r.typed;
    return r.ok;
  });
  EXPECT_EQ(DeveloperMode, r.developer);
  EXPECT_EQ(SerialNumberMode, r.serial);
  EXPECT_EQ(EditionK, r.editionK);
  EXPECT_EQ(EditionF, r.editionF);
  EXPECT_EQ(ExtendedMdcMode, r.exmdc);
  EXPECT_EQ(StartModes::TitleStringId(), r.title);
  EXPECT_EQ(prompts, r.prompts);
}

INSTANTIATE_TEST_SUITE_P(Modes, StartGate, ::testing::ValuesIn(kGateRows),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(StartGate, EmptyConfiguredCodeNeverMatches) {
  StartModes::ApplyCommandLine(CommandLine::Classify("/manu"));
  AccessCodeSet none;
  StartModes::CheckAccessCodes(DeveloperMode, SerialNumberMode, none, [](std::string& typed) {
    // An unset code must keep the mode off even when the dialog ends with OK and a blank answer.
    typed.clear();
    return true;
  });
  EXPECT_EQ(DeveloperMode, 0);
}

TEST(StartGate, TitleTexts) {
  StartModes::ApplyCommandLine(CommandLine::Classify(""));
  EXPECT_EQ(StartModes::MainWindowTitle(), "KM31Win for KT-2400/Q540/Q430 Series ");
  // The title is built from the flags at each call, so setting the flag is enough: the ending
  // changes from a blank to (M).
  DeveloperMode = 1;
  EXPECT_EQ(StartModes::MainWindowTitle(), "KM31Win for KT-2400/Q540/Q430 Series (M)");
  DeveloperMode = 0;
}
}  // namespace

// The test for a switch word is looser than Classify: "/Manu" is a switch word here although
// Classify gives None for it, so it is not taken for a file. A leading slash alone is not enough,
// as the path and "/fk" show.
TEST(CommandLine, SwitchWordsAreNotFileNames) {
  const struct {
    const char* word;
    bool isSwitch;
  } cases[] = {
      {"/f", true},     {"-KS", true}, {"/Manu", true}, {"-exMDC", true}, {"/home/u/a.k31", false},
      {"a.k31", false}, {"-", false},  {"/fk", false}};
  for (auto c : cases) EXPECT_EQ(CommandLine::IsSwitchWord(c.word), c.isSwitch) << c.word;
}
