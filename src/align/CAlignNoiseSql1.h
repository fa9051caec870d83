#pragma once
// How to set the signal generator for one squelch item.
#include "platform/Window.h"

class CAlignNoiseSql1 : public Window {
 public:
  explicit CAlignNoiseSql1(int item, Window* parent = nullptr);
  bool OnInitDialog() override;

 private:
  int item_;
};
