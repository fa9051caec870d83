/*
 * Converts one system's settings between its members and its packed record, and carries out clicks
 * on the system grid. The repeater, call and ID tones are numbers of encode entries, checked on
 * both load and store against the scratch encode list. The scratch lists also decide whether some
 * cells may change; where a list is not set, its check is passed over. Several record values have
 * no counterpart in the members and are brought into range while loading.
 */
#include "model/ToneSystem.h"

#include "model/ModelGlobals.h"
#include "model/SignalPickers.h"
#include "model/ToneAccessors.h"
#include "model/ToneDecodes.h"
#include "model/ToneEncodes.h"
#include "model/ToneGlobals.h"
#include "model/ToneSystems.h"

namespace {
constexpr RecField kStatusMode{0, 5, 2};
constexpr RecField kAniTransmit{1, 2, 2};
constexpr RecField kFlow{1, 4, 2};
constexpr RecField kChannelSwitch{1, 6, 2};
constexpr RecField kRepeaterTable{2, 0, 4};
constexpr RecField kRepeaterTone{3, 0, 5};
constexpr RecField kCallTable{4, 0, 4};
constexpr RecField kIdTable{6, 0, 4};

const RecBinding<ToneSystem> kPlainFields[] = {
    {&ToneSystem::monitorSwitch, {0, 0, 2}}, {&ToneSystem::statusDigit, {0, 2, 1}},
    {&ToneSystem::pttSwitch, {0, 3, 1}},     {&ToneSystem::repeaterOff, {0, 4, 1}},
    {&ToneSystem::autoReset, {0, 7, 1}},     {&ToneSystem::compare, {1, 0, 1}},
    {&ToneSystem::duty, {1, 1, 1}},          {&ToneSystem::callTone, {5, 0, 5}},
    {&ToneSystem::callBack, {5, 7, 1}},      {&ToneSystem::idTone, {7, 0, 5}},
};
// First of two bytes holding the 16 decode flags.
constexpr int kDecodeOffByte = 8;
constexpr int kTwoToneTable = 12;
constexpr int kAniNone = 3;

// The 4-bit field can hold up to 15, but the 5-tone formats end at table 11; anything above
// becomes table 0.
int Table(unsigned v) { return v > 11 ? 0 : int(v); }
int Toggle(int v) { return v ? 0 : 1; }

// An encode reference to an entry without a code becomes entry 0.
void CheckEncodeRef(int& ref) {
  // Without a scratch list every reference is left alone. The range test protects the lookup, so a
  // number outside the list is also left as it is.
  if (ScratchToneEncodes && ref >= 0 && ref < ToneEncodes::kCount &&
      IsEmptyCode(ScratchToneEncodes->entries[ref].code))
    ref = 0;
}
}  // namespace

ToneSystem::ToneSystem() { SetDefaults(false); }

void ToneSystem::SetDefaults(bool twoTone) {
  monitorSwitch = 3;
  channelSwitch = 0;
  pttSwitch = 1;
  repeaterOff = 1;
  repeaterTable = repeaterTone = callTone = 0;
  callBack = 1;
  idTable = idTone = 0;
  flow = 0;
  aniTransmit = kAniNone;
  autoReset = compare = duty = 1;
  for (int& d : decodeOff) d = 1;
  statusMode = 0;
  statusDigit = 1;
  callTable = twoTone ? 0 : kTwoToneTable;
}

void ToneSystem::DropUnusedEncodeReferences() {
  CheckEncodeRef(repeaterTone);
  CheckEncodeRef(callTone);
  CheckEncodeRef(idTone);
}

void ToneSystem::LoadFromRecord(const std::uint8_t* rec) {
  // This must come first, because repeaterOff decides below whether the repeater table and tone
  // are read at all.
  LoadRecFields(*this, rec, kPlainFields);
  unsigned sm = kStatusMode.Get(rec);
  // Two bits can hold 3, but the mode only runs 0-2, so 3 becomes 0.
  statusMode = sm > 2 ? 0 : int(sm);
  unsigned cs = kChannelSwitch.Get(rec);
  // Here 3 is the stored form of 0, as StoreToRecord writes it.
  channelSwitch = cs == 3 ? 0 : int(cs);
  // With the repeater off, table and tone become 0 whatever the record holds, and the next store
  // writes those zeros.
  repeaterTable = repeaterOff ? 0 : Table(kRepeaterTable.Get(rec));
  repeaterTone = repeaterOff ? 0 : int(kRepeaterTone.Get(rec));
  // The 2-tone family has a single count table, number 12, so the stored number is not used.
  callTable = IsTwoToneFamily() ? kTwoToneTable : Table(kCallTable.Get(rec));
  idTable = Table(kIdTable.Get(rec));
  // Flag k is bit k % 8 of byte 8 + k / 8: flag 10 is bit 2 of byte 9.
  for (int k = 0; k < 16; ++k) decodeOff[k] = (rec[kDecodeOffByte + k / 8] >> (k % 8)) & 1;
  // Flow and ANI are not taken from the record; they start from the same fixed values that
  // StoreToRecord writes.
  flow = 0;
  aniTransmit = kAniNone;
  // Runs after the three tones have been read, since it corrects those members in place.
  DropUnusedEncodeReferences();
  // CellAction does not change the status mode without a display, so a stored mode is dropped
  // here.
  if (!HasDisplay()) statusMode = 0;
}

