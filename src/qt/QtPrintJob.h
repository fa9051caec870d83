#pragma once
#include <QString>

#include "platform/PrintJob.h"

class QPrinter;
class QWidget;

// Runs a print job's page loop on a printer, a PDF file or the preview
// window.
class QtPrintJob {
 public:
  // Prints on the printer as it is set up (range included); no dialog.
  static bool Run(QPrinter& printer, PrintJob& job, bool preview = false);
  // Asks for printer and range first; false when the user cancels.
  static bool PrintWithDialog(QPrinter& printer, QWidget* parent, PrintJob& job);
  static bool PrintToPdf(const QString& path, PrintJob& job);
  // The preview window lays the pages out again whenever it needs them.
  static bool Preview(QPrinter& printer, QWidget* parent, PrintJob& job);
  // The print set-up dialog; false when cancelled.
  static bool Setup(QPrinter& printer, QWidget* parent);
};
