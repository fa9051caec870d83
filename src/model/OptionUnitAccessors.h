#pragma once
#include <cstdint>

#include "model/ImageFieldAccessors.h"
#include "model/SetupAccessors.h"

// Option-unit fields: the shared option state in header bytes 40 and 49 and
// the fields of OptionUnitData.
namespace option_unit_field {
constexpr ImageField kUnitCode{Area::Eeprom, 40, 0, 3};
constexpr ImageField kUnitVariant{Area::Eeprom, 40, 5, 3};
constexpr ImageField kP25Encryption{Area::Eeprom, 49, 2, 2};
constexpr ImageField kKeypadMic{Area::Eeprom, 41, 0, 1};
constexpr ImageField kSqlLevelOffset{Area::Eeprom, 54, 0, 4};
constexpr ImageField kLcdContrast{Area::Eeprom, 55, 4, 4};
constexpr ImageField kDimmerLevel{Area::Eeprom, 57, 0, 2};
constexpr ImageField kLcdDisplay{Area::Eeprom, 57, 2, 1};
constexpr ImageField kBeep{Area::Eeprom, 57, 3, 1};
constexpr ImageField kLighting{Area::Eeprom, 57, 4, 1};
constexpr ImageField kAudioPitch{Area::Eeprom, 58, 0, 2};
constexpr ImageField kPassThroughFlag{Area::Eeprom, 58, 5, 1};
constexpr ImageField kPlayMode{Area::Eeprom, 58, 6, 1};
constexpr ImageField kRecMode{Area::Eeprom, 58, 7, 1};
constexpr ImageField kPowerOnRec{Area::Settings, 667, 4, 1};
constexpr ImageField kDtmfOption{Area::Settings, 769, 2, 2};
}  // namespace option_unit_field

// Option-unit code; the unused code 7 reads as 0 (none).
KM_BOUNDED_FIELD_ACCESSORS(UnitCode, option_unit_field::kUnitCode, 6)
// Only the units 4 and 6 come in variants; any other unit stores variant 0.
inline bool UnitHasVariant(unsigned unitCode) { return unitCode == 4 || unitCode == 6; }
KM_FIELD_ACCESSORS(UnitVariant, option_unit_field::kUnitVariant)
KM_FIELD_ACCESSORS(P25Encryption, option_unit_field::kP25Encryption)
// 1 when the mobile keypad microphone is disabled.
KM_FIELD_ACCESSORS(KeypadMic, option_unit_field::kKeypadMic)
// Squelch threshold offset 0-12; larger stored values read as 0.
KM_BOUNDED_FIELD_ACCESSORS(SqlLevelOffset, option_unit_field::kSqlLevelOffset, 12)
KM_FIELD_ACCESSORS(LcdContrast, option_unit_field::kLcdContrast)
KM_FIELD_ACCESSORS(DimmerLevel, option_unit_field::kDimmerLevel)
KM_FIELD_ACCESSORS(LcdDisplay, option_unit_field::kLcdDisplay)
KM_FIELD_ACCESSORS(Beep, option_unit_field::kBeep)
KM_FIELD_ACCESSORS(Lighting, option_unit_field::kLighting)
KM_FIELD_ACCESSORS(AudioPitch, option_unit_field::kAudioPitch)
KM_FIELD_ACCESSORS(PassThroughFlag, option_unit_field::kPassThroughFlag)
KM_FIELD_ACCESSORS(PlayMode, option_unit_field::kPlayMode)
KM_FIELD_ACCESSORS(RecMode, option_unit_field::kRecMode)
KM_FIELD_ACCESSORS(PowerOnRec, option_unit_field::kPowerOnRec)
KM_FIELD_ACCESSORS(DtmfOption, option_unit_field::kDtmfOption)
