#pragma once

// Adapts the current model and image (RadioImage, TheChannelTable) when the
// radio kind changes; the set-up record already holds the new product type.

// Mobile to handheld (product type 2 or 3).
void AdaptSettingsToHandheld();
// Handheld to mobile (product type 0).
void AdaptSettingsToMobile();
