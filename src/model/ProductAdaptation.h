#pragma once

// Adapts the current model and image (RadioImage, TheChannelTable) when the
// radio kind changes; the set-up record already holds the new product type.

// Mobile to handheld (product type 2 or 3).
void AdaptSettingsToHandheld();
// Handheld to mobile (product type 0).
void AdaptSettingsToMobile();
// Handheld type 2 to type 3: the features type 3 lacks are switched off.
void AdaptSettingsToProductType3();
