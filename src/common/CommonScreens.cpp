#include "common/CommonScreens.h"

#include "Inc/ScreenRun.h"
#include "common/CCmHardware.h"
#include "common/CCmModel.h"

namespace {
constexpr int kCmdHardware = 32772;
constexpr int kCmdFileNew = 57600;
}  // namespace

void RegisterCommonScreens(ScreenRegistrar& frame, ModelDocument& document) {
  frame.RegisterScreen(kCmdHardware, [&document](ScreenRun& run) {
    CCmHardware screen(run.frame, &document);
    run.result = screen.DoModal();
    run.otherHardwareChanged = screen.HeaderChanged != 0;
    run.bandChanged = screen.BandChanged != 0;
    run.productTypeChanged = screen.ProductTypeChanged != 0;
  });
  frame.RegisterScreen(kCmdFileNew, [](ScreenRun& run) {
    CCmModel screen(run.frame);
    run.result = screen.DoModal();
    run.bandChanged = screen.BandChanged != 0;
    run.productTypeChanged = screen.ProductTypeChanged != 0;
  });
}
