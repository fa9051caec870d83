#pragma once
#include <QPainter>
#include <string>

#include "platform/PrintDC.h"

class QPagedPaintDevice;

// The print device context on a Qt printer, PDF writer or preview page, in
// units of 1/600 inch whatever the device's resolution, so that a report
// lays out the same page everywhere.
class QtPrintDC : public PrintDC {
 public:
  static constexpr int kLogicalDpi = 600;

  explicit QtPrintDC(QPagedPaintDevice& device);
  ~QtPrintDC() override;

  bool IsActive() const { return painter_.isActive(); }
  void End();

  TextMetrics GetTextMetrics() const override;
  // "Courier New" where installed, else fontconfig's metric-compatible face.
  void SelectFixedFont(int logicalHeight, const std::string& face) override;
  void SelectDefaultFont() override;
  void TextOut(int x, int y, const std::string& text) override;
  void StartPage() override;
  void EndPage() override {}
  int PageWidth() const override;
  int PageHeight() const override;

 private:
  double ToDevice(int logical) const { return logical * scale_; }
  int ToLogical(double device) const;
  void SetFontHeight(QFont font, int logicalHeight);

  QPagedPaintDevice& device_;
  QPainter painter_;
  double scale_ = 1.0;
  bool pageStarted_ = false;
};
