#pragma once
// The "5-Tone Decode" screen: the 16 decode entries and the group entry
// ("Grp") in a grid. Codes and tags are typed in place, every other field
// changes by its action. Blanking a code takes it out of every system, so
// the screen holds the system list too and stores both.
#include <string>

#include "Inc/HStatusDialog.h"
#include "Inc/ListGridScreen.h"
#include "Inc/PublishedList.h"
#include "model/ToneDecodes.h"
#include "model/ToneGlobals.h"
#include "model/ToneSystems.h"

class C5ToneDecode : public ListGridScreen<ToneDecodes, HStatusDialog> {
 public:
  explicit C5ToneDecode(Window* parent = nullptr);

  // The report and CSV text of decode entry row (0-16) in column (0-22) of
  // decodes, on a radio of lcdType and productType (0 a mobile set), padded
  // to the column's width; empty for an entry without a code.
  static std::string GetCellText(const ToneDecodes& decodes, int row, int column, int lcdType,
                                 int productType);

  ToneDecodes* Decodes() { return &list_; }
  ToneSystems* Systems() const { return systems_.get(); }

 private:
  CellValue CellOf(int entry, int column) override;
  bool ColumnShown(int column) override;
  unsigned PromptOf(long column) override;
  bool OnGridEnter(long column) override;
  bool OnGridSpace(long column) override;
  bool OnGridDoubleClick(long column) override;
  int FilterTyped(long column, int ch) override;
  void EditorSetup(long column, int& limit, FilterMode& mode) override;
  void OnHorizontalScroll() override {}

  PublishedList<ToneSystems> systems_{ActiveToneSystems};
};
