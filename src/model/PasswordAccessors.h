#pragma once
#include "model/ImageFieldAccessors.h"

// Power-on password: a disable flag and six key codes. Programming
// password: an enable flag and six DTMF digit codes.
KM_IMAGE_FIELD(PowerOnPasswordDisabled, Area::Settings, 700, 0, 1)
KM_IMAGE_LIST_FIELD(PowerOnPasswordKey, Area::Settings, 701, 0, 8, 1)
KM_IMAGE_FIELD(ProgPasswordEnabled, Area::Settings, 700, 2, 1)
KM_IMAGE_LIST_FIELD(ProgPasswordDigit, Area::Settings, 707, 0, 8, 1)
