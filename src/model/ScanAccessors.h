#pragma once
#include "model/ImageFieldAccessors.h"

// Scan parameters and the home channel. The home group and channel are
// stored 0-based; bits 5-7 of the home group byte belong to no field here.
KM_IMAGE_FIELD(HomeGroupIndex, Area::Eeprom, 156, 0, 5)
KM_IMAGE_FIELD(HomeChannelIndex, Area::Eeprom, 157)
KM_IMAGE_FIELD(ResumeTimeRx, Area::Settings, 640, 0, 4)
KM_IMAGE_FIELD(ResumeTimeTx, Area::Settings, 640, 4, 4)
KM_IMAGE_FIELD(ScanDisplay, Area::Settings, 641, 7, 1)
KM_IMAGE_FIELD(HomeChannelScan, Area::Settings, 661, 1, 1)
KM_IMAGE_FIELD(TalkBack, Area::Settings, 661, 0, 1)
KM_IMAGE_FIELD(RevertChannel, Area::Settings, 668, 0, 2)
KM_IMAGE_FIELD(ManualScanSelect, Area::Settings, 667, 3, 1)
KM_IMAGE_FIELD(ScanBeep, Area::Settings, 667, 2, 1)
KM_IMAGE_FIELD(PriBeep, Area::Settings, 667, 1, 1)
KM_IMAGE_FIELD(ScanList, Area::Eeprom, 57, 5, 1)

// Stored values above 10 read as 0.
inline constexpr ImageField kPriCheckInterval{Area::Settings, 641, 0, 4};
KM_BOUNDED_FIELD_ACCESSORS(PriCheckInterval, kPriCheckInterval, 10)
