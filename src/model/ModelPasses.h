#pragma once
#include <cstdint>

// The two passes between the shared model and the current image RadioImage.

// Decodes the set-up record first (it selects the layout), then the type
// code, the option state and the channel table.
void LoadModelFromImage();
// Clears the areas the channel model rewrites, then stores the type code,
// the set-up record and the channel table. The option state is only decoded.
void StoreModelToImage();
// Zeroes the areas the channel model rewrites, in the current layout.
void ClearChannelAreas(std::uint8_t* img);
