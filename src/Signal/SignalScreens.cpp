#include "Signal/SignalScreens.h"

#include "Inc/ScreenRun.h"
#include "Signal/C2ToneSystem.h"
#include "Signal/CSg2ToneTable.h"
#include "menus/128_mainframe.h"

void RegisterSignalScreens(ScreenRegistrar& frame) {
  frame.RegisterScreen(ID_TWO_TONE_SYSTEM, [](ScreenRun& run) {
    C2ToneSystem screen;
    run.result = screen.DoModal();
  });
  frame.RegisterScreen(ID_TWO_TONE_TABLE, [](ScreenRun& run) {
    CSg2ToneTable screen;
    run.result = screen.DoModal();
  });
}
