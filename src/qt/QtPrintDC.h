#pragma once
#include <QFont>
#include <QPainter>
#include <QString>
#include <string>
#include <vector>

#include "platform/PrintDC.h"

class QPagedPaintDevice;

// The print device context on a Qt printer, PDF writer or preview page, in
// units of 1/600 inch whatever the device's resolution, so that a report
// lays out the same page everywhere. The pages are kept until End, which
// fits them to the printable area of the paper (PageFit) and paints them.
class QtPrintDC : public PrintDC {
 public:
  static constexpr int kLogicalDpi = 600;

  explicit QtPrintDC(QPagedPaintDevice& device);
  ~QtPrintDC() override;

  bool IsActive() const { return painter_.isActive(); }
  // Paints the pages and ends the document.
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
  struct Item {
    int x, y;
    std::size_t font;
    QString text;
  };

  double ToDevice(double logical) const { return logical * scale_; }
  int ToLogical(double device) const;
  // A font whose character cell (ascent + descent) is logicalHeight high,
  // as a device context reads a positive font height.
  QFont CellFont(QFont font, int logicalHeight) const;
  void Select(const QFont& font);
  // How far the texts in font (the index-th) pass the printable area at
  // scale: the largest ratio of a right or bottom edge to the area's.
  double Overflow(const QFont& font, std::size_t index, double scale) const;
  void PaintPages();

  QPagedPaintDevice& device_;
  QPainter painter_;
  double scale_ = 1.0;
  std::vector<QFont> fonts_;
  std::size_t font_ = 0;
  std::vector<std::vector<Item>> pages_;
};
