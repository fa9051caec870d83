#pragma once
// The "5-Tone System" screen: the 16 system entries in a grid, each row's
// switches, repeater, call and ID tones, flow, ANI, status and the decode
// codes it answers. Every cell changes by its action; none is typed.
#include <memory>
#include <string>

#include "Inc/HStatusDialog.h"
#include "Inc/HelpContextSource.h"
#include "Inc/PublishedList.h"
#include "Inc/SignalGrid.h"
#include "Inc/SignalGridHost.h"
#include "model/ToneGlobals.h"
#include "model/ToneSystems.h"

class C5ToneSystem : public SignalGridHost<HStatusDialog>,
                     public HelpContextSource,
                     private SignalGridClient {
 public:
  explicit C5ToneSystem(Window* parent = nullptr);
  ~C5ToneSystem() override;

  bool OnInitDialog() override;
  void OnOK() override;
  void OnDestroy() override;
  bool OnHelpInfo(const HelpInfo& info) override;
  unsigned GetHelpContext() override;

  // The text of system entry row (0-15) in column (0-33) for the report and
  // the CSV export, padded to the column's width.
  std::string GetCellText(int row, int column) const;

  SignalGrid& Cells() override { return cells_; }
  ToneSystems* Systems() const { return systems_.get(); }

 protected:
  // Shift+F9 opens File Data in developer mode.
  bool OnScreenKey(Msg& msg) override;

 private:
  CellValue CellOf(int entry, int column) override;
  bool CanType(int, int) override { return false; }
  void SetCellText(int, int, const std::string&) override {}
  void CellAction(int entry, int column) override;
  void SetCurrentEntry(int entry) override;
  bool ColumnShown(int column) override;
  bool OnGridEnter(long) override { return false; }
  bool OnGridSpace(long column) override;
  bool OnGridDoubleClick(long column) override;
  void OnHorizontalScroll() override {}

  SignalGrid cells_;
  PublishedList<ToneSystems> systems_{ActiveToneSystems};
};
