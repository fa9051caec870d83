#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "QtTestApp.h"
#include "platform/PrintJob.h"
#include "qt/QtPrintJob.h"

namespace {
// Two pages of fixed-pitch lines, laid out as the report does: line step
// from the metrics, text indented by three average widths.
class SampleReport : public PrintJob {
 public:
  TextMetrics metrics;
  int pagesPrinted = 0;
  void OnBeginPrinting(PrintDC& dc, PrintInfo& info) override {
    dc.SelectFixedFont(76, "Courier New");
    metrics = dc.GetTextMetrics();
    info.maxPage = 2;
  }
  void OnPrint(PrintDC& dc, PrintInfo& info) override {
    const int step = metrics.height + metrics.externalLeading;
    for (int line = 0; line < 40; ++line)
      dc.TextOut(3 * metrics.aveCharWidth, step * (line + 1),
                 "Page " + std::to_string(info.curPage) + " line " + std::to_string(line));
    ++pagesPrinted;
    info.continuePrinting = info.curPage < 2;
  }
};
}  // namespace

TEST(QtPrint, SamplePagesGoToAPdfFile) {
  TestApp();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("sample.pdf"));
  SampleReport report;
  ASSERT_TRUE(QtPrintJob::PrintToPdf(path, report));
  EXPECT_EQ(report.pagesPrinted, 2);
  // A fixed-pitch font of logical height 76 at 600 per inch: about 9 points.
  EXPECT_NEAR(report.metrics.height, 76, 12);
  EXPECT_GT(report.metrics.aveCharWidth, 30);

  QFile pdf(path);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray bytes = pdf.readAll();
  ASSERT_GT(bytes.size(), 1000);
  EXPECT_TRUE(bytes.startsWith("%PDF-"));
  const auto pages = QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))
                         .globalMatch(QString::fromLatin1(bytes));
  int count = 0;
  for (auto it = pages; it.hasNext(); it.next()) ++count;
  EXPECT_EQ(count, 2);
}
