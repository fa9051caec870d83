/*
 * Converts one encode entry between its members and its packed record, and carries out clicks on
 * its grid cells. Byte 0 holds the flags and the mute mode, byte 1 the input digits, bytes 2-5 the
 * code, and the tag starts at byte 6. The signalling family decides how the code bytes are read
 * and written. Cell edits change only the entry and raise DataModified; the record follows when
 * StoreToRecord runs.
 */
#include "model/ToneEncode.h"

#include "model/Codecs.h"
#include "model/ModelGlobals.h"
#include "model/SignalPickers.h"
#include "model/ToneAccessors.h"
#include "model/ToneCode.h"
#include "model/ToneGlobals.h"

namespace {
// Given as byte, lowest bit and width. The bit has the opposite sense of the selected member: set
// means not selected.
constexpr RecField kNotSelected{0, 7, 1};
constexpr RecField kMuteMode{0, 5, 2};
const RecBinding<ToneEncode> kFlags[] = {
    {&ToneEncode::firstExtended, {0, 4, 1}},   {&ToneEncode::overwrite, {0, 3, 1}},
    {&ToneEncode::transpondDecode, {0, 2, 1}}, {&ToneEncode::transpondBeep, {0, 1, 1}},
    {&ToneEncode::groupDigit, {0, 0, 1}},
};
constexpr int kInputDigitByte = 1;
constexpr int kCodeByte = 2;
constexpr int kTagByte = 6;
}  // namespace

ToneEncode::ToneEncode() { SetDefaults(false); }

void ToneEncode::SetDefaults(bool twoTone) {
  muteMode = 0;
  // Only entry 0 starts selected and with a code, so encodeNo must be set before this call. A
  // newly constructed entry still has number 0 and therefore gets entry 0's defaults.
  selected = encodeNo == 0 ? 1 : 0;
  overwrite = transpondDecode = transpondBeep = groupDigit = 1;
  for (int& d : inputDigit) d = 1;
  firstExtended = twoTone ? 0 : 1;
  SetPaddedCode(code, encodeNo != 0 ? "" : (twoTone ? "01" : "12345"));
}

void ToneEncode::LoadFromRecord(const std::uint8_t* rec) {
  LoadRecFields(*this, rec, kFlags);
  selected = kNotSelected.Get(rec) ? 0 : 1;
  // Bit k belongs to input digit k: 0x05 sets digits 0 and 2 and clears the others.
  for (int k = 0; k < 8; ++k) inputDigit[k] = (rec[kInputDigitByte] >> k) & 1;
  if (IsTwoToneFamily()) {
    SetPaddedCode(code, "");
    // The two tones share one byte, the first in the high half, and 15 means blank. 0x3F gives
    // tone 3 with a blank second; with 15 in the high half the low half is not looked at.
    unsigned b = rec[kCodeByte];
    if ((b >> 4) != 15) {
      code[0] = HexCodeToChar(b >> 4);
      if ((b & 0x0F) != 15) code[1] = HexCodeToChar(b & 0x0F);
    }
  } else {
    ReadDigitCode(rec + kCodeByte, 8, code);
  }
  unsigned mm = kMuteMode.Get(rec);
  // The record writes mode 0 as 3, so 0 and 3 both read back as 0.
  muteMode = mm == 3 ? 0 : int(mm);
  tag = GetNameText(rec + kTagByte, 12);
  // Without a display CellAction refuses to change these settings, so they are set to 1 here
  // whatever the record says.
  if (!HasDisplay()) {
    groupDigit = 1;
    for (int& d : inputDigit) d = 1;
    overwrite = 1;
  }
}

void ToneEncode::StoreToRecord(std::uint8_t* rec) {
  StoreRecFields(*this, rec, kFlags);
  kNotSelected.Set(rec, selected ? 0 : 1);
  std::uint8_t digits = 0;
  for (int k = 0; k < 8; ++k) digits |= (inputDigit[k] & 1) << k;
  rec[kInputDigitByte] = digits;
  // The four FF bytes mark a missing code, and the not-selected bit written above is overridden.
  // In the 5-tone family selected is cleared too, which ToneEncodes::StoreToImage relies on when
  // it looks for a selected entry.
  if (IsEmptyCode(code)) {
    for (int i = 0; i < 4; ++i) rec[kCodeByte + i] = 0xFF;
    kNotSelected.Set(rec, 1);
    if (!IsTwoToneFamily()) selected = 0;
  } else if (IsTwoToneFamily()) {
    // The reverse of the 2-tone load: tone 3 with a blank second is stored as 0x3F, followed by
    // three FF bytes.
    unsigned second = IsBlankDigit(code[1]) ? 0x0F : HexCharToCode(code[1]) & 0x0F;
    rec[kCodeByte] = static_cast<std::uint8_t>((HexCharToCode(code[0]) & 0x0F) << 4 | second);
    for (int i = 1; i < 4; ++i) rec[kCodeByte + i] = 0xFF;
  } else {
    WriteDigitCode(rec + kCodeByte, 4, code);
  }
  kMuteMode.Set(rec, muteMode == 0 ? 3 : muteMode);
  SetNameText(rec + kTagByte, tag, 12);
}

void ToneEncode::GetIdText(std::string& text) {
  // Eight characters are copied regardless of where the code ends, so it must be padded first.
  // This changes the entry's own code, which is why the method is not const.
  PadCode(code);
  text.assign(code, 8);
}

void ToneEncode::CellAction(int column) {
  switch (column) {
    case EncodeColumn::kMuteMode:
      muteMode = CycleValue(muteMode, 2);
      break;
    case EncodeColumn::kSelected:
      selected = ToggleFlag(selected);
      break;
    case EncodeColumn::kFirstExtended:
      firstExtended = ToggleFlag(firstExtended);
      break;
    case EncodeColumn::kTranspondDecode:
      transpondDecode = ToggleFlag(transpondDecode);
      break;
    case EncodeColumn::kTranspondBeep:
      transpondBeep = ToggleFlag(transpondBeep);
      break;
    case EncodeColumn::kOverwrite:
      if (HasDisplay()) overwrite = ToggleFlag(overwrite);
      break;
    case EncodeColumn::kGroupDigit:
      if (HasDisplay()) groupDigit = ToggleFlag(groupDigit);
      break;
    case EncodeColumn::kFirstTone:
    case EncodeColumn::kSecondTone: {
      const int i = column - EncodeColumn::kFirstTone;
      // A second tone cannot be picked while the first is blank.
      if (i == 1 && IsBlankDigit(code[0])) break;
      // Row 0 of the list is the blank, so tone digits are shifted by one: digit 4 opens the list
      // on row 5, and picking row 5 gives digit 4 again.
      ListSelectRequest req{2, column, IsBlankDigit(code[i]) ? 0 : int(HexCharToCode(code[i])) + 1,
                            encodeNo};
      if (RunListSelect(req)) {
        code[i] = req.selection > 0 ? HexCodeToChar(req.selection - 1) : ' ';
        // Blanking the first tone blanks the second as well, so that no second tone stands alone.
        if (i == 0 && req.selection == 0) code[1] = ' ';
      }
      break;
    }
    default:
      // The input digit columns run on from 10, so column 12 toggles inputDigit[2].
      if (column >= EncodeColumn::kFirstInputDigit && column <= EncodeColumn::kLastInputDigit &&
          HasDisplay()) {
        const int k = column - EncodeColumn::kFirstInputDigit;
        inputDigit[k] = ToggleFlag(inputDigit[k]);
      }
      break;
  }
  DataModified = 1;
}
