#pragma once
// A page of the "Selectable Tone" sheet: one of the two tables of sixteen
// named decode and encode sub-audio pairs, in a grid.
#include "Inc/HelpContextSource.h"
#include "Inc/SignalGrid.h"
#include "Inc/SignalGridHost.h"
#include "model/NonStdDcs.h"
#include "model/SelTones.h"
#include "platform/PropertyPage.h"

class CSelTone : public SignalGridHost<PropertyPage>,
                 public HelpContextSource,
                 private SignalGridClient {
 public:
  explicit CSelTone(unsigned captionId = 0);

  void SetTableIndex(int index);
  int TableIndex() const { return tableIndex_; }

  bool OnInitDialog() override;
  void OnOK() override;
  bool OnHelpInfo(const HelpInfo& info) override;
  unsigned GetHelpContext() override;

  SignalGrid& Cells() override { return cells_; }
  const SelTones& Tones() const { return tones_; }
  // A code cell's text; a user DCS code shows the radio kind's own entry.
  static std::string CodeText(int kind, int code, const NonStdDcs& user, bool handheld);

 private:
  CellValue CellOf(int entry, int column) override;
  bool CanType(int entry, int column) override;
  void SetCellText(int entry, int column, const std::string& text) override;
  void CellAction(int entry, int column) override;
  void SetCurrentEntry(int entry) override { tones_.currentEntry = entry; }
  std::string EntryLabel(int entry) override;
  bool OnGridEnter(long column) override;
  bool OnGridSpace(long column) override;
  bool OnGridDoubleClick(long column) override;
  bool OnGridArrowKey(unsigned vk) override;
  void PickCode(long column);

  SignalGrid cells_;
  SelTones tones_;
  NonStdDcs userDcs_;
  int tableIndex_ = 0;
};
