/*
 * Keeps one high-resolution printer for the whole run, made on demand, and hands the dialogs and
 * page loops to QtPrintJob.
 */
#include "qt/QtPrintSupport.h"

#include <QCoreApplication>
#include <QPrinterInfo>

#include "qt/QtPrintJob.h"

QPrinter& QtPrintSupport::Printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

std::string QtPrintSupport::PrinterName() {
  // Until printerChosen_ is set the system's default name counts, even if Preview has already made
  // a printer.
  if (!printer_ || !printerChosen_) return QPrinterInfo::defaultPrinterName().toStdString();
  if (printer_->outputFormat() == QPrinter::PdfFormat)
    return QCoreApplication::translate("QPrintDialog", "Print to File (PDF)").toStdString();
  return printer_->printerName().toStdString();
}

bool QtPrintSupport::Setup(QWidget* parent) {
  if (!QtPrintJob::Setup(Printer(), parent)) return false;
  printerChosen_ = true;
  return true;
}

bool QtPrintSupport::PrintWithDialog(PrintJob& job, QWidget* parent) {
  if (!QtPrintJob::PrintWithDialog(Printer(), parent, job)) return false;
  printerChosen_ = true;
  return true;
}

bool QtPrintSupport::Preview(PrintJob& job, QWidget* parent) {
  return QtPrintJob::Preview(Printer(), parent, job);
}

bool QtPrintSupport::PrintToPdf(const QString& path, PrintJob& job) {
  // Works on a printer of its own inside QtPrintJob, so the chosen printer keeps its settings.
  return QtPrintJob::PrintToPdf(path, job);
}

// C linkage keeps the name unmangled for lookup by string; the caller owns the new object.
extern "C" __attribute__((visibility("default"))) PrintSupport* km_create_print_support() {
  return new QtPrintSupport;
}
