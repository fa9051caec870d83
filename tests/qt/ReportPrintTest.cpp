// The printed report through Qt's print support: File > Print to a PDF
// file, and the preview window, which leaves the view as it found it.
#include <gtest/gtest.h>

#include <QFile>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>

#include "ModalScript.h"
#include "RunningProgram.h"
#include "app/CMainFrame.h"
#include "channel/CKM31View.h"
#include "menus/128_mainframe.h"
#include "model/ModelGlobals.h"
#include "model/ShellGlobals.h"
#include "report/CPrintReport.h"

namespace {

// Counts the page objects by their type entry. The "[^s]" keeps out "/Type /Pages", the nodes of
// the page tree. Reading as Latin-1 keeps one character per byte, so binary streams do no harm to
// the search. A file that cannot be opened gives -1, which equals no real page count.
int PdfPages(const QString& path) {
  QFile pdf(path);
  if (!pdf.open(QIODevice::ReadOnly)) return -1;
  const QString text = QString::fromLatin1(pdf.readAll());
  int count = 0;
  for (auto it = QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]")).globalMatch(text);
       it.hasNext(); it.next())
    ++count;
  return count;
}

TEST(ReportPrint, FilePrintWritesAPdfWithEveryPageOfTheReport) {
  RunningProgram run;
  ASSERT_TRUE(run.Started());
  ASSERT_NE(TheChannelTable, nullptr);
  const int pages = CPrintReport::CountPages(*TheChannelTable);
  const QString path = QString::fromStdString(run.Dir().Path() + "/report.pdf");

  // The step is handed over before the command runs, because the dialog is dealt with while
  // OnCommand is still busy. A failing ASSERT in here leaves only this lambda, not the test.
  ModalScript script({[path](QWidget* w) {
    auto* dialog = qobject_cast<QPrintDialog*>(w);
    ASSERT_NE(dialog, nullptr) << w->metaObject()->className();
    dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
    dialog->printer()->setOutputFileName(path);
    dialog->done(QDialog::Accepted);
  }});
  EXPECT_TRUE(run.Program().Frame()->OnCommand(ID_FILE_PRINT, BN_CLICKED));
  EXPECT_TRUE(script.Done()) << script.LeftOpen().join(", ").toStdString();
  EXPECT_EQ(PdfPages(path), pages);
  EXPECT_EQ(PrintingActive, 0);
  // The summary names the printer chosen in the dialog.
  EXPECT_EQ(PrinterName,
            QCoreApplication::translate("QPrintDialog", "Print to File (PDF)").toStdString());
  EXPECT_EQ(RunningProgram::Warnings().join("\n").toStdString(), "");
}

TEST(ReportPrint, PreviewShowsThePagesAndLeavesTheViewLaidOut) {
  RunningProgram run;
  ASSERT_TRUE(run.Started());
  CKM31View& view = *run.Program().View();
  const int pages = CPrintReport::CountPages(*TheChannelTable);
  // Both rectangles are taken before the preview opens, to be compared with those after it closes.
  const PixelRect grid = view.GetControlRect(CKM31View::kGridId);
  const PixelRect box = view.GetControlRect(CKM31View::kGridBoxId);

  // Stays -1 if the dialog holds no preview widget, so the comparison with the page count then
  // fails.
  int shown = -1;
  ModalScript script({[&shown](QWidget* w) {
    auto* dialog = qobject_cast<QPrintPreviewDialog*>(w);
    ASSERT_NE(dialog, nullptr) << w->metaObject()->className();
    // The count is read while the dialog is still open; the test keeps only the number, not the
    // widget.
    if (auto* preview = dialog->findChild<QPrintPreviewWidget*>()) shown = preview->pageCount();
    dialog->reject();
  }});
  EXPECT_TRUE(run.Program().Frame()->OnCommand(ID_FILE_PRINT_PREVIEW, BN_CLICKED));
  EXPECT_TRUE(script.Done()) << script.LeftOpen().join(", ").toStdString();
  EXPECT_EQ(shown, pages);
  EXPECT_EQ(view.GetControlRect(CKM31View::kGridId), grid);
  EXPECT_EQ(view.GetControlRect(CKM31View::kGridBoxId), box);
  EXPECT_FALSE(view.IsPrinting());
}

}  // namespace
