#pragma once
// The "2-Tone System" screen: the 16 system entries in a grid, each row's
// switches, call tone, flags and the decode pairs it answers.
#include "Inc/HStatusDialog.h"
#include "Inc/ListGridScreen.h"
#include "model/ToneSystems.h"

class C2ToneSystem : public ListGridScreen<ToneSystems, HStatusDialog> {
 public:
  explicit C2ToneSystem(Window* parent = nullptr);

  ToneSystems* Systems() { return &list_; }

 private:
  CellValue CellOf(int entry, int column) override;
  bool OnGridEnter(long column) override;
};
