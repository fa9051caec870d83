#pragma once
#include <cstdint>

// The alignment reference files delivered beside the program: a whole image
// of the radio kind and band whose channel area holds the 34 test channels
// (low, centre and high test points, the narrow, digital, modulation and
// sub-audio channels, and the two sub-band point sets).

// Fills image with the reference image of a product type (0 mobile, 2 or 3
// handheld), band 0-5 and TX power variant; uses TheRadioSetup's band
// rules while it encodes the channels.
void BuildReferenceImage(int productType, int band, int variant, std::uint8_t* image);
