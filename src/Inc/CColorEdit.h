#pragma once
// An entry field whose colours tell its state: idle (read-only on the
// window colour), editing (on the tooltip colour), unavailable (grey).
#include "platform/Control.h"

class CColorEdit : public Control {
 public:
  void SetStateEnabled();   // editing look
  void SetStateReadOnly();  // idle look
  void SetStateDisabled();  // unavailable look
  // Usable (idle look) or unavailable.
  void SetEditState(bool usable);

 protected:
  void PreSubclassWindow() override;
};
