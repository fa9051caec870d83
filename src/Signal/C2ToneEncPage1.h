#pragma once
// "2-Tone Encode" page: the 32 encode entries in a grid, each row's tag,
// tone pair and selection flag.
#include <memory>

#include "Inc/HelpContextSource.h"
#include "Inc/PublishedList.h"
#include "Inc/SignalGrid.h"
#include "Inc/SignalGridHost.h"
#include "model/ToneEncodes.h"
#include "model/ToneGlobals.h"
#include "model/ToneTiming.h"
#include "platform/PropertyPage.h"

class C2ToneEncPage1 : public SignalGridHost<PropertyPage>,
                       public HelpContextSource,
                       private SignalGridClient {
 public:
  C2ToneEncPage1();
  ~C2ToneEncPage1() override;

  bool OnInitDialog() override;
  void OnOK() override;
  void OnDestroy() override;
  unsigned GetHelpContext() override;

  SignalGrid& Cells() override { return cells_; }
  ToneEncodes* Encodes() const { return encodes_.get(); }

 private:
  CellValue CellOf(int entry, int column) override;
  bool CanType(int entry, int column) override;
  void SetCellText(int entry, int column, const std::string& text) override;
  void CellAction(int entry, int column) override;
  void SetCurrentEntry(int entry) override;
  bool OnGridEnter(long column) override;
  bool OnGridDoubleClick(long column) override;
  void OnGridKeyDown(GridEvent& e) override;

  SignalGrid cells_;
  PublishedList<ToneTiming> timing_{ActiveToneTiming};
  PublishedList<ToneEncodes> encodes_{ActiveToneEncodes};
};
