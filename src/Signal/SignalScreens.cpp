#include "Signal/SignalScreens.h"

#include "Inc/CPtSheetS.h"
#include "Inc/ScreenRun.h"
#include "Signal/C2ToneDecPage1.h"
#include "Signal/C2ToneDecPage2.h"
#include "Signal/C2ToneEncPage1.h"
#include "Signal/C2ToneEncPage2.h"
#include "Signal/C2ToneSystem.h"
#include "Signal/CSelTone.h"
#include "Signal/CSg2ToneTable.h"
#include "dialogs/600_signal.h"
#include "menus/128_mainframe.h"

int RunTwoToneDecode() {
  CPtSheetS sheet("2-Tone Decode");
  C2ToneDecPage1 grid;
  C2ToneDecPage2 options;
  sheet.AddPage(&grid);
  sheet.AddPage(&options);
  return sheet.DoModal();
}

int RunTwoToneEncode() {
  CPtSheetS sheet("2-Tone Encode");
  C2ToneEncPage1 grid;
  C2ToneEncPage2 options;
  sheet.AddPage(&grid);
  sheet.AddPage(&options);
  return sheet.DoModal();
}

int RunSelectableTone() {
  CPtSheetS sheet("Selectable Tone");
  CSelTone tables[2] = {CSelTone(kSelToneCaptionFirst), CSelTone(kSelToneCaptionFirst + 1)};
  for (int t = 0; t < 2; ++t) {
    tables[t].SetTableIndex(t);
    sheet.AddPage(&tables[t]);
  }
  return sheet.DoModal();
}

void RegisterSignalScreens(ScreenRegistrar& frame) {
  frame.RegisterScreen(ID_SELECTABLE_TONE,
                       [](ScreenRun& run) { run.result = RunSelectableTone(); });
  frame.RegisterScreen(ID_TWO_TONE_ENCODE, [](ScreenRun& run) { run.result = RunTwoToneEncode(); });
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
