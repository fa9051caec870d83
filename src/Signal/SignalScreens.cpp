#include "Signal/SignalScreens.h"

#include "Inc/CPtSheetS.h"
#include "Inc/ScreenRun.h"
#include "Signal/C2ToneDecPage1.h"
#include "Signal/C2ToneDecPage2.h"
#include "Signal/C2ToneSystem.h"
#include "Signal/CSg2ToneTable.h"
#include "menus/128_mainframe.h"

int RunTwoToneDecode() {
  CPtSheetS sheet("2-Tone Decode");
  C2ToneDecPage1 grid;
  C2ToneDecPage2 options;
  sheet.AddPage(&grid);
  sheet.AddPage(&options);
  return sheet.DoModal();
}

void RegisterSignalScreens(ScreenRegistrar& frame) {
  frame.RegisterScreen(ID_TWO_TONE_DECODE, [](ScreenRun& run) { run.result = RunTwoToneDecode(); });
  frame.RegisterScreen(ID_TWO_TONE_SYSTEM, [](ScreenRun& run) {
    C2ToneSystem screen;
    run.result = screen.DoModal();
  });
  frame.RegisterScreen(ID_TWO_TONE_TABLE, [](ScreenRun& run) {
    CSg2ToneTable screen;
    run.result = screen.DoModal();
  });
}
