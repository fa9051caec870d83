#include "common/CommonScreens.h"

#include "Inc/ScreenRun.h"
#include "common/CCmHardware.h"
#include "common/CCmModel.h"
#include "menus/128_mainframe.h"

void RegisterCommonScreens(ScreenRegistrar& frame) {
  ScreenKind hardware;
  hardware.commandId = ID_HARDWARE;
  hardware.name = "Hardware";
  hardware.make = [](ScreenRun& run) -> std::unique_ptr<Window> {
    return std::make_unique<CCmHardware>(run.frame, run.document);
  };
  hardware.finish = [](Window& w, ScreenRun& run) {
    const auto& screen = static_cast<const CCmHardware&>(w);
    run.otherHardwareChanged = screen.HeaderChanged != 0;
    run.bandChanged = screen.BandChanged != 0;
    run.productTypeChanged = screen.ProductTypeChanged != 0;
  };
  frame.RegisterKind(std::move(hardware));

  ScreenKind model;
  model.commandId = ID_FILE_NEW;
  model.name = "Model";
  model.make = [](ScreenRun& run) -> std::unique_ptr<Window> {
    return std::make_unique<CCmModel>(run.frame);
  };
  model.finish = [](Window& w, ScreenRun& run) {
    const auto& screen = static_cast<const CCmModel&>(w);
    run.bandChanged = screen.BandChanged != 0;
    run.productTypeChanged = screen.ProductTypeChanged != 0;
  };
  frame.RegisterKind(std::move(model));
}
