#pragma once
// The narrow-band rule: wide channels (W5, W4) that may transmit in
// 150-174 MHz or 421-470 MHz must become narrow from 2013 on; from 2011 the
// user is warned before a download or a save. Only the image passed is read.
#include <cstdint>
#include <string>

bool CheckNarrowbandRule(int year, const std::uint8_t* image);
void NarrowRuleChannels(std::uint8_t* image);
std::string GetNarrowbandMessage(int year, bool forSave);
bool IsNarrowbandCaught(int channel, const std::uint8_t* image);
bool HasRuleBandFrequency(int channel, const std::uint8_t* image);
double ChannelFrequencyMHz(int channel, const std::uint8_t* image, bool receive);
void SetChannelNarrow(int channel, std::uint8_t* image);

// The local calendar year of the computer's clock.
int CurrentLocalYear();
// The rule before a save of RadioImage (outside developer mode): asks over
// the main window; Yes narrows the channels and re-encodes the model; false
// when the save must not go on.
bool NarrowbandRuleAllowsSave(int year);
