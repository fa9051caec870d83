#pragma once
// What the common screens' enabling rules read of the radio: the product
// type (0 mobile, 2 and 3 handheld; anything else counts as mobile) and
// whether a display is fitted.
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"

inline bool IsMobileRadio() { return GetProductType() == 0; }
inline bool HasDisplay() { return TheRadioSetup && TheRadioSetup->lcdType != 0; }
