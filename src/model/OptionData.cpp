/*
 * Moves the general options between their members and the radio image by walking one table,
 * kFields. A row ties a member to its getter, setter and default, and the default, load and store
 * methods are loops over the rows; a member without a row would be skipped by all of them. The
 * power-on text has no row and is handled by hand in each method. Loads and stores ask for the
 * handheld flag once per pass, and it must suit the image passed in.
 */
#include "model/OptionData.h"

#include "model/OptionAccessors.h"
#include "model/P25Accessors.h"
#include "model/RadioImage.h"

namespace {

struct NumberField {
  std::uint8_t OptionData::*member;
  FieldGetter get;
  FieldSetter set;
  // Rows with this set are passed over on a mobile layout, so the member keeps its value and the
  // image its byte.
  bool handheldOnly;
  // Marks the rows that StorePowerSaving writes; StoreToImage does not look at it.
  bool powerSaving;
  // The value as the member holds it, not as stored: micGain 3 is stored as 80 and txPowerLimit 1
  // as 0.
  std::uint8_t byDefault;
};

// In storing order: systemSave goes before micPtt, so the Miscellaneous
// screen's value of their shared bit is the one that stays.
constexpr NumberField kFields[] = {
    {&OptionData::txTimer, fgetTxTimer, fsetTxTimer, false, true, 3},
    {&OptionData::penaltyTimer, fgetPenaltyTimer, fsetPenaltyTimer, false, true, 0},
    {&OptionData::releaseTimer, fgetReleaseTimer, fsetReleaseTimer, false, true, 0},
    {&OptionData::autoPowerOff, fgetAutoPowerOff, fsetAutoPowerOff, false, true, 0},
    {&OptionData::rxSaveRatio, fgetRxSaveRatio, fsetRxSaveRatio, false, true, 3},
    {&OptionData::beepLevel, fgetBeepLevel, fsetBeepLevel, false, true, 9},
    {&OptionData::micGain, fgetMicGain, fsetMicGain, false, true, 3},
    {&OptionData::lampMode, fgetLampMode, fsetLampMode, false, true, 0},
    {&OptionData::rxLamp, fgetRxLamp, fsetRxLamp, false, true, 0},
    {&OptionData::afVrMin, fgetAfVrMin, fsetAfVrMin, false, true, 0},
    {&OptionData::systemSave, fgetSystemSave, fsetSystemSave, false, true, 0},
    {&OptionData::extMicGain, fgetExtMicGain, fsetExtMicGain, true, true, 3},
    {&OptionData::txPowerLimit, fgetTxPowerLimit, fsetTxPowerLimit, false, true, 1},
    {&OptionData::dcsComplement, fgetDcsComplement, fsetDcsComplement, false, false, 0},
    {&OptionData::powerOnCondition, fgetPowerOnCondition, fsetPowerOnCondition, false, false, 0},
    {&OptionData::pttDelay, fgetPttDelay, fsetPttDelay, false, false, 0},
    {&OptionData::bell, fgetBell, fsetBell, false, false, 0},
    {&OptionData::monitorMode, fgetMonitorMode, fsetMonitorMode, false, false, 1},
    {&OptionData::noiseCancelMic, fgetNoiseCancelMic, fsetNoiseCancelMic, false, false, 0},
    {&OptionData::tailElimOn, fgetTailElimOn, fsetTailElimOn, false, false, 0},
    {&OptionData::tailElim180, fgetTailElim180, fsetTailElim180, false, false, 1},
    {&OptionData::cloning, fgetCloning, fsetCloning, false, false, 0},
    {&OptionData::lchkMode, fgetLchkMode, fsetLchkMode, false, false, 0},
    {&OptionData::lchkBeep, fgetLchkBeep, fsetLchkBeep, false, false, 1},
    {&OptionData::lchkTxTime, fgetLchkTxTime, fsetLchkTxTime, false, false, 0},
    {&OptionData::externalPtt, fgetExternalPtt, fsetExternalPtt, false, false, 0},
    {&OptionData::offHookScan, fgetOffHookScan, fsetOffHookScan, false, false, 0},
    {&OptionData::offHookSignalling, fgetOffHookSignalling, fsetOffHookSignalling, false, false, 0},
    {&OptionData::offHookCall4, fgetOffHookCall4, fsetOffHookCall4, false, false, 1},
    {&OptionData::onHookCall5, fgetOnHookCall5, fsetOnHookCall5, false, false, 1},
    {&OptionData::hornAlertTime, fgetHornAlertTime, fsetHornAlertTime, false, false, 1},
    {&OptionData::powerOnKeyLock, fgetPowerOnKeyLock, fsetPowerOnKeyLock, false, false, 0},
    {&OptionData::micPtt, fgetMicPtt, fsetMicPtt, false, false, 0},
    {&OptionData::rssiBeepMid, fgetRssiBeepMid, fsetRssiBeepMid, false, false, 0},
    {&OptionData::rssiBeepLow, fgetRssiBeepLow, fsetRssiBeepLow, false, false, 0},
    {&OptionData::userLedOn, fgetUserLedOn, fsetUserLedOn, true, false, 1},
    {&OptionData::userLedOff, fgetUserLedOff, fsetUserLedOff, true, false, 20},
};

bool Applies(const NumberField& f, bool handheld) { return handheld || !f.handheldOnly; }
}  // namespace

// Replaces the initial values given in the class: txTimer starts at 3, not 0.
OptionData::OptionData() { SetDefaults(); }

void OptionData::SetDefaults() {
  powerOnTag = "SELFTEST    ";
  // Handheld-only members get their defaults on a mobile layout too, as the layout is not asked
  // for here.
  for (const auto& f : kFields) this->*f.member = f.byDefault;
}

void OptionData::LoadFromImage(const std::uint8_t* img) {
  bool handheld = IsHandheldLayout();
  powerOnTag = fgetPowerOnTag(img);
  // systemSave and micPtt come out equal here, both being read from the same bit.
  for (const auto& f : kFields)
    if (Applies(f, handheld)) this->*f.member = static_cast<std::uint8_t>(f.get(img));
}

void OptionData::StoreToImage(std::uint8_t* img) const {
  bool handheld = IsHandheldLayout();
  fsetPowerOnTag(img, powerOnTag);
  // With systemSave 1 and micPtt 0 the shared bit ends as 0, since micPtt has the later row.
  for (const auto& f : kFields)
    if (Applies(f, handheld)) f.set(img, this->*f.member);
}

void OptionData::StorePowerSaving(std::uint8_t* img) const {
  bool handheld = IsHandheldLayout();
  fsetPowerOnTag(img, powerOnTag);
  // micPtt is not among these rows, so here the shared bit keeps the value of systemSave.
  for (const auto& f : kFields)
    if (f.powerSaving && Applies(f, handheld)) f.set(img, this->*f.member);
}
