#pragma once
#include <QPrinter>
#include <memory>

#include "qt/PrintSupport.h"

// The module's print support: one printer for the run, set up by Print
// Setup or the print dialog.
class QtPrintSupport : public PrintSupport {
 public:
  std::string PrinterName() override;
  bool Setup(QWidget* parent) override;
  bool PrintWithDialog(PrintJob& job, QWidget* parent) override;
  bool Preview(PrintJob& job, QWidget* parent) override;
  bool PrintToPdf(const QString& path, PrintJob& job) override;

 private:
  // Made at first use: the printer name alone needs none.
  QPrinter& Printer();

  std::unique_ptr<QPrinter> printer_;
  bool printerChosen_ = false;
};
