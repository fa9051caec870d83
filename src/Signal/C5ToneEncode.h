#pragma once
// The "5-Tone Encode" screen: the 32 encode entries in a grid. Codes and
// tags are typed in place, the flags change by their actions.
#include <string>

#include "Inc/HStatusDialog.h"
#include "Inc/ListGridScreen.h"
#include "model/ToneEncodes.h"

class C5ToneEncode : public ListGridScreen<ToneEncodes, HStatusDialog> {
 public:
  explicit C5ToneEncode(Window* parent = nullptr);

  // The report and CSV text of encode entry row (0-31) in column (0-17) of
  // encodes, on a radio of lcdType, padded to the column's width; empty for
  // an entry without a code.
  static std::string GetCellText(const ToneEncodes& encodes, int row, int column, int lcdType);

  ToneEncodes* Encodes() { return &list_; }

 private:
  CellValue CellOf(int entry, int column) override;
  bool ColumnShown(int column) override;
  bool OnGridDoubleClick(long column) override;
  int FilterTyped(long column, int ch) override;
  void EditorSetup(long column, int& limit, FilterMode& mode) override;
  void OnHorizontalScroll() override {}
};
