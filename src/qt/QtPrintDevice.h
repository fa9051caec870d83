#pragma once
#include <QFont>
#include <QPainter>
#include <string>

class QPaintDevice;

// Text printing on a Qt paint device (printer, PDF, preview) in the units a
// report lays its pages out in: 600 per inch, whatever the device's real
// resolution, so the same report fills the same page everywhere.
class QtPrintDevice {
public:
  static constexpr int kLogicalDpi = 600;

  struct Metrics {
    int height = 0;
    int externalLeading = 0;
    int averageWidth = 0;
  };

  // A device that is not a paged one (a picture) takes pages that are laid
  // out but not emitted.
  explicit QtPrintDevice(QPaintDevice& device);
  ~QtPrintDevice();

  bool IsActive() const { return painter_.isActive(); }
  // Font of the given logical cell height; fixed pitch picks "Courier New"
  // (fontconfig supplies a metric-compatible face where it is missing).
  void SelectFont(int logicalHeight, bool fixedPitch, const std::string& face = {});
  Metrics TextMetrics() const;
  void TextOut(int x, int y, const std::string& text);
  bool NewPage();
  void End();
  int PageWidth() const;
  int PageHeight() const;

private:
  double ToDevice(int logical) const;
  int ToLogical(double device) const;

  QPaintDevice& device_;
  QPainter painter_;
  double scale_ = 1.0;
};
