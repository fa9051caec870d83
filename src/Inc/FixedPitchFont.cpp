/*
 * Holds the shared font, default-constructed until CreateFixedPitchFont sets it.
 */
#include "Inc/FixedPitchFont.h"

FontSpec FixedPitchFont;

void CreateFixedPitchFont() {
  FixedPitchFont = FontSpec{};
  FixedPitchFont.face = "Courier New";
  FixedPitchFont.points = 9;
}
