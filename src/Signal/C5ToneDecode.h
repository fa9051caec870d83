#pragma once
// The "5-Tone Decode" screen: the 16 decode entries and the group entry
// ("Grp") in a grid. Codes and tags are typed in place, every other field
// changes by its action. Blanking a code takes it out of every system, so
// the screen keeps the system list too and stores both.
#include <memory>
#include <string>

#include "Inc/HStatusDialog.h"
#include "Inc/HelpContextSource.h"
#include "Inc/PublishedList.h"
#include "Inc/SignalGrid.h"
#include "Inc/SignalGridHost.h"
#include "model/ToneDecodes.h"
#include "model/ToneGlobals.h"
#include "model/ToneSystems.h"

class C5ToneDecode : public SignalGridHost<HStatusDialog>,
                     public HelpContextSource,
                     private SignalGridClient {
 public:
  explicit C5ToneDecode(Window* parent = nullptr);
  ~C5ToneDecode() override;

  bool OnInitDialog() override;
  void OnOK() override;
  void OnDestroy() override;
  bool OnHelpInfo(const HelpInfo& info) override;
  unsigned GetHelpContext() override;

  // The report and CSV text of decode entry row (0-16) in column (0-22) of
  // decodes, on a radio of lcdType and productType (0 a mobile set), padded
  // to the column's width; empty for an entry without a code.
  static std::string GetCellText(const ToneDecodes& decodes, int row, int column, int lcdType,
                                 int productType);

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
  unsigned PromptOf(long column) override;
  bool OnGridEnter(long column) override;
  bool OnGridSpace(long column) override;
  bool OnGridDoubleClick(long column) override;
  int FilterTyped(long column, int ch) override;
  void EditorSetup(long column, int& limit, FilterMode& mode) override;
  void OnHorizontalScroll() override {}

  SignalGrid cells_;
  PublishedList<ToneDecodes> decodes_{ActiveToneDecodes};
  PublishedList<ToneSystems> systems_{ActiveToneSystems};
};
