#pragma once
// A screen or page whose grid runs on SignalGrid: the grid takes its keys,
// commands and events first, then the screen's own base. Screens derive
// from SignalGridHost<their base> instead of routing by hand.
#include "Inc/SignalGrid.h"
#include "platform/GridEvent.h"
#include "platform/Messages.h"

template <class Base>
class SignalGridHost : public Base, public SignalGridScreen {
 public:
  using Base::Base;

  bool PreTranslateMessage(Msg& msg) override {
    if (Cells().PreTranslate(msg)) return true;
    if (OnScreenKey(msg)) return true;
    return Base::PreTranslateMessage(msg);
  }
  bool OnCommand(int id, unsigned code) override {
    if (Cells().OnCommand(id, code)) return true;
    return Base::OnCommand(id, code);
  }
  void OnGridEvent(int gridId, GridEvent& e) override { Cells().OnGridEvent(gridId, e); }

 protected:
  // A key of the screen's own that the grid left alone (true consumes).
  virtual bool OnScreenKey(Msg& /*msg*/) { return false; }
};
