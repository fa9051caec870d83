#pragma once
// The typed cells the 5-tone decode and encode grids share: a tone code
// (digits and A-E, two long in the 2-tone family) or a tag.
#include "Inc/CharFilter.h"
#include "model/ToneGlobals.h"

inline int FilterToneCodeCell(bool codeCell, int ch) {
  return codeCell ? FilterDigitOrAtoE(ch) : FilterPrintableChar(ch);
}

inline void ToneCodeCellEditor(bool codeCell, int& limit, FilterMode& mode) {
  limit = codeCell ? (IsTwoToneFamily() ? 2 : 8) : 12;
  mode = codeCell ? FilterMode::ToneDigits : FilterMode::Printable;
}
