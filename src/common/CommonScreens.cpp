#include "common/CommonScreens.h"

#include "Inc/CPtSheetS.h"
#include "Inc/ScreenRun.h"
#include "common/CCmHardware.h"
#include "common/CCmMisc.h"
#include "common/CCmModel.h"
#include "common/CCmModem.h"
#include "common/CCmOption.h"
#include "common/CCmOtar.h"
#include "common/CCmPassPage1.h"
#include "common/CCmPassPage2.h"
#include "common/CCmPowerSave.h"
#include "common/CCmScan.h"
#include "common/CCmSqcLed.h"
#include "common/CommonScreens1.h"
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

  frame.RegisterKind(KindOf<CCmOption>(ID_OPTION, "Option"));
  frame.RegisterKind(KindOf<CCmMisc>(ID_MISC, "Miscellaneous"));
  frame.RegisterKind(KindOf<CCmScan>(ID_SCANNING, "Scan"));
  frame.RegisterKind(KindOf<CCmPowerSave>(ID_POWER_SAVE, "PowerSaving"));
  frame.RegisterKind(SheetKind(ID_PASSWORD, "Password", [] {
    auto sheet = std::make_unique<CPtSheetS>("Password");
    sheet->AddOwnedPage(std::make_unique<CCmPassPage1>());
    sheet->AddOwnedPage(std::make_unique<CCmPassPage2>());
    return sheet;
  }));
  frame.RegisterKind(KindOf<CCmSqcLed>(ID_SQC, "SqcLed"));
  frame.RegisterKind(KindOf<CCmModem>(ID_MODEM, "Modem"));
  frame.RegisterKind(KindOf<CCmOtar>(ID_OTAR, "Otar"));

  RegisterCommonScreens1(frame);
}
