#include "app/ShellScreens.h"

#include "Inc/ScreenRun.h"
#include "menus/128_mainframe.h"
#include "serial/CConfigDlg.h"

void RegisterShellScreens(ScreenRegistrar& frame) {
  frame.RegisterScreen(ID_CONFIGURE, [](ScreenRun& run) {
    CConfigDlg dlg(run.frame);
    run.result = dlg.DoModal();
  });
}
