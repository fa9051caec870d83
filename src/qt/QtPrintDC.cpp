/*
 * Records a document's text page by page in 1/600 inch units and paints it only at the end,
 * adjusted to fit the paper. TextOut stores each text with its position and the index of the font
 * selected at the time; StartPage opens a further page. End measures what was stored, derives one
 * position scale for all pages and a size for each font, and draws.
 */
#include "qt/QtPrintDC.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "qt/PageFit.h"

namespace {
// Trailing blanks take no room on the paper.
QString ShownPart(const QString& text) {
  qsizetype shown = text.size();
  while (shown > 0 && text.at(shown - 1).isSpace()) --shown;
  return text.left(shown);
}
}  // namespace

QtPrintDC::QtPrintDC(QPagedPaintDevice& device) : device_(device) {
  painter_.begin(&device_);
  scale_ = double(device_.logicalDpiY()) / kLogicalDpi;
  SelectDefaultFont();
}

// Pages not yet painted are painted here, so the device must outlive this object. After an
// explicit End the painter is inactive and nothing more happens.
QtPrintDC::~QtPrintDC() { End(); }

void QtPrintDC::End() {
  if (!painter_.isActive()) return;
  PaintPages();
  painter_.end();
}

int QtPrintDC::ToLogical(double device) const {
  return static_cast<int>(std::lround(device / scale_));
}

QFont QtPrintDC::CellFont(QFont font, int logicalHeight) const {
  constexpr double kProbe = 100.0;
  font.setPointSizeF(kProbe);
  // Cell height grows in proportion to point size, so one measurement at 100 points gives the size
  // wanted: a probe cell of 1000 pixels and a wanted 83 lead to 8.3 points.
  const double cell = QFontMetricsF(font, &device_).height();
  const double wanted = ToDevice(std::max(1, std::abs(logicalHeight)));
  if (cell > 0) font.setPointSizeF(kProbe * wanted / cell);
  return font;
}

void QtPrintDC::Select(const QFont& font) {
  const auto known = std::find(fonts_.begin(), fonts_.end(), font);
  // Taken before push_back, which may invalidate the iterator; for a new font it is the old size,
  // the index the font is about to get.
  font_ = std::size_t(known - fonts_.begin());
  if (known == fonts_.end()) fonts_.push_back(font);
}

void QtPrintDC::SelectDefaultFont() {
  // A printer's default font: 10 points.
  Select(CellFont(QFont(), kLogicalDpi * 10 / 72));
}

void QtPrintDC::SelectFixedFont(int logicalHeight, const std::string& face) {
  QFont font(QString::fromLatin1(face.empty() ? "Courier New" : face.c_str()));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  Select(CellFont(font, logicalHeight));
}

TextMetrics QtPrintDC::GetTextMetrics() const {
  QFontMetricsF fm(fonts_[font_], &device_);
  TextMetrics m;
  m.height = ToLogical(fm.height());
  m.externalLeading = ToLogical(fm.leading());
  m.aveCharWidth = ToLogical(fm.averageCharWidth());
  return m;
}

void QtPrintDC::TextOut(int x, int y, const std::string& text) {
  // Text sent before the first StartPage opens page one itself.
  if (pages_.empty()) pages_.emplace_back();
  pages_.back().push_back({x, y, font_, QString::fromLatin1(text.data(), qsizetype(text.size()))});
}

void QtPrintDC::StartPage() { pages_.emplace_back(); }

int QtPrintDC::PageWidth() const { return ToLogical(device_.width()); }
int QtPrintDC::PageHeight() const { return ToLogical(device_.height()); }

double QtPrintDC::Overflow(const QFont& font, std::size_t index, double scale) const {
  const QFontMetricsF fm(font, &device_);
  double worst = 0;
  for (const auto& page : pages_)
    for (const Item& item : page) {
      const QString shown = ShownPart(item.text);
      if (item.font != index || shown.isEmpty()) continue;
      const double right = ToDevice(scale * item.x) + fm.horizontalAdvance(shown);
      const double bottom = ToDevice(scale * item.y) + fm.height();
      // A ratio of 1.0 just reaches the edge: a right end at 5040 on an area 4800 pixels wide
      // gives 1.05.
      worst = std::max({worst, right / device_.width(), bottom / device_.height()});
    }
  return worst;
}

void QtPrintDC::PaintPages() {
  std::vector<QFontMetricsF> metrics;
  for (const QFont& font : fonts_) metrics.emplace_back(font, &device_);
  // The fit works in the document's units; the position is a text's
  // top-left corner, as on a device context.
  PageFit fit(device_.width() / scale_, device_.height() / scale_);
  for (const auto& page : pages_)
    for (const Item& item : page) {
      const QString shown = ShownPart(item.text);
      if (shown.isEmpty()) continue;
      const QFontMetricsF& fm = metrics[item.font];
      fit.Add({int(item.font), double(item.x), double(item.y),
               item.x + fm.horizontalAdvance(shown) / scale_, item.y + fm.height() / scale_});
    }

  const double s = fit.Scale();
  std::vector<QFont> fitted = fonts_;
  std::vector<double> ascent;
  for (std::size_t f = 0; f < fitted.size(); ++f) {
    fitted[f].setPointSizeF(fitted[f].pointSizeF() * fit.FontScale(int(f)));
    // Glyph advances are whole device pixels at every size, so the scaled
    // font may come out a little wider than the scale says.
    for (int round = 0; round < 4; ++round) {
      const double overflow = Overflow(fitted[f], f, s);
      if (overflow <= 1.0) break;
      // Dividing by the overflow and taking another 0.1 percent off leaves a margin for rounding:
      // 10 points at 1.05 become about 9.51.
      fitted[f].setPointSizeF(fitted[f].pointSizeF() / overflow * 0.999);
    }
    ascent.push_back(QFontMetricsF(fitted[f], &device_).ascent());
  }
  for (std::size_t p = 0; p < pages_.size(); ++p) {
    // Beginning the painter already opened the first page, so a break comes only between pages.
    if (p > 0) device_.newPage();
    for (const Item& item : pages_[p]) {
      if (painter_.font() != fitted[item.font]) painter_.setFont(fitted[item.font]);
      // drawText takes the baseline, so the ascent of the fitted font moves the stored top edge
      // down to it.
      painter_.drawText(QPointF(ToDevice(s * item.x), ToDevice(s * item.y) + ascent[item.font]),
                        item.text);
    }
  }
}
