#pragma once
// The "5-Tone Encode" screen: the 32 encode entries in a grid. Codes and
// tags are typed in place, the flags change by their actions.
#include <memory>
#include <string>

#include "Inc/HStatusDialog.h"
#include "Inc/HelpContextSource.h"
#include "Inc/PublishedList.h"
#include "Inc/SignalGrid.h"
#include "Inc/SignalGridHost.h"
#include "model/ToneEncodes.h"
#include "model/ToneGlobals.h"

class C5ToneEncode : public SignalGridHost<HStatusDialog>,
                     public HelpContextSource,
                     private SignalGridClient {
 public:
  explicit C5ToneEncode(Window* parent = nullptr);
  ~C5ToneEncode() override;

  bool OnInitDialog() override;
  void OnOK() override;
  void OnDestroy() override;
  bool OnHelpInfo(const HelpInfo& info) override;
  unsigned GetHelpContext() override;

  // The report and CSV text of encode entry row (0-31) in column (0-17) of
  // encodes, on a radio of lcdType, padded to the column's width; empty for
  // an entry without a code.
  static std::string GetCellText(const ToneEncodes& encodes, int row, int column, int lcdType);

  SignalGrid& Cells() override { return cells_; }
  ToneEncodes* Encodes() const { return encodes_.get(); }

 private:
  CellValue CellOf(int entry, int column) override;
  bool CanType(int entry, int column) override;
  void SetCellText(int entry, int column, const std::string& text) override;
  void CellAction(int entry, int column) override;
  void SetCurrentEntry(int entry) override;
  bool ColumnShown(int column) override;
  bool OnGridDoubleClick(long column) override;
  int FilterTyped(long column, int ch) override;
  void EditorSetup(long column, int& limit, FilterMode& mode) override;
  void OnHorizontalScroll() override {}

  SignalGrid cells_;
  PublishedList<ToneEncodes> encodes_{ActiveToneEncodes};
};
