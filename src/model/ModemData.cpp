/*
 * Copies the modem settings between the model object and an image buffer, each field through its
 * own accessor pair. The two timers share byte 747 at four bits apiece, so each holds 0 to 15, at
 * most 7.5 seconds.
 */
#include "model/ModemData.h"

#include "model/ModemAccessors.h"

void ModemData::LoadFromImage(const std::uint8_t* img) {
  modemFunc0 = static_cast<int>(fgetModemFunc0(img));
  modemFunc1 = static_cast<int>(fgetModemFunc1(img));
  modemFunc2 = static_cast<int>(fgetModemFunc2(img));
  modemMisc = static_cast<int>(fgetModemMisc(img));
  fadeTimer = static_cast<int>(fgetModemFadeTimer(img));
  pttFailTimer = static_cast<int>(fgetModemPttFailTimer(img));
}

void ModemData::StoreToImage(std::uint8_t* img) const {
  fsetModemFunc0(img, static_cast<unsigned>(modemFunc0));
  fsetModemFunc1(img, static_cast<unsigned>(modemFunc1));
  fsetModemFunc2(img, static_cast<unsigned>(modemFunc2));
  fsetModemMisc(img, static_cast<unsigned>(modemMisc));
  fsetModemFadeTimer(img, static_cast<unsigned>(fadeTimer));
  fsetModemPttFailTimer(img, static_cast<unsigned>(pttFailTimer));
}
