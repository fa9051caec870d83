#include "qt/QtPrintDC.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <cmath>
#include <cstdlib>

QtPrintDC::QtPrintDC(QPagedPaintDevice& device) : device_(device) {
  painter_.begin(&device_);
  scale_ = double(device_.logicalDpiY()) / kLogicalDpi;
  SelectDefaultFont();
}

QtPrintDC::~QtPrintDC() { End(); }

void QtPrintDC::End() {
  if (painter_.isActive()) painter_.end();
}

int QtPrintDC::ToLogical(double device) const {
  return static_cast<int>(std::lround(device / scale_));
}

void QtPrintDC::SetFontHeight(QFont font, int logicalHeight) {
  font.setPixelSize(std::max(1, int(std::lround(ToDevice(std::abs(logicalHeight))))));
  painter_.setFont(font);
}

void QtPrintDC::SelectDefaultFont() {
  // A printer's default font: 10 points.
  SetFontHeight(QFont(), kLogicalDpi * 10 / 72);
}

void QtPrintDC::SelectFixedFont(int logicalHeight, const std::string& face) {
  QFont font(QString::fromLatin1(face.empty() ? "Courier New" : face.c_str()));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  SetFontHeight(font, logicalHeight);
}

TextMetrics QtPrintDC::GetTextMetrics() const {
  QFontMetricsF fm(painter_.font(), &device_);
  TextMetrics m;
  m.height = ToLogical(fm.height());
  m.externalLeading = ToLogical(fm.leading());
  m.aveCharWidth = ToLogical(fm.averageCharWidth());
  return m;
}

void QtPrintDC::TextOut(int x, int y, const std::string& text) {
  if (!painter_.isActive()) return;
  QFontMetricsF fm(painter_.font(), &device_);
  // The position is the text's top-left corner, as on a device context.
  painter_.drawText(QPointF(ToDevice(x), ToDevice(y) + fm.ascent()),
                    QString::fromLatin1(text.data(), qsizetype(text.size())));
}

void QtPrintDC::StartPage() {
  if (pageStarted_ && painter_.isActive()) device_.newPage();
  pageStarted_ = true;
}

int QtPrintDC::PageWidth() const { return ToLogical(device_.width()); }
int QtPrintDC::PageHeight() const { return ToLogical(device_.height()); }