void ToneSystem::StoreToRecord(std::uint8_t* rec) {
  // Must run before any field is written: the call and ID tones go out with the plain fields on
  // the next line.
  DropUnusedEncodeReferences();
  StoreRecFields(*this, rec, kPlainFields);
  kStatusMode.Set(rec, statusMode);
  // The radio takes the ANI and flow codes only as none and single.
  kAniTransmit.Set(rec, kAniNone);
  kFlow.Set(rec, 0);
  // Zero is written as 3, which the load turns back into 0.
  kChannelSwitch.Set(rec, channelSwitch == 0 ? 3 : channelSwitch);
  kRepeaterTable.Set(rec, repeaterTable);
  kRepeaterTone.Set(rec, repeaterTone);
  kCallTable.Set(rec, callTable);
  kIdTable.Set(rec, idTable);
  for (int k = 0; k < 16; ++k) SetBits(rec, kDecodeOffByte + k / 8, k % 8, 1, decodeOff[k]);
}

// Opens the list on the present value. If the pick is not confirmed, value stays untouched and
// false is returned. With no system list open, entry 0 is named in the request.
bool ToneSystem::PickValue(int column, int& value) {
  ListSelectRequest req{0, column, value, ActiveToneSystems ? ActiveToneSystems->currentEntry : 0};
  if (!RunListSelect(req)) return false;
  value = req.selection;
  return true;
}

void ToneSystem::CellAction(int column) {
  switch (column) {
    case SystemColumn::kMonitorSwitch:
      monitorSwitch = CycleValue(monitorSwitch, 3);
      break;
    case SystemColumn::kChannelSwitch:
      channelSwitch = CycleValue(channelSwitch, 2);
      break;
    case SystemColumn::kPttSwitch:
      pttSwitch = Toggle(pttSwitch);
      break;
    case SystemColumn::kRepeater:
      repeaterOff = Toggle(repeaterOff);
      break;
    case SystemColumn::kCallBack:
      callBack = Toggle(callBack);
      break;
    case SystemColumn::kAutoReset:
      autoReset = Toggle(autoReset);
      break;
    case SystemColumn::kCompare:
      compare = Toggle(compare);
      break;
    case SystemColumn::kDuty:
      duty = Toggle(duty);
      break;
    case SystemColumn::kStatusDigit:
      statusDigit = Toggle(statusDigit);
      break;
    case SystemColumn::kRepeaterTable:
    case SystemColumn::kRepeaterTone:
      // Table and tone have no use while the repeater is off, so the click is answered with a beep
      // and returns before DataModified is set.
      if (repeaterOff == 1) {
        SignalBeep();
        return;
      }
      PickValue(column, column == SystemColumn::kRepeaterTable ? repeaterTable : repeaterTone);
      break;
    case SystemColumn::kCallTable:
      // The ID table follows the call table, but only after a confirmed pick.
      if (PickValue(column, callTable)) idTable = callTable;
      break;
    case SystemColumn::kCallTone:
      PickValue(column, callTone);
      break;
    case SystemColumn::kIdTone:
      PickValue(column, idTone);
      break;
    case SystemColumn::kFlow:
      // In the 5-tone family this runs 0, 1, 2 and back to 0; in the 2-tone family it is always 0.
      // The choice lives in memory only, as the store writes a fixed flow code.
      flow = (IsTwoToneFamily() || flow >= 2) ? 0 : flow + 1;
      break;
    case SystemColumn::kAniTransmit:
      // The ANI mode can change only if the encode entry named by idTone is selected. Otherwise
      // the click returns without marking the data as modified.
      if (ScratchToneEncodes && idTone >= 0 && idTone < ToneEncodes::kCount &&
          ScratchToneEncodes->entries[idTone].selected == 0)
        return;
      aniTransmit = CycleValue(aniTransmit, 3);
      break;
    case SystemColumn::kStatusMode:
      if (HasDisplay()) statusMode = CycleValue(statusMode, 2);
      break;
    default:
      if (column >= SystemColumn::kFirstDecode && column <= SystemColumn::kLastDecode) {
        const int k = column - SystemColumn::kFirstDecode;
        // A decode entry without a code has nothing to switch on or off, so its flag stays as it
        // is and the data is not marked as modified.
        if (ScratchToneDecodes && IsEmptyCode(ScratchToneDecodes->entries[k].code)) return;
        decodeOff[k] = Toggle(decodeOff[k]);
      }
      break;
  }
  // Reached by the cases that leave the switch with break; the refusals above return earlier and
  // skip it.
  DataModified = 1;
}
