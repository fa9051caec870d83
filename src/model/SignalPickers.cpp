/*
 * Keeps one process-wide handler per dialog and forwards each request to it, so model code needs
 * no knowledge of the screens. Setting a handler replaces the earlier one.
 */
#include "model/SignalPickers.h"

#include <utility>

#include "platform/Host.h"

namespace {
// The handler is built on first use, so installing one also works during static initialisation.
ListSelectHandler& ListSelect() {
  static ListSelectHandler h;
  return h;
}
TonePickHandler& TonePick() {
  static TonePickHandler h;
  return h;
}
FileDataHandler& FileData() {
  static FileDataHandler h;
  return h;
}
}  // namespace

void SetListSelectHandler(ListSelectHandler handler) { ListSelect() = std::move(handler); }
void SetTonePickHandler(TonePickHandler handler) { TonePick() = std::move(handler); }
void SetFileDataHandler(FileDataHandler handler) { FileData() = std::move(handler); }
void SignalBeep() { MessageBeep(0); }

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

// Tests the handler first because calling an empty std::function throws; this one does not beep.
bool RunFileData(Window* parent) { return FileData() && FileData()(parent); }
