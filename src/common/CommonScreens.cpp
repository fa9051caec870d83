#include "common/CommonScreens.h"

#include "Inc/ScreenRun.h"
#include "common/CCmHardware.h"
#include "common/CCmModel.h"
#include "menus/128_mainframe.h"

void RegisterCommonScreens(ScreenRegistrar& frame, ModelDocument& document) {
  frame.RegisterScreen(ID_HARDWARE, [&document](ScreenRun& run) {
    CCmHardware screen(run.frame, &document);
    run.result = screen.DoModal();
    run.otherHardwareChanged = screen.HeaderChanged != 0;
    run.bandChanged = screen.BandChanged != 0;
    run.productTypeChanged = screen.ProductTypeChanged != 0;
  });
  frame.RegisterScreen(ID_FILE_NEW, [](ScreenRun& run) {
    CCmModel screen(run.frame);
    run.result = screen.DoModal();
    run.bandChanged = screen.BandChanged != 0;
    run.productTypeChanged = screen.ProductTypeChanged != 0;
  });
}
