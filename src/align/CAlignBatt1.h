#pragma once
// How to set the power supply for the low battery level.
#include "platform/Window.h"

class CAlignBatt1 : public Window {
 public:
  explicit CAlignBatt1(int item = 0, Window* parent = nullptr);
  bool OnInitDialog() override;
};
