#pragma once
// The in-cell editor of the grids: characters pass the filter of its mode
// (0-6); in mode 2 the text is upper-cased after each character.
#include <string>

#include "Inc/CharFilter.h"
#include "platform/Control.h"

class CFilterEdit : public Control {
 public:
  void SetMode(FilterMode mode) { mode_ = mode; }
  FilterMode Mode() const { return mode_; }
  std::string m_text;  // for the owner's use

 protected:
  bool PreTranslateMessage(Msg& msg) override;
  void OnAfterMessage(const Msg& msg) override;

 private:
  FilterMode mode_ = FilterMode::Printable;
};
