#pragma once
// "2-Tone Decode" page: the 16 decode entries in a grid, each row's tag,
// tone pair and what the radio does on a match. A decode change can change
// the systems' decode flags: the page holds the system list too.
#include "Inc/ListGridScreen.h"
#include "Inc/PublishedList.h"
#include "model/ToneDecodes.h"
#include "model/ToneGlobals.h"
#include "model/ToneSystems.h"
#include "platform/PropertyPage.h"

class C2ToneDecPage1 : public ListGridScreen<ToneDecodes, PropertyPage> {
 public:
  C2ToneDecPage1();

  ToneDecodes* Decodes() { return &list_; }
  ToneSystems* Systems() const { return systems_.get(); }

 private:
  CellValue CellOf(int entry, int column) override;
  bool ColumnShown(int column) override;
  bool OnGridEnter(long column) override;
  // Left and Right step over the LED columns of a mobile set.
  void OnGridKeyDown(GridEvent& e) override;
  void MoveRight();
  void MoveLeft();

  PublishedList<ToneSystems> systems_{ActiveToneSystems};
};
