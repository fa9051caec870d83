// The whole report printed to PDF on A4 and on Letter, read back from the
// PDF's own text positions (poppler's pdftotext -bbox): every word of every
// page lies inside the paper's printable rectangle, and every word the
// report drew on a page is on that page.
#include <gtest/gtest.h>

#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <iterator>

#include "QtTestApp.h"
#include "ReportPages.h"
#include "TenChannelPages.h"
#include "model/ChannelTable.h"
#include "qt/QtPrintJob.h"

namespace {

struct PdfWord {
  double xMin, yMin, xMax, yMax;
  QString text;
};
using PdfPage = std::vector<PdfWord>;

// The order of the replacements matters: "&amp;" goes last, so the text "&amp;lt;" ends as "&lt;".
// Replaced first, it would become "&lt;" and then wrongly "<".
QString Unescape(QString s) {
  return s.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
      .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
      .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
      .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
      .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// The words of each page with their boxes, in points from the page's
// top-left corner; error says why when the PDF could not be read.
std::vector<PdfPage> ReadPdfWords(const QString& pdf, QString& error) {
  QProcess run;
  // The last argument "-" sends the result to standard output, which is read below without a
  // temporary file.
  run.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
  // waitForFinished also returns false when the tool could not be started, and otherwise gives up
  // after 120000 ms, two minutes. The exit status and code mean something only once the process
  // has ended, so they are tested after it.
  if (!run.waitForFinished(120000) || run.exitStatus() != QProcess::NormalExit ||
      run.exitCode() != 0) {
    error = QStringLiteral("pdftotext (poppler-utils, scripts/deps.sh) failed: ") +
            run.errorString() + QString::fromLocal8Bit(run.readAllStandardError());
    return {};
  }
  // Compiled once and kept across calls. It is matched against one line at a time and takes at
  // most one word from each.
  static const QRegularExpression word(QStringLiteral(
      R"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">(.*)</word>)re"));
  std::vector<PdfPage> pages;
  for (const QString& line : QString::fromUtf8(run.readAllStandardOutput()).split(u'\n')) {
    // A page gets its entry before any of its words, so a page without words still counts and the
    // index stays the page number less one.
    if (line.contains(QStringLiteral("<page "))) pages.emplace_back();
    const auto m = word.match(line);
    if (m.hasMatch() && !pages.empty())
      pages.back().push_back({m.captured(1).toDouble(), m.captured(2).toDouble(),
                              m.captured(3).toDouble(), m.captured(4).toDouble(),
                              Unescape(m.captured(5))});
  }
  return pages;
}

// The words of want that got lacks, counting repeats.
QString Missing(QStringList want, QStringList got) {
  // set_difference needs both ranges sorted; the lists come by value, so the caller's order is
  // untouched. Repeats count one by one: want "A A B" against got "A B" leaves "A".
  std::sort(want.begin(), want.end());
  std::sort(got.begin(), got.end());
  QStringList missing;
  std::set_difference(want.begin(), want.end(), got.begin(), got.end(),
                      std::back_inserter(missing));
  return missing.join(u' ');
}

struct PaperCase {
  const char* name;
  int band, productType, lcdType;
  bool fiveTone, editionF;
  QPageSize::PageSizeId paper;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const PaperCase& c, std::ostream* os) { *os << c.name; }

class ReportPaper : public ReportTest, public testing::WithParamInterface<PaperCase> {
 protected:
  static void FillGroups() {
    FillTenChannelPages(*TheChannelTable);
    StoreModelToImage();
  }
};

// The report is produced twice from the same model: once through QtPrintJob into a PDF, once
// through Print() into a recording. The recording says which words belong on each page, the PDF
// says where they landed.
TEST_P(ReportPaper, EveryWordOfEveryPageIsInsideThePrintableRectangle) {
  TestApp();
  const PaperCase& c = GetParam();
  EditionF = c.editionF ? 1 : 0;
  NewDocument(c.band, c.productType, c.lcdType);
  if (c.fiveTone) ChooseFiveTone();
  FillGroups();
  CurrentFilePath = dir.Path() + "/radio.k31";

  QTemporaryDir out;
  ASSERT_TRUE(out.isValid());
  const QString path = out.filePath(QStringLiteral("report.pdf"));
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setPageSize(QPageSize(c.paper));
  printer.setPageOrientation(QPageLayout::Portrait);
  // Read after the page size and orientation are set, because the rectangle follows from both. It
  // is in points from the top-left corner, as are the boxes of the words, so the two compare
  // without scaling.
  const QRectF printable = printer.pageLayout().paintRectPoints();
  ReportJob job(ReportDay());
  ASSERT_TRUE(QtPrintJob::Run(printer, job));

  // What the report drew, page by page.
  const RecordingPrintDC drawn = Print();
  QString error;
  const std::vector<PdfPage> pages = ReadPdfWords(path, error);
  ASSERT_EQ(error, QString());
  // Both page lists must have exactly pageCount entries before the loop below indexes them, so
  // these checks end the test on a mismatch.
  ASSERT_EQ(int(pages.size()), pageCount);
  ASSERT_EQ(int(drawn.Pages().size()), pageCount);

  // paintRectPoints gives whole points, so a word may pass an edge by half a point: with a left
  // edge of 10, an xMin of 9.5 still passes.
  constexpr double kSlack = 0.5;  // points
  for (int p = 0; p < pageCount; ++p) {
    QStringList inPdf;
    for (const PdfWord& w : pages[std::size_t(p)]) {
      inPdf << w.text;
      EXPECT_TRUE(w.xMin >= printable.left() - kSlack && w.xMax <= printable.right() + kSlack &&
                  w.yMin >= printable.top() - kSlack && w.yMax <= printable.bottom() + kSlack)
          << "page " << p + 1 << " \"" << w.text.toStdString() << "\" at (" << w.xMin << ", "
          << w.yMin << ")-(" << w.xMax << ", " << w.yMax << ") outside (" << printable.left()
          << ", " << printable.top() << ")-(" << printable.right() << ", " << printable.bottom()
          << ")";
    }
    QStringList inReport;
    // A drawn line is cut at white space to get units like those of the PDF: "  CH  1 " gives "CH"
    // and "1". Latin-1 turns each byte into one character, so no byte is lost in the conversion.
    for (const std::string& line : drawn.PageLines(p))
      inReport << QString::fromLatin1(line.data(), qsizetype(line.size()))
                      .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    // The two differences together demand the same words with the same number of repeats on both
    // sides. Order and position within the page play no part here.
    EXPECT_EQ(Missing(inReport, inPdf).toStdString(), "") << "lost from page " << p + 1;
    EXPECT_EQ(Missing(inPdf, inReport).toStdString(), "") << "not drawn on page " << p + 1;
  }
}

// Two models, each on both papers. The name becomes the suffix of the test's name, so it must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Report, ReportPaper,
    testing::Values(PaperCase{"HandheldF_A4", 0, 2, 1, false, true, QPageSize::A4},
                    PaperCase{"HandheldF_Letter", 0, 2, 1, false, true, QPageSize::Letter},
                    PaperCase{"Mobile5Tone_A4", 1, 0, 1, true, false, QPageSize::A4},
                    PaperCase{"Mobile5Tone_Letter", 1, 0, 1, true, false, QPageSize::Letter}),
    [](const auto& tp) { return std::string(tp.param.name); });

}  // namespace
