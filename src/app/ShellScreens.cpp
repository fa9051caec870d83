#include "app/ShellScreens.h"

#include "Inc/ScreenRun.h"
#include "menus/128_mainframe.h"
#include "model/ModelPasses.h"
#include "report/CCsvExport.h"
#include "serial/CConfigDlg.h"

void RegisterShellScreens(ScreenRegistrar& frame) {
  frame.RegisterScreen(ID_CONFIGURE, [](ScreenRun& run) {
    CConfigDlg dlg(run.frame);
    run.result = dlg.DoModal();
  });
  // The summary is the image's before the frame's store, as the menu
  // command has always taken it.
  frame.RegisterScreen(ID_EXPORT_CSV, [](ScreenRun& run) {
    CCsvExport csv;
    StoreModelToImage();
    run.result = csv.Run() ? IDOK : IDCANCEL;
  });
}
