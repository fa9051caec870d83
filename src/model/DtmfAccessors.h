#pragma once
#include "model/ImageFieldAccessors.h"

// ANI setting.
KM_IMAGE_FIELD(AniType, Area::Settings, 670, 5, 1)
KM_IMAGE_FIELD(AniTransmitMethod, Area::Settings, 670, 4, 1)
KM_IMAGE_FIELD(AniDelay, Area::Settings, 670, 2, 2)
KM_IMAGE_FIELD(AniDigitTime, Area::Settings, 670, 0, 2)
inline constexpr ImageField kAniCode{Area::Settings, 770};

// DTMF setting. Bit 7 of the pause byte set means "no pause character";
// bit 6 and bits 2-3 of byte 769 belong to other settings.
KM_IMAGE_FIELD(PauseNone, Area::Settings, 768, 7, 1)
KM_IMAGE_FIELD(PauseTime, Area::Settings, 768, 4, 3)
KM_IMAGE_FIELD(PauseDigit, Area::Settings, 768, 0, 4)
KM_IMAGE_FIELD(TransmitSpeed, Area::Settings, 769, 4, 1)
KM_IMAGE_FIELD(DtmfMonitorMode, Area::Settings, 667, 0, 1)
KM_IMAGE_FIELD(AnswerBack, Area::Settings, 769, 7, 1)
KM_IMAGE_FIELD(CallTimes, Area::Settings, 769, 0, 2)
KM_IMAGE_FIELD(DtmfKeypad, Area::Settings, 769, 5, 1)

// Ten DTMF codes of 8 bytes, each a counted digit string.
inline constexpr ImageField kDtmfCode{Area::Settings, 786, 0, 8, 8};
// Ten paging codes of 2 bytes: first digit and flag (bit 5), then the
// second and third digit; 0xFF 0xFF is empty.
inline constexpr ImageField kPagingCode{Area::Settings, 866, 0, 16, 2};
