#pragma once
#include <QFont>
#include <QRect>

struct FontSpec;

// Dialog units of a template font turned into pixels: four horizontal
// units to the average character width, eight vertical ones to the height.
class DialogUnits {
 public:
  explicit DialogUnits(const QFont& font);
  QRect ToPixels(int x, int y, int cx, int cy) const;
  int X(int dlu) const { return dlu * baseX_ / 4; }
  int Y(int dlu) const { return dlu * baseY_ / 8; }

  // The Qt font of a template's face and size: "Courier New" maps to a
  // monospace face of its metrics, the "MS " dialog faces to Arial's.
  static QFont TemplateFont(const char* face, int points);
  // A control or window font; base is used where the font description leaves it open.
  static QFont FromFontSpec(const FontSpec& fs, const QFont& base);

 private:
  int baseX_ = 6;
  int baseY_ = 13;
};
