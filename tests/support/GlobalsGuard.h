#pragma once
// Every global of the program.
#include "ScreenGlobalsGuard.h"
#include "align/CAlignEngine.h"
#include "align/SgLevelRowSelector.h"

class GlobalsGuard : public ScreenGlobalsGuard {
 private:
  // The alignment.
  Kept<CAlignEngine*> alignEngine_{AlignEngine};
  Kept<std::uint8_t[kAlignRefBufferSize]> alignRefBuffer_{AlignRefBuffer};
  Kept<int> sgLevelUnit_{SgLevelUnit};
};
