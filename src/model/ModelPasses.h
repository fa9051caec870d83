#pragma once
#include <cstdint>
#include <vector>

#include "model/StorableChange.h"

class RadioSetup;

// The two passes between the shared model and the current image RadioImage.

// Decodes the set-up record first (it selects the layout), then the type
// code, the option state and the channel table.
void LoadModelFromImage();
// Clears the areas the channel model rewrites, then stores the type code,
// the set-up record and the channel table. The option state is only decoded.
void StoreModelToImage();
// Zeroes the areas the channel model rewrites, in the current layout.
void ClearChannelAreas(std::uint8_t* img);

// The decoding of an image read from a data file: the model passes, the
// option-unit fields normalised as their model loads them, and the values
// the image cannot store made storable. Returns what was changed.
std::vector<StorableChange> LoadModelFromFileImage();
// Band limits (the shared globals) that cannot hold the band of the set-up
// become the band's own; returns what was changed.
std::vector<StorableChange> MendBandLimits(const RadioSetup& setup, const std::uint8_t* img);
// Stores the option-unit fields as their model loads them (the LCD-type-0
// contrast and dimmer).
void NormalizeOptionUnitFields();
