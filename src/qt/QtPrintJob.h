#pragma once
#include <QString>
#include <functional>

class QPrinter;
class QWidget;
class QtPrintDevice;

// Runs a paged print onto a printer, a PDF file or the preview window. The
// page printer draws page n (from 1) and answers whether another follows.
class QtPrintJob {
public:
  using PagePrinter = std::function<bool(QtPrintDevice& dc, int page)>;

  // Prints every page on the printer as it is set up (no dialog).
  static bool Run(QPrinter& printer, const PagePrinter& pages);
  // Asks for printer and range first; false when the user cancels.
  static bool PrintWithDialog(QPrinter& printer, QWidget* parent, const PagePrinter& pages);
  static bool PrintToPdf(const QString& path, const PagePrinter& pages);
  // The preview window redraws the pages whenever it needs them.
  static void Preview(QPrinter& printer, QWidget* parent, const PagePrinter& pages);
  // The print set-up dialog; false when cancelled.
  static bool Setup(QPrinter& printer, QWidget* parent);
};
