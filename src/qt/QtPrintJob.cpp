#include "qt/QtPrintJob.h"

#include <QPageSetupDialog>
#include <QPicture>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "qt/QtPrintDevice.h"

bool QtPrintJob::Run(QPrinter& printer, const PagePrinter& pages) {
  QtPrintDevice dc(printer);
  if (!dc.IsActive()) return false;
  int first = 1, last = 0;
  if (printer.printRange() == QPrinter::PageRange) {
    first = std::max(1, printer.fromPage());
    last = printer.toPage();
  }
  // Pages before the range are still laid out, since each page carries on
  // from where the one before stopped, but onto a picture nobody shows.
  QPicture scratch;
  QtPrintDevice skipped(scratch);
  bool drawn = false;
  for (int page = 1;; ++page) {
    bool more;
    if (page < first) {
      more = pages(skipped, page);
    } else {
      if (drawn && !dc.NewPage()) return false;
      more = pages(dc, page);
      drawn = true;
    }
    if (!more || (last && page >= last)) break;
  }
  skipped.End();
  dc.End();
  return printer.printerState() != QPrinter::Error;
}

bool QtPrintJob::PrintWithDialog(QPrinter& printer, QWidget* parent, const PagePrinter& pages) {
  QPrintDialog dialog(&printer, parent);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  if (dialog.exec() != QDialog::Accepted) return false;
  return Run(printer, pages);
}

bool QtPrintJob::PrintToPdf(const QString& path, const PagePrinter& pages) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  return Run(printer, pages);
}

void QtPrintJob::Preview(QPrinter& printer, QWidget* parent, const PagePrinter& pages) {
  QPrintPreviewDialog dialog(&printer, parent);
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                   [&](QPrinter* p) { Run(*p, pages); });
  dialog.exec();
}

bool QtPrintJob::Setup(QPrinter& printer, QWidget* parent) {
  QPageSetupDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}
