#pragma once
// "2-Tone Decode" page: the 16 decode entries in a grid, each row's tag,
// tone pair and what the radio does on a match.
#include <memory>

#include "Inc/HelpContextSource.h"
#include "Inc/PublishedList.h"
#include "Inc/SignalGrid.h"
#include "Inc/SignalGridHost.h"
#include "model/ToneDecodes.h"
#include "model/ToneGlobals.h"
#include "model/ToneSystems.h"
#include "platform/PropertyPage.h"

class C2ToneDecPage1 : public SignalGridHost<PropertyPage>,
                       public HelpContextSource,
                       private SignalGridClient {
 public:
  C2ToneDecPage1();
  ~C2ToneDecPage1() override;

  bool OnInitDialog() override;
  void OnOK() override;
  void OnDestroy() override;
  bool OnHelpInfo(const HelpInfo& info) override;
  unsigned GetHelpContext() override;

  SignalGrid& Cells() override { return cells_; }
  ToneDecodes* Decodes() const { return decodes_.get(); }
  ToneSystems* Systems() const { return systems_.get(); }

 private:
  CellValue CellOf(int entry, int column) override;
  bool CanType(int entry, int column) override;
  void SetCellText(int entry, int column, const std::string& text) override;
  void CellAction(int entry, int column) override;
  void SetCurrentEntry(int entry) override;
  bool ColumnShown(int column) override;
  bool OnGridEnter(long column) override;
  void OnGridKeyDown(GridEvent& e) override;
  void MoveRight();
  void MoveLeft();

  SignalGrid cells_;
  PublishedList<ToneDecodes> decodes_{ActiveToneDecodes};
  PublishedList<ToneSystems> systems_{ActiveToneSystems};
};
