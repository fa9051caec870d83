/*
 * Gives the frame one runner for each of two view commands; a runner opens its dialog and hands
 * the outcome back in run.result.
 */
#include "app/ChannelScreens.h"

#include "Inc/ScreenRun.h"
#include "channel/CKM31View.h"
#include "channel/CVisibleDlg.h"
#include "channel/ChooseLineColor.h"

void RegisterChannelScreens(ScreenRegistrar& frame) {
  frame.RegisterScreen(CKM31View::kVisibleCommand,
                       [](ScreenRun& run) { run.result = CVisibleDlg::Run(run.frame); });
  frame.RegisterScreen(CKM31View::kLineColorCommand, [](ScreenRun& run) {
    run.result = RunLineColorChooser(run.frame, run.customColors);
  });
}
