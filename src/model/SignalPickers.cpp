#include "model/SignalPickers.h"

#include <utility>

namespace {
ListSelectHandler& ListSelect() {
  static ListSelectHandler h;
  return h;
}
TonePickHandler& TonePick() {
  static TonePickHandler h;
  return h;
}
BeepHandler& Beep() {
  static BeepHandler h;
  return h;
}
}  // namespace

void SetListSelectHandler(ListSelectHandler handler) { ListSelect() = std::move(handler); }
void SetTonePickHandler(TonePickHandler handler) { TonePick() = std::move(handler); }
void SetBeepHandler(BeepHandler handler) { Beep() = std::move(handler); }

void SignalBeep() {
  if (Beep()) Beep()();
}

bool RunListSelect(ListSelectRequest& request) {
  if (!ListSelect()) {
    SignalBeep();
    return false;
  }
  return ListSelect()(request);
}

bool RunTonePick(TonePickRequest& request) {
  if (!TonePick()) {
    SignalBeep();
    return false;
  }
  return TonePick()(request);
}
