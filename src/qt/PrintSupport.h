#pragma once
#include <QString>
#include <memory>
#include <string>

class PrintJob;
class QWidget;

// Printing through Qt's print support, which lives in a module of its own
// (km_qtprint) so that the program starts without loading that library: the
// host loads the module the first time it prints or asks for the printer.
class PrintSupport {
 public:
  virtual ~PrintSupport() = default;
  // The printer chosen in Print Setup or the print dialog for the rest of
  // the run; before either, the system's default printer.
  virtual std::string PrinterName() = 0;
  // The print set-up dialog; false when cancelled.
  virtual bool Setup(QWidget* parent) = 0;
  // Asks for printer and range first; false when the user cancels.
  virtual bool PrintWithDialog(PrintJob& job, QWidget* parent) = 0;
  virtual bool Preview(PrintJob& job, QWidget* parent) = 0;
  virtual bool PrintToPdf(const QString& path, PrintJob& job) = 0;

  // The module's file: beside the program, else where the build wrote it.
  static QString ModulePath();
  // Loads the module at path; nullptr with the reason in error when it
  // cannot be loaded.
  static std::unique_ptr<PrintSupport> Load(const QString& path, QString& error);
};

// The module's one exported function.
extern "C" {
using CreatePrintSupportFn = PrintSupport* (*)();
}
