#pragma once
#include "model/ImageFieldAccessors.h"

// Status quick check and the position LED channel (group index and the
// channel's index within the group).
KM_IMAGE_FIELD(SqcEnable, Area::Settings, 643, 4, 1)
KM_IMAGE_FIELD(SqcAfUpper, Area::Settings, 713)
KM_IMAGE_FIELD(SqcAfLower, Area::Settings, 714)
KM_IMAGE_FIELD(SqcLedGroup, Area::Settings, 715)
KM_IMAGE_FIELD(SqcLedChannel, Area::Settings, 716)

// The four direct channels: group index and index within the group.
KM_IMAGE_LIST_FIELD(DirectChGroup, Area::Settings, 733, 0, 8, 2)
KM_IMAGE_LIST_FIELD(DirectChChannel, Area::Settings, 734, 0, 8, 2)
