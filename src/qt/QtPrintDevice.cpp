/*
 * Draws text straight onto a paint device, converting between 1/600 inch units and device pixels
 * through one scale factor. The painter opens in the constructor and stays open until End or the
 * destructor, so the device must outlive the object. The font set by SelectFont lives in the
 * painter and is what TextMetrics and TextOut measure with.
 */
#include "qt/QtPrintDevice.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <cmath>
#include <cstdlib>

QtPrintDevice::QtPrintDevice(QPaintDevice& device) : device_(device) {
  painter_.begin(&device_);
  scale_ = double(device_.logicalDpiY()) / kLogicalDpi;
  SelectFont(0, false);
}

QtPrintDevice::~QtPrintDevice() { End(); }

double QtPrintDevice::ToDevice(int logical) const { return logical * scale_; }
int QtPrintDevice::ToLogical(double device) const {
  return static_cast<int>(std::lround(device / scale_));
}

void QtPrintDevice::SelectFont(int logicalHeight, bool fixedPitch, const std::string& face) {
  QFont font;
  if (fixedPitch) {
    font = QFont(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
  }
  if (!face.empty()) font.setFamily(QString::fromLatin1(face.c_str()));
  // The device's default font: 10 points.
  int height = logicalHeight ? std::abs(logicalHeight) : kLogicalDpi * 10 / 72;
  // On a 300 dpi device the scale is 0.5, so the default height 83 becomes 41.5 and rounds to 42.
  // The floor of 1 is there because Qt refuses a pixel size of zero.
  font.setPixelSize(std::max(1, int(std::lround(ToDevice(height)))));
  painter_.setFont(font);
}

QtPrintDevice::Metrics QtPrintDevice::TextMetrics() const {
  QFontMetricsF fm(painter_.font(), &device_);
  Metrics m;
  m.height = ToLogical(fm.height());
  m.externalLeading = ToLogical(fm.leading());
  m.averageWidth = ToLogical(fm.averageCharWidth());
  return m;
}

void QtPrintDevice::TextOut(int x, int y, const std::string& text) {
  if (!painter_.isActive()) return;
  QFontMetricsF fm(painter_.font(), &device_);
  // The position names the top-left corner of the text, as on a device context.
  painter_.drawText(QPointF(ToDevice(x), ToDevice(y) + fm.ascent()),
                    QString::fromLatin1(text.data(), qsizetype(text.size())));
}

bool QtPrintDevice::NewPage() {
  auto* paged = dynamic_cast<QPagedPaintDevice*>(&device_);
  if (!paged) {
    // A picture has no page feed: the drawn text is wiped and the next page goes onto the same
    // surface.
    painter_.eraseRect(painter_.window());
    return painter_.isActive();
  }
  return painter_.isActive() && paged->newPage();
}

void QtPrintDevice::End() {
  if (painter_.isActive()) painter_.end();
}

int QtPrintDevice::PageWidth() const { return ToLogical(device_.width()); }
int QtPrintDevice::PageHeight() const { return ToLogical(device_.height()); }
