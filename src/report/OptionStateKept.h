#pragma once
// Loading some models decodes into the shared option state (the option
// unit, the signalling family). The export reads the file as it stands and
// leaves the program's state as it found it, whichever way a section ends.
#include <cstdint>

#include "model/ModelGlobals.h"
#include "model/OptionState.h"

class OptionStateKept {
 public:
  OptionStateKept() {
    if (TheOptionState) saved_ = *TheOptionState;
  }
  // Works in the file's signalling family until the scope ends.
  explicit OptionStateKept(int fileFamily) : OptionStateKept() { UseFamily(fileFamily); }
  ~OptionStateKept() {
    if (TheOptionState) *TheOptionState = saved_;
  }
  OptionStateKept(const OptionStateKept&) = delete;
  OptionStateKept& operator=(const OptionStateKept&) = delete;

  void UseFamily(int family) {
    if (TheOptionState) TheOptionState->signallingFamily = static_cast<std::uint8_t>(family);
  }

 private:
  OptionState saved_;
};
