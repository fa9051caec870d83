#include "app/ShellScreens.h"

#include "Inc/ScreenRun.h"
#include "serial/CConfigDlg.h"

void RegisterShellScreens(ScreenRegistrar& frame) {
  frame.RegisterScreen(32891, [](ScreenRun& run) {
    CConfigDlg dlg(run.frame);
    run.result = dlg.DoModal();
  });
}
