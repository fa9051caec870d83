#pragma once
#include <string>

#include "model/ImageFieldAccessors.h"

// MDC1200 settings.
KM_IMAGE_FIELD(MdcAniDelay, Area::StatusAlign, 31232)
KM_IMAGE_FIELD(MdcAniLockout, Area::StatusAlign, 31233, 0, 3)
KM_IMAGE_FIELD(MdcAniPress, Area::StatusAlign, 31233, 7, 1)
KM_IMAGE_FIELD(MdcAniRelease, Area::StatusAlign, 31233, 6, 1)
KM_IMAGE_FIELD(MdcWaitTone, Area::StatusAlign, 31233, 5, 1)
KM_IMAGE_FIELD(MdcCourtesyTone, Area::StatusAlign, 31233, 4, 1)
KM_IMAGE_FIELD(MdcAniWithSubAudio, Area::StatusAlign, 31233, 3, 1)

// Pair n (0-10) of PTT ID and message value, four hex digits each.
constexpr int kMdcPairs = 11;
inline constexpr ImageField kMdcPttId{Area::StatusAlign, 31236, 0, 16, 4};
inline constexpr ImageField kMdcMessageValue{Area::StatusAlign, 31238, 0, 16, 4};

// An empty PTT ID reads from 0xFFFF; the message value always has four digits.
void fgetMdcPttId(const std::uint8_t* img, int n, std::string& text);
void fsetMdcPttId(std::uint8_t* img, int n, const std::string& text);
void fgetMdcMessageValue(const std::uint8_t* img, int n, std::string& text);
void fsetMdcMessageValue(std::uint8_t* img, int n, const std::string& text);
