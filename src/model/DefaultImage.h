#pragma once
#include <cstdint>
#include <string>

// Radio kinds of the default files and built-in images.
constexpr int kKindMobile = 0;
constexpr int kKindHandheld = 1;
constexpr int kBandCount = 6;
// Band argument value: no band chosen yet.
constexpr int kNoBand = 6;

// Name of the default data file of a radio kind and band 0-5.
const char* DefaultFileName(int kind, int band);
// Looks for the default data file of the kind and band (beside the program,
// else in the user folder). When it is readable: UseDefaultFile := 1,
// ImageFromRadio := 0, CurrentFilePath := its path, true.
bool SelectDefaultFile(int kind, int band);
// Fills image with the built-in image of the band (low four bits of the
// argument; 6 and above: the mobile VHF image) and radio kind.
void BuildDefaultImage(int bandArg, int productType, std::uint8_t* image);
