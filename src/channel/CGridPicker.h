#pragma once
// The choosers the channel model's cell actions open: the list and tone
// pickers as modal dialogs over the view.
#include "model/ChannelPicker.h"

class Window;

class CGridPicker : public ChannelPicker {
 public:
  void SetParent(Window* parent) { parent_ = parent; }
  bool PickList(int kind, int& value, int channelIndex, int signallingType) override;
  bool PickTone(int kind, int& value, int column) override;

 private:
  Window* parent_ = nullptr;
};
