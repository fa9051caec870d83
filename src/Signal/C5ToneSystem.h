#pragma once
// The "5-Tone System" screen: the 16 system entries in a grid, each row's
// switches, repeater, call and ID tones, flow, ANI, status and the decode
// codes it answers. Every cell changes by its action; none is typed.
#include <string>

#include "Inc/HStatusDialog.h"
#include "Inc/ListGridScreen.h"
#include "model/ToneSystems.h"

class C5ToneSystem : public ListGridScreen<ToneSystems, HStatusDialog> {
 public:
  explicit C5ToneSystem(Window* parent = nullptr);

  // The text of system entry row (0-15) in column (0-33) for the report and
  // the CSV export, padded to the column's width.
  std::string GetCellText(int row, int column) const;

  ToneSystems* Systems() { return &list_; }

 protected:
  // Shift+F9 opens File Data in developer mode.
  bool OnScreenKey(Msg& msg) override;

 private:
  CellValue CellOf(int entry, int column) override;
  bool ColumnShown(int column) override;
  bool OnGridEnter(long) override { return false; }
  bool OnGridSpace(long column) override;
  bool OnGridDoubleClick(long column) override;
  void OnHorizontalScroll() override {}
};
