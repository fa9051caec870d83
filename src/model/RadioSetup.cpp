#include "model/RadioSetup.h"

RadioSetup::RadioSetup() = default;
