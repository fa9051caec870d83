#pragma once
// "2-Tone Encode" page: the 32 encode entries in a grid, each row's tag,
// tone pair and selection flag. The encodes also update the systems and
// the common parameters in the image: the page holds the timing too.
#include "Inc/ListGridScreen.h"
#include "Inc/PublishedList.h"
#include "model/ToneEncodes.h"
#include "model/ToneGlobals.h"
#include "model/ToneTiming.h"
#include "platform/PropertyPage.h"

class C2ToneEncPage1 : public ListGridScreen<ToneEncodes, PropertyPage> {
 public:
  C2ToneEncPage1();

  ToneEncodes* Encodes() { return &list_; }

 private:
  CellValue CellOf(int entry, int column) override;
  void SetCellText(int entry, int column, const std::string& text) override;
  bool OnGridEnter(long column) override;
  bool OnGridDoubleClick(long column) override;

  PublishedList<ToneTiming> timing_{ActiveToneTiming};
};
