#include "qt/DialogUnits.h"

#include <QFontInfo>
#include <QFontMetrics>

#include "platform/ControlState.h"

DialogUnits::DialogUnits(const QFont& font) {
  QFontMetrics fm(font);
  // The average over the alphabet, as the dialog manager measures it. In a
  // fixed-pitch face every letter is as wide as any other: one of them is
  // measured instead of loading all 52.
  const QString sample = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  const int alphabet =
      QFontInfo(font).fixedPitch()
          ? qRound(QFontMetricsF(font).horizontalAdvance(QLatin1Char('x')) * qreal(sample.size()))
          : fm.horizontalAdvance(sample);
  baseX_ = std::max(1, (alphabet / 26 + 1) / 2);
  baseY_ = std::max(1, fm.height());
}

QRect DialogUnits::ToPixels(int x, int y, int cx, int cy) const {
  return QRect(X(x), Y(y), X(cx), Y(cy));
}

QFont DialogUnits::TemplateFont(const char* face, int points) {
  QFont font;
  const QString name = QString::fromLatin1(face ? face : "");
  if (name.compare(QStringLiteral("Courier New"), Qt::CaseInsensitive) == 0 ||
      name.contains(QStringLiteral("Courier"), Qt::CaseInsensitive)) {
    font = QFont(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    // A fixed-pitch face has nothing to kern or join: its text is laid out
    // glyph by glyph, without the shaper.
    font.setStyleStrategy(QFont::PreferNoShaping);
  } else if (name.startsWith(QStringLiteral("MS "))) {
    // The dialog faces ("MS Sans Serif", "MS Shell Dlg") are narrow sans
    // faces: Arial's metrics (Liberation Sans) come closest to what the
    // templates were laid out for, where the desktop's sans face is wider.
    font = QFont(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
  } else if (!name.isEmpty()) {
    font = QFont(name);
  }
  if (points > 0) font.setPointSize(points);
  return font;
}

QFont DialogUnits::FromFontSpec(const FontSpec& fs, const QFont& base) {
  QFont font = fs.face.empty() ? base : TemplateFont(fs.face.c_str(), 0);
  if (fs.points > 0)
    font.setPointSize(fs.points);
  else if (fs.height != 0)
    font.setPixelSize(std::abs(fs.height));
  else
    font.setPointSize(base.pointSize() > 0 ? base.pointSize() : 9);
  font.setUnderline(fs.underline);
  font.setBold(fs.bold);
  return font;
}
