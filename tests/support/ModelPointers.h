#pragma once
// The globals through which the program reaches the current image and its
// shared model, set as one: a test points them at its own objects (and
// keeps a GlobalsGuard to get back what it found).
#include <cstdint>

#include "model/ChannelTable.h"
#include "model/ModelGlobals.h"
#include "model/OptionState.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "model/RadioTypeCode.h"

struct ModelPointers {
  std::uint8_t* image = nullptr;
  RadioSetup* setup = nullptr;
  ChannelTable* table = nullptr;
  OptionState* options = nullptr;
  RadioTypeCode* typeCode = nullptr;

  // Unset members clear their global.
  void Install() const {
    RadioImage = image;
    TheRadioSetup = setup;
    TheChannelTable = table;
    TheOptionState = options;
    TheRadioTypeCode = typeCode;
  }
};
