#pragma once
// A page of the "Selectable Tone" sheet: one of the two tables of sixteen
// named decode and encode sub-audio pairs, in a grid.
#include "Inc/ListGridScreen.h"
#include "model/NonStdDcs.h"
#include "model/SelTones.h"
#include "platform/PropertyPage.h"

class CSelTone : public ListGridScreen<SelTones, PropertyPage> {
 public:
  explicit CSelTone(unsigned captionId = 0);

  void SetTableIndex(int index) {
    tableIndex_ = index;
    list_.tableIndex = index;
  }
  int TableIndex() const { return tableIndex_; }

  bool OnInitDialog() override;

  const SelTones& Tones() const { return list_; }
  // A code cell's text; a user DCS code shows the radio kind's own entry.
  static std::string CodeText(int kind, int code, const NonStdDcs& user, bool handheld);

 private:
  void LoadList(SelTones& tones) override;
  void BeforeAttach() override;
  CellValue CellOf(int entry, int column) override;
  std::string EntryLabel(int entry) override;
  bool OnGridEnter(long column) override;
  bool OnGridSpace(long column) override;
  bool OnGridDoubleClick(long column) override;
  void PickCode(long column);

  NonStdDcs userDcs_;
  int tableIndex_ = 0;
};
