#pragma once
#include <cstdint>

// The sub-band receiver unit of the option-unit settings.

// 1 when a sub-band receiver unit is fitted (settings byte 668 bit 2).
unsigned fgetSubBandUnit(const std::uint8_t* img);
void fsetSubBandUnit(std::uint8_t* img, unsigned value);

// The unit kind: on product type 2 a kind 0-2 spread over byte 668 bit 2 and
// byte 763 bits 6-7; on other radios bit 2 alone. As stored, not clamped.
unsigned fgetSubBandUnitKind(const std::uint8_t* img);
void fsetSubBandUnitKind(std::uint8_t* img, unsigned kind);

// The kind as the option-unit record reads it for a radio of the given band:
// kind 2 exists on band 0 only and reads as 1 elsewhere. 0 without an image.
unsigned SubBandUnitKindOfBand(const std::uint8_t* img, int band);
