#pragma once
#include <cstdint>
#include <string>

#include "model/ImageFieldAccessors.h"

// Image places of the hardware set-up (mobile offsets).
namespace SetupField {
inline constexpr ImageField HandheldLcdType{Area::Eeprom, 39, 0, 2};
inline constexpr ImageField ModelVariant{Area::Eeprom, 39, 2, 1};
inline constexpr ImageField ProductType{Area::Eeprom, 39, 3, 2};
inline constexpr ImageField FreqBand{Area::Eeprom, 39, 5, 3};
inline constexpr ImageField MobileLcdType{Area::Eeprom, 40, 3, 1};
inline constexpr ImageField ModemVersion{Area::Eeprom, 248, 0, 16};
inline constexpr ImageField FirmwareCode{Area::Eeprom, 502, 0, 16};
inline constexpr ImageField SquelchDelay{Area::Settings, 512, 0, 5};
inline constexpr ImageField ChannelSpacing{Area::Settings, 512, 6, 2};
// The side bit and its three copies, every other byte.
inline constexpr ImageField LocalOffsetSide{Area::Settings, 581, 7, 1, 2};
inline constexpr ImageField SubLocalOffsetSide{Area::Settings, 589, 7, 1, 2};
inline constexpr ImageField DcsTxInverted{Area::Settings, 597, 0, 1};
inline constexpr ImageField DcsRxInverted{Area::Settings, 597, 1, 1};
inline constexpr ImageField SubDcsRxPolarity{Area::Settings, 597, 2, 1};
inline constexpr ImageField SquelchRelease{Area::Settings, 598, 0, 6};
inline constexpr ImageField NoiseHysteresis{Area::Settings, 599, 0, 4};
inline constexpr ImageField NoiseAttack{Area::Settings, 599, 4, 4};
inline constexpr ImageField ScanPllB{Area::Settings, 624};
inline constexpr ImageField SubSqlOffset{Area::Settings, 631};
inline constexpr ImageField SubSqlDelay{Area::Settings, 632};
}  // namespace SetupField

KM_FIELD_ACCESSORS(ProductType, SetupField::ProductType)
// Stored bands 4-7 read as 0.
KM_BOUNDED_FIELD_ACCESSORS(FreqBand, SetupField::FreqBand, 3)
KM_FIELD_ACCESSORS(ChannelSpacing, SetupField::ChannelSpacing)
// The TX power bit (1 = "Middle").
KM_FIELD_ACCESSORS(ModelVariant, SetupField::ModelVariant)
KM_FIELD_ACCESSORS(HandheldLcdType, SetupField::HandheldLcdType)
KM_FIELD_ACCESSORS(MobileLcdType, SetupField::MobileLcdType)

// First IF in MHz, read from the main 5 kHz register; the setter writes all
// eight register pairs and keeps the side bits that share their bytes.
double fgetLocalOffsetFreq(const std::uint8_t* img);
void fsetLocalOffsetFreq(std::uint8_t* img, double mhz);
// The first IF the image holds after fsetLocalOffsetFreq(mhz).
double LocalOffsetFreqAsStored(double mhz);
// Reference crystal in MHz, read from the first 40 kHz register; the setter
// writes all eight oscillator register pairs.
double fgetMasterOscFreq(const std::uint8_t* img);
void fsetMasterOscFreq(std::uint8_t* img, double mhz);

// Local-offset sides (0 lower, 1 upper); the setters write the copies too.
unsigned fgetLocalOffsetSide(const std::uint8_t* img);
void fsetLocalOffsetSide(std::uint8_t* img, unsigned value);
unsigned fgetSubLocalOffsetSide(const std::uint8_t* img);
void fsetSubLocalOffsetSide(std::uint8_t* img, unsigned value);

KM_FIELD_ACCESSORS(FirmwareCode, SetupField::FirmwareCode)

// Modem unit version as "12.34"; empty when no modem unit (both bytes 0).
std::string fgetModemVersion(const std::uint8_t* img);
