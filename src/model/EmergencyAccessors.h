#pragma once
#include "model/ImageFieldAccessors.h"

// Emergency behaviour. The channel choice k is stored as (sel, current) =
// (k, 0) for 0 and 1 and (0, 1) for 2.
KM_IMAGE_FIELD(EmgChannelSel, Area::Settings, 664, 7, 1)
KM_IMAGE_FIELD(EmgCurrent, Area::Settings, 663, 2, 1)
KM_IMAGE_FIELD(EmgAudioMute, Area::Settings, 664, 6, 1)
KM_IMAGE_FIELD(EmgLcd, Area::Settings, 664, 5, 1)
KM_IMAGE_FIELD(EmgLed, Area::Settings, 664, 4, 1)
KM_IMAGE_FIELD(EmgTime, Area::Settings, 664, 0, 4)
KM_IMAGE_FIELD(EmgRxTime, Area::Settings, 665, 4, 4)
KM_IMAGE_FIELD(EmgTxTime, Area::Settings, 665, 0, 4)
KM_IMAGE_FIELD(EmgKeyHoldTime, Area::Settings, 667, 6, 2)
KM_IMAGE_FIELD(EmgMic, Area::Settings, 663, 0, 1)
KM_IMAGE_FIELD(EmgKeyInhibit, Area::Settings, 666, 7, 1)
KM_IMAGE_FIELD(EmgDsp, Area::Settings, 666, 6, 1)
KM_IMAGE_FIELD(EmgRxFlash, Area::Settings, 666, 5, 1)
// Handheld only.
KM_IMAGE_FIELD(EmgGroupIndex, Area::Settings, 754)
KM_IMAGE_FIELD(EmgChannelIndex, Area::Settings, 755)
KM_IMAGE_FIELD(LoneWorkerTimer, Area::Settings, 700, 4, 4)
KM_IMAGE_FIELD(EmgSilent, Area::Settings, 756, 7, 1)
KM_IMAGE_FIELD(EmgLedBlinkOn, Area::Settings, 756, 6, 1)
KM_IMAGE_FIELD(EmgLedBlinkKind, Area::Settings, 756, 4, 2)
KM_IMAGE_FIELD(EmgLedColorBlue, Area::Settings, 756, 3, 1)
KM_IMAGE_FIELD(EmgLedColorGreen, Area::Settings, 756, 2, 1)
KM_IMAGE_FIELD(EmgLedColorRed, Area::Settings, 756, 1, 1)
KM_IMAGE_FIELD(EmgLedBright, Area::Settings, 756, 0, 1)

// The emergency DTMF code: a counted digit string of up to 15 digits in 8 bytes.
inline constexpr ImageField kEmgDtmfCode{Area::Settings, 778};

// LED blink mode: 0 off (bit 6 clear), else 1 + bits 4-5.
inline unsigned fgetEmgLedBlinkMode(const std::uint8_t* img) {
  return fgetEmgLedBlinkOn(img) ? 1 + fgetEmgLedBlinkKind(img) : 0;
}
inline void fsetEmgLedBlinkMode(std::uint8_t* img, unsigned m) {
  fsetEmgLedBlinkOn(img, m != 0);
  fsetEmgLedBlinkKind(img, m != 0 ? m - 1 : 0);
}
