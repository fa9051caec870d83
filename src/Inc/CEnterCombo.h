#pragma once
#include "platform/Control.h"

// A combo box whose Enter opens (or closes) its list instead of reaching
// the dialog: Enter is turned into F4 before normal processing.
class CEnterCombo : public Control {
 protected:
  bool PreTranslateMessage(Msg& msg) override;
};
