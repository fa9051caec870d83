#include "qt/QtPrintJob.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

#include "qt/QtPrintDC.h"

bool QtPrintJob::Run(QPrinter& printer, PrintJob& job, bool preview) {
  PrintInfo info;
  info.preview = preview;
  info.deviceName = printer.printerName().toStdString();
  if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
    info.fromPage = unsigned(printer.fromPage());
    info.toPage = unsigned(std::max(printer.fromPage(), printer.toPage()));
  }
  QtPrintDC dc(printer);
  if (!dc.IsActive()) return false;
  bool ok = RunPrintLoop(job, dc, info);
  dc.End();
  return ok && printer.printerState() != QPrinter::Error;
}

bool QtPrintJob::PrintWithDialog(QPrinter& printer, QWidget* parent, PrintJob& job) {
  QPrintDialog dialog(&printer, parent);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
  if (dialog.exec() != QDialog::Accepted) return false;
  return Run(printer, job);
}

bool QtPrintJob::PrintToPdf(const QString& path, PrintJob& job) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  return Run(printer, job);
}

bool QtPrintJob::Preview(QPrinter& printer, QWidget* parent, PrintJob& job) {
  QPrintPreviewDialog dialog(&printer, parent);
  bool ok = true;
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested,
                   [&](QPrinter* p) { ok = Run(*p, job, true) && ok; });
  dialog.exec();
  return ok;
}

bool QtPrintJob::Setup(QPrinter& printer, QWidget* parent) {
  // The printer and its settings are chosen; nothing is printed. The
  // destinations are the print dialog's, the PDF file among them.
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Print Setup"));
  dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintToFile);
  if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
    if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok)) ok->setText(QStringLiteral("OK"));
    // OK takes the choice as it is: the dialog's check of the output file,
    // with its question to overwrite it, belongs to printing.
    QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  }
  return dialog.exec() == QDialog::Accepted;
}
