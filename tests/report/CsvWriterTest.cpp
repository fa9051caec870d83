/*
 * Checks the text and CSV writers down to the bytes in the file, and how the list separator
 * follows the locale. A writer is steered by string options set before Open(), then takes rows,
 * and its file is read back after Close(); a failure leaves its code in the "ErrorCode" option.
 * Tests that open a file either switch the dialog off and give a path or let the headless host
 * answer the dialog. The locale tests change environment variables of the whole process and
 * therefore put the old values back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "HeadlessTest.h"
#include "TempDir.h"
#include "report/CCsvWriter.h"

namespace {

// The marker survives when GetOption() leaves value alone, so an option the writer does not have
// reads "<unset>" and can be told from one that is empty, such as the default "FilePath".
std::string Option(const CExportWriter& w, const std::string& name) {
  std::string value = "<unset>";
  w.GetOption(name, value);
  return value;
}

struct LineCase {
  const char* name;
  const char* separator;
  std::vector<ExportRow> rows;
  const char* file;
};

// Cells are wrapped in quotes, but quotes inside a cell are not doubled. Lines end in CR LF
// although "DataEnd" is "\n", because the default open type "w" is text mode. An invisible row
// vanishes with its line end, while a row without cells still writes one.
const LineCase kLineCases[] = {
    {"LabelAndValueWithSemicolon", ";", {{"Freq.Band", "VHF"}}, "\"Freq.Band\";\"VHF\"\r\n"},
    {"LetterAndEmptyCell", ",", {{"A", ""}}, "\"A\",\"\"\r\n"},
    {"QuoteInsideCellUnchanged", ",", {{"say \"hi\"", "a,b"}}, "\"say \"hi\"\",\"a,b\"\r\n"},
    {"BlanksKept", ",", {{" x ", "Enable "}}, "\" x \",\"Enable \"\r\n"},
    {"OneEmptyCell", ",", {{""}}, "\"\"\r\n"},
    {"NoCellsIsAnEmptyLine", ",", {{}}, "\r\n"},
    {"InvisibleRowLeftOut", ",", {{"a"}, {"KM_INVISIBLE", "b"}, {"c"}}, "\"a\"\r\n\"c\"\r\n"},
    {"EmptySeparator", "", {{"a", "b", "c"}}, "\"a\"\"b\"\"c\"\r\n"},
};

class CsvWriterLines : public HeadlessTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(CsvWriterLines, WritesTheFileByteForByte) {
  const LineCase& c = GetParam();
  TempDir dir;
  CCsvWriter writer;
  writer.SetOption("Dialog", "OFF");
  writer.SetOption("FilePath", dir.File("out.csv"));
  // Without this the separator would come from the locale of the machine that runs the test.
  writer.SetOption("Separator", c.separator);
  ASSERT_TRUE(writer.Open());
  for (const auto& row : c.rows) EXPECT_TRUE(writer.WriteRow(row));
  ASSERT_TRUE(writer.Close());
  EXPECT_EQ(ReadAll(dir.File("out.csv")), c.file);
  EXPECT_EQ(Option(writer, "ErrorCode"), "None");
}

INSTANTIATE_TEST_SUITE_P(Rows, CsvWriterLines, ::testing::ValuesIn(kLineCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

TEST(CsvWriterOptions, DefaultsOfTheChain) {
  CCsvWriter writer;
  EXPECT_EQ(Option(writer, "ErrorCode"), "None");
  EXPECT_EQ(Option(writer, "FilePath"), "");
  EXPECT_EQ(Option(writer, "FileOpenType"), "w");
  EXPECT_EQ(Option(writer, "Dialog"), "ON");
  EXPECT_EQ(Option(writer, "Quotes"), "\"");
  EXPECT_EQ(Option(writer, "DataEnd"), "\n");
  EXPECT_EQ(Option(writer, "Extension"), ".csv");
  EXPECT_EQ(Option(writer, "Filter"), "text Files(*.csv)|*.csv||");
  EXPECT_EQ(Option(writer, "Missing"), "<unset>");
  CTextFileWriter text;
  EXPECT_EQ(Option(text, "Extension"), ".txt");
  EXPECT_EQ(Option(text, "Filter"), "text Files(*.txt)|*.txt||");
  EXPECT_EQ(Option(text, "Separator"), "<unset>");
}

TEST(TextFileWriter, WritesTheFirstCellOnlyAndBinaryModeKeepsBytes) {
  TempDir dir;
  CTextFileWriter writer;
  writer.SetOption("Dialog", "OFF");
  writer.SetOption("FilePath", dir.File("out.txt"));
  writer.SetOption("FileOpenType", "wb");
  ASSERT_TRUE(writer.Open());
  // No line end is added after a cell: the first row brings its own and the second has none, which
  // gives "a\nb". In mode "wb" that "\n" stays a single byte.
  EXPECT_TRUE(writer.WriteRow({"a\n", "ignored"}));
  EXPECT_TRUE(writer.WriteRow({"b"}));
  ASSERT_TRUE(writer.Close());
  EXPECT_EQ(ReadAll(dir.File("out.txt")), "a\nb");
}

class CsvWriterOpen : public HeadlessTest {};

TEST_F(CsvWriterOpen, CancelledDialogFailsWithoutErrorCode) {
  // An empty name stands for a dialog the user cancelled. Open() then returns false but leaves the
  // code at "None", which tells a cancel from a real failure.
  host.ExpectFileDialog("");
  CCsvWriter writer;
  EXPECT_FALSE(writer.Open());
  EXPECT_EQ(Option(writer, "ErrorCode"), "None");
  ASSERT_EQ(host.FileDialogs().size(), 1u);
  const FileDialogRequest& r = host.FileDialogs().front();
  EXPECT_FALSE(r.open);
  EXPECT_EQ(r.defaultExt, "csv");
  EXPECT_EQ(r.filter, "text Files(*.csv)|*.csv||");
  EXPECT_TRUE(r.overwritePrompt);
  EXPECT_TRUE(r.createPrompt);
}

TEST_F(CsvWriterOpen, ChosenNameGetsTheExtensionAndIsWritten) {
  TempDir dir;
  host.ExpectFileDialog(dir.File("settings"));
  CCsvWriter writer;
  ASSERT_TRUE(writer.Open());
  // After Open() the option holds the completed path, not the name the dialog returned.
  EXPECT_EQ(Option(writer, "FilePath"), dir.File("settings.csv"));
  EXPECT_TRUE(writer.WriteRow({"x"}));
  EXPECT_TRUE(writer.Close());
  EXPECT_EQ(ReadAll(dir.File("settings.csv")), "\"x\"\r\n");
}

TEST_F(CsvWriterOpen, MissingFolderFailsWithCode00AndKeepsThePath) {
  TempDir dir;
  const std::string path = dir.File("no such folder/out.csv");
  CCsvWriter writer;
  writer.SetOption("Dialog", "OFF");
  writer.SetOption("FilePath", path);
  EXPECT_FALSE(writer.Open());
  EXPECT_EQ(Option(writer, "ErrorCode"), "00");
  EXPECT_EQ(Option(writer, "FilePath"), path);
}

TEST(CsvWriterRows, RowBeforeOpenFailsWithCode01) {
  CCsvWriter writer;
  EXPECT_FALSE(writer.WriteRow({"a"}));
  EXPECT_EQ(Option(writer, "ErrorCode"), "01");
}

}  // namespace

namespace {

struct SeparatorCase {
  const char* name;
  const char* decimalPoint;
  const char* separator;
};

// Only a decimal comma moves the list separator to a semicolon. Any other sign, even one of two
// bytes, keeps the comma.
const SeparatorCase kSeparatorCases[] = {
    {"DecimalPoint", ".", ","},
    {"DecimalComma", ",", ";"},
    {"OtherDecimalSign", "\xD9\xAB", ","},
};

class ListSeparator : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(ListSeparator, FollowsTheDecimalSeparator) {
  EXPECT_EQ(CCsvWriter::ListSeparatorFor(GetParam().decimalPoint), GetParam().separator);
}

INSTANTIATE_TEST_SUITE_P(Decimals, ListSeparator, ::testing::ValuesIn(kSeparatorCases),
                         [](const auto& tp) { return std::string(tp.param.name); });

// A locale of our own whose decimal separator is a comma, compiled into the
// test's folder (the machine may have no such locale installed). The ASCII
// character map compiles in a moment; UTF-8's takes seconds.
class CommaLocale {
 public:
  CommaLocale() {
    const std::string source = dir_.File("comma.def");
    // The temporary stream closes at the end of this statement, so the definition is complete on
    // disk before localedef reads it.
    std::ofstream(source) << "LC_CTYPE\ncopy \"POSIX\"\nEND LC_CTYPE\n"
                             "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"<U002E>\"\n"
                             "grouping 3\nEND LC_NUMERIC\n";
    const std::string command = "localedef -c -i '" + source + "' -f ANSI_X3.4-1968 '" +
                                dir_.File("xx_XX") + "' >/dev/null 2>&1";
    // The exit status of localedef is not used, only a failure of system() itself. What counts is
    // whether the compiled LC_NUMERIC file exists.
    made_ = std::system(command.c_str()) != -1 &&
            std::filesystem::exists(dir_.File("xx_XX/LC_NUMERIC"));
    const char* old = std::getenv("LOCPATH");
    hadLocPath_ = old != nullptr;
    // Copied, because the setenv that follows may invalidate the pointer from getenv. The flag
    // keeps an unset variable apart from an empty one.
    if (old) oldLocPath_ = old;
    ::setenv("LOCPATH", dir_.Path().c_str(), 1);
  }
  ~CommaLocale() {
    if (hadLocPath_)
      ::setenv("LOCPATH", oldLocPath_.c_str(), 1);
    else
      ::unsetenv("LOCPATH");
  }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;
  bool Made() const { return made_; }

 private:
  TempDir dir_;
  bool made_ = false;
  bool hadLocPath_ = false;
  std::string oldLocPath_;
};

// The separator of the user's locale, from the environment as a program
// started there sees it.
std::string WriterSeparatorUnder(const char* localeName) {
  const char* old = std::getenv("LC_ALL");
  const std::string saved = old ? old : "";
  ::setenv("LC_ALL", localeName, 1);
  // The writer is built while LC_ALL is changed, and the option is read after it was put back, so
  // the separator has to be fixed in the constructor.
  CCsvWriter writer;
  if (old)
    ::setenv("LC_ALL", saved.c_str(), 1);
  else
    ::unsetenv("LC_ALL");
  return Option(writer, "Separator");
}

TEST(CsvWriterLocale, SeparatorUnderTwoLocales) {
  EXPECT_EQ(CCsvWriter::LocaleListSeparator("C"), ",");
  EXPECT_EQ(CCsvWriter::LocaleListSeparator("no_SUCH.locale"), ",");
  EXPECT_EQ(WriterSeparatorUnder("C"), ",");
  // Has to live until the last check, since its LOCPATH is what lets "xx_XX" be found.
  CommaLocale comma;
  if (!comma.Made()) GTEST_SKIP() << "localedef could not build a test locale";
  EXPECT_EQ(CCsvWriter::LocaleListSeparator("xx_XX"), ";");
  EXPECT_EQ(WriterSeparatorUnder("xx_XX"), ";");
}

}  // namespace
