/*
 * Tells the main frame how to build the common screens and what to carry back from them.
 * RegisterCommonScreens hands over one ScreenKind per command: its make function creates a new
 * window, and finish, where one is set, copies results from that window into the ScreenRun. No
 * window is created during registration. The makers look at the radio and the image when they run,
 * so a screen follows whatever is current at that moment.
 */
#include "common/CommonScreens.h"

#include "Inc/CPtSheetS.h"
#include "Inc/ScreenRun.h"
#include "common/CCmDirectCh.h"
#include "common/CCmDsubPage1.h"
#include "common/CCmDsubPage2.h"
#include "common/CCmEmergency.h"
#include "common/CCmFieldProgram.h"
#include "common/CCmFrontPanel.h"
#include "common/CCmHardware.h"
#include "common/CCmKeyFunction1.h"
#include "common/CCmKeyFunction3.h"
#include "common/CCmKeyFunction4.h"
#include "common/CCmMarketing.h"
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
#include "menus/128_mainframe.h"
#include "model/ModelGlobals.h"
#include "model/OptionUnitAccessors.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"

namespace {
// The command handler names the variant; else it follows the radio.
int KeyFunctionVariant(const ScreenRun& run) {
  // Variant 0 means that none was named.
  if (run.variant) return run.variant;
  // TheRadioSetup is read without a null test, so it must be set by now. A handheld gives 1 and a
  // mobile with a nonzero lcdType gives 2, whatever microphone it has.
  if (TheRadioSetup->productType != 0) return 1;
  if (TheRadioSetup->lcdType != 0) return 2;
  // This last choice comes from the image and not from TheRadioSetup.
  return fgetKeypadMic(RadioImage) ? 4 : 3;
}
}  // namespace

void RegisterCommonScreens(ScreenRegistrar& frame) {
  // The kinds written out by hand are the ones whose functions use the run: they take data from it
  // or report back through it.
  ScreenKind hardware;
  hardware.commandId = ID_HARDWARE;
  hardware.name = "Hardware";
  hardware.make = [](ScreenRun& run) -> std::unique_ptr<Window> {
    return std::make_unique<CCmHardware>(run.frame, run.document);
  };
  // The cast is unchecked, so finish relies on getting the window that make of the same kind
  // created. The flags live in the screen and must be copied while it still exists.
  hardware.finish = [](Window& w, ScreenRun& run) {
    const auto& screen = static_cast<const CCmHardware&>(w);
    run.otherHardwareChanged = screen.HeaderChanged != 0;
    run.bandChanged = screen.BandChanged != 0;
    run.productTypeChanged = screen.ProductTypeChanged != 0;
  };
  // The kind is moved into the frame, so its fields have to be filled before this call.
  frame.RegisterKind(std::move(hardware));

  ScreenKind model;
  model.commandId = ID_FILE_NEW;
  model.name = "Model";
  model.make = [](ScreenRun& run) -> std::unique_ptr<Window> {
    return std::make_unique<CCmModel>(run.frame);
  };
  // otherHardwareChanged is not touched here and keeps the value it had in the run.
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
  // The maker creates the sheet and both pages anew on each call. The pages are handed over as
  // unique_ptr, so the sheet owns them.
  frame.RegisterKind(SheetKind(ID_PASSWORD, "Password", [] {
    auto sheet = std::make_unique<CPtSheetS>("Password");
    sheet->AddOwnedPage(std::make_unique<CCmPassPage1>());
    sheet->AddOwnedPage(std::make_unique<CCmPassPage2>());
    return sheet;
  }));
  frame.RegisterKind(KindOf<CCmSqcLed>(ID_SQC, "SqcLed"));
  frame.RegisterKind(KindOf<CCmModem>(ID_MODEM, "Modem"));
  frame.RegisterKind(KindOf<CCmOtar>(ID_OTAR, "Otar"));
  frame.RegisterKind(KindOf<CCmFrontPanel>(ID_FRONT_PANEL, "FrontPanel"));
  ScreenKind keys;
  keys.commandId = ID_KEY_FUNCTION;
  keys.name = "KeyFunction";
  // The variant is worked out when the screen is made, not at registration, so a change of radio
  // in between is respected. The default branch takes 4 and also any named variant outside 1 to 3.
  keys.make = [](ScreenRun& run) -> std::unique_ptr<Window> {
    switch (KeyFunctionVariant(run)) {
      case 1:
        return std::make_unique<CCmKeyFunction1>();
      case 2:
        return std::make_unique<CCmKeyFunction2>();
      case 3:
        return std::make_unique<CCmKeyFunction3>();
      default:
        return std::make_unique<CCmKeyFunction4>();
    }
  };
  frame.RegisterKind(std::move(keys));
  frame.RegisterKind(KindOf<CCmEmergency>(ID_EMERGENCY, "Emergency"));
  frame.RegisterKind(KindOf<CCmMarketing>(ID_MARKETING, "Marketing"));
  frame.RegisterKind(SheetKind(ID_DSUB, "Dsub", [] {
    auto sheet = std::make_unique<CPtSheetS>("DSUB-15");
    // Both pages hold the same models object, so an edit on one is visible to the other. It is
    // created inside the maker, which gives each new sheet its own, and it is freed with its last
    // holder.
    auto models = std::make_shared<DsubModels>();
    sheet->AddOwnedPage(std::make_unique<CCmDsubPage1>(models));
    sheet->AddOwnedPage(std::make_unique<CCmDsubPage2>(models));
    return sheet;
  }));
  frame.RegisterKind(KindOf<CCmDirectCh>(ID_DIRECT_CH, "DirectCh"));
  ScreenKind fieldProgram;
  fieldProgram.commandId = ID_FIELD_PROGRAM;
  fieldProgram.name = "FieldProgram";
  fieldProgram.make = [](ScreenRun& run) -> std::unique_ptr<Window> {
    // An image named by the run takes precedence. Without one RadioImage is used, read when the
    // screen is made.
    return std::make_unique<CCmFieldProgram>(run.image ? run.image : RadioImage);
  };
  frame.RegisterKind(std::move(fieldProgram));
}
