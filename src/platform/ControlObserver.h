#pragma once
// Something that follows the controls of one window on its behalf (a
// screen's field table): it sees each control notification before the
// window's own handlers, and each key or double click aimed at a control
// after the control's own processing and before the window's
// pre-translation. One per window (Window::SetControlObserver).
#include "platform/Messages.h"

class ControlObserver {
 public:
  virtual ~ControlObserver() = default;
  virtual void OnControlNotify(int ctrlId, unsigned code) = 0;
  virtual void OnControlKey(const Msg& msg) = 0;
};
