/*
 * Copies the option-unit settings between the radio image and an OptionUnitData. A table of getter
 * and setter pairs drives the plain one-byte fields in both directions, while the unit code,
 * variant and P25 encryption pass through TheOptionState and the sub-band unit is decoded with the
 * band of TheRadioSetup. Loading therefore needs the set-up record in place first, or it decodes
 * for band 0 and skips the fixed display values.
 */
#include "model/OptionUnitData.h"

#include "model/ModelGlobals.h"
#include "model/OptionAccessors.h"
#include "model/OptionState.h"
#include "model/OptionUnitAccessors.h"
#include "model/RadioSetup.h"
#include "model/SubBandUnit.h"

namespace {

struct UnitField {
  std::uint8_t OptionUnitData::*member;
  FieldGetter get;
  FieldSetter set;
};

// A new plain field needs just a row here to be both loaded and stored. dtmfKeypad uses the same
// accessors as RadioSetup::txPowerMid, so whichever object is stored last decides that bit.
constexpr UnitField kFields[] = {
    {&OptionUnitData::lcdDisplay, fgetLcdDisplay, fsetLcdDisplay},
    {&OptionUnitData::lighting, fgetLighting, fsetLighting},
    {&OptionUnitData::beep, fgetBeep, fsetBeep},
    {&OptionUnitData::sqlLevelOffset, fgetSqlLevelOffset, fsetSqlLevelOffset},
    // The DTMF 16 keypad shares the bit of the mobile TX power class.
    {&OptionUnitData::dtmfKeypad, fgetModelVariant, fsetModelVariant},
    {&OptionUnitData::dtmfOption, fgetDtmfOption, fsetDtmfOption},
    {&OptionUnitData::lcdContrast, fgetLcdContrast, fsetLcdContrast},
    {&OptionUnitData::dimmerLevel, fgetDimmerLevel, fsetDimmerLevel},
    {&OptionUnitData::keyLock, fgetPowerOnKeyLock, fsetPowerOnKeyLock},
    {&OptionUnitData::passThroughFlag, fgetPassThroughFlag, fsetPassThroughFlag},
    {&OptionUnitData::recMode, fgetRecMode, fsetRecMode},
    {&OptionUnitData::playMode, fgetPlayMode, fsetPlayMode},
    {&OptionUnitData::powerOnRec, fgetPowerOnRec, fsetPowerOnRec},
    {&OptionUnitData::keypadMic, fgetKeypadMic, fsetKeypadMic},
    {&OptionUnitData::audioPitch, fgetAudioPitch, fsetAudioPitch},
};
}  // namespace

OptionUnitData::OptionUnitData() = default;

void OptionUnitData::LoadFromImage(const std::uint8_t* img) {
  if (TheOptionState) {
    unsigned unit = fgetUnitCode(img);
    TheOptionState->unitCode = static_cast<std::uint8_t>(unit);
    TheOptionState->unitVariant =
        UnitHasVariant(unit) ? static_cast<std::uint8_t>(fgetUnitVariant(img)) : 0;
    TheOptionState->p25Encryption = static_cast<std::uint8_t>(fgetP25Encryption(img));
  }
  for (const auto& f : kFields) this->*f.member = static_cast<std::uint8_t>(f.get(img));

  // A kind 0-2 on the type-2 handheld, fitted or not elsewhere.
  int band = TheRadioSetup ? TheRadioSetup->band : 0;
  subBandUnit = static_cast<std::uint8_t>(SubBandUnitKindOfBand(img, band));
  // Runs after the table loop so that these fixed values replace what the image held; the next
  // store then writes them to the image.
  if (TheRadioSetup && TheRadioSetup->lcdType == 0) {
    lcdDisplay = 0;
    lcdContrast = 8;
    dimmerLevel = 3;
  }
  previousUnitCode = 0;
  unitChanged = 0;
}

// Without TheOptionState the unit fields of the image stay as they are and unit remains 0, which
// also resets encryptionType.
void OptionUnitData::StoreToImage(std::uint8_t* img) const {
  unsigned unit = 0;
  if (TheOptionState) {
    unit = TheOptionState->unitCode;
    fsetUnitCode(img, unit);
    fsetUnitVariant(img, UnitHasVariant(unit) ? TheOptionState->unitVariant : 0);
    fsetP25Encryption(img, TheOptionState->p25Encryption);
  }
  for (const auto& f : kFields) f.set(img, this->*f.member);
  fsetSubBandUnitKind(img, subBandUnit);
  if (unit != 1) encryptionType = 0;
}
