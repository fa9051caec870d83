#pragma once
// The print device context that the report draws on: text output, text
// metrics and fixed-pitch fonts by logical height. Qt renders it on a
// QPrinter (printer, preview, PDF); tests use RecordingPrintDC.
#include <string>

struct TextMetrics {
  int height = 0;
  int externalLeading = 0;
  int aveCharWidth = 0;
};

class PrintDC {
 public:
  virtual ~PrintDC() = default;
  // Metrics of the font selected now (at the start: the device's default font).
  virtual TextMetrics GetTextMetrics() const = 0;
  // Selects a fixed-pitch font of the given logical height (device units).
  virtual void SelectFixedFont(int logicalHeight, const std::string& face = "Courier New") = 0;
  virtual void SelectDefaultFont() = 0;
  virtual void TextOut(int x, int y, const std::string& text) = 0;
  virtual void StartPage() = 0;
  virtual void EndPage() = 0;
  // Printable area in device units.
  virtual int PageWidth() const = 0;
  virtual int PageHeight() const = 0;
};
