#pragma once
#include "model/ImageFieldAccessors.h"

// Modem unit settings.
KM_IMAGE_FIELD(ModemFunc0, Area::Settings, 744)
KM_IMAGE_FIELD(ModemFunc1, Area::Settings, 745)
KM_IMAGE_FIELD(ModemFunc2, Area::Settings, 746)
KM_IMAGE_FIELD(ModemFadeTimer, Area::Settings, 747, 4, 4)
KM_IMAGE_FIELD(ModemPttFailTimer, Area::Settings, 747, 0, 4)
KM_IMAGE_FIELD(ModemMisc, Area::Settings, 748)
