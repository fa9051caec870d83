#pragma once
// The "2-Tone System" screen: the 16 system entries in a grid, each row's
// switches, call tone, flags and the decode pairs it answers.
#include <memory>

#include "Inc/HStatusDialog.h"
#include "Inc/HelpContextSource.h"
#include "Inc/PublishedList.h"
#include "Inc/SignalGrid.h"
#include "Inc/SignalGridHost.h"
#include "model/ToneGlobals.h"
#include "model/ToneSystems.h"

class C2ToneSystem : public SignalGridHost<HStatusDialog>,
                     public HelpContextSource,
                     private SignalGridClient {
 public:
  explicit C2ToneSystem(Window* parent = nullptr);
  ~C2ToneSystem() override;

  bool OnInitDialog() override;
  void OnOK() override;
  void OnDestroy() override;
  // F1 goes to the frame's help, which asks GetHelpContext.
  bool OnHelpInfo(const HelpInfo& info) override;
  unsigned GetHelpContext() override;

  SignalGrid& Cells() override { return cells_; }
  ToneSystems* Systems() const { return systems_.get(); }

 private:
  CellValue CellOf(int entry, int column) override;
  bool CanType(int, int) override { return false; }
  void SetCellText(int, int, const std::string&) override {}
  void CellAction(int entry, int column) override;
  void SetCurrentEntry(int entry) override;
  bool OnGridEnter(long column) override;
  bool OnGridArrowKey(unsigned vk) override;

  SignalGrid cells_;
  PublishedList<ToneSystems> systems_{ActiveToneSystems};
};
