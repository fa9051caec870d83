#pragma once
// The typed cells the 5-tone decode and encode grids share: a tone code
// (digits and A-E, two long in the 2-tone family) or a tag.
#include <array>
#include <cctype>
#include <string>

#include "Inc/CharFilter.h"
#include "Inc/SignalGrid.h"
#include "model/ToneDecode.h"
#include "model/ToneEncode.h"
#include "model/ToneGlobals.h"

inline int FilterToneCodeCell(bool codeCell, int ch) {
  return codeCell ? FilterDigitOrAtoE(ch) : FilterPrintableChar(ch);
}

inline void ToneCodeCellEditor(bool codeCell, int& limit, FilterMode& mode) {
  limit = codeCell ? (IsTwoToneFamily() ? 2 : 8) : 12;
  mode = codeCell ? FilterMode::ToneDigits : FilterMode::Printable;
}

// The code cell of an entry: its code in capitals.
template <class Entry>
CellValue ToneCodeCell(Entry& e) {
  std::string code;
  e.GetIdText(code);
  for (char& ch : code) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return {0, code};
}

// A tag cell: twelve characters between two no-break spaces.
inline CellValue ToneTagCell(const std::string& text) {
  std::string s = text.substr(0, 12);
  s.resize(12, ' ');
  return {0, SignalGrid::kNoBreakSpace + s + SignalGrid::kNoBreakSpace};
}

// The number, code and tag columns the 5-tone decode and encode grids
// start with.
static_assert(int{EncodeColumn::kCode} == int{DecodeColumn::kCode} &&
              int{EncodeColumn::kTag} == int{DecodeColumn::kTag});
constexpr std::array<GridColumn, 3> ToneCodeColumns(long tagWidth) {
  return {{{DecodeColumn::kNumber, 480, "", "No", SignalCellKind::Number},
           {DecodeColumn::kCode, 960, "", "Code", SignalCellKind::Text, SignalCellEdit::Typed},
           {DecodeColumn::kTag, tagWidth, "", "TAG", SignalCellKind::Text, SignalCellEdit::Typed}}};
}
