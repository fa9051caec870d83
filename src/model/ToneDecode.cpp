/*
 * Holds one decode entry, translates it between its image record and plain members, and serves the
 * grid's cell texts and clicks. extract unpacks a record and format packs it; both depend on the
 * layout, since handheld records place the code and tag two bytes later and keep LED state in the
 * accessory byte. decodeNo must be set before extract, because entry 16, the group entry, gets
 * fixed values there. Cell edits change members and DataModified, and reach a record only through
 * format.
 */
#include "model/ToneDecode.h"

#include "model/Codecs.h"
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"
#include "model/SignalPickers.h"
#include "model/ToneAccessors.h"
#include "model/ToneCode.h"
#include "model/ToneDecodes.h"
#include "model/ToneGlobals.h"
#include "model/ToneSystems.h"

namespace {
constexpr RecField kScan{0, 4, 2};
constexpr RecField kIdDisplay{1, 0, 2};
constexpr RecField kMuteMode{1, 4, 2};
constexpr RecField kBeepMode{1, 6, 2};

// Fields whose stored code equals the member's value; those that need translation are handled one
// by one in extract and format.
const RecBinding<ToneDecode> kPlainFields[] = {
    {&ToneDecode::beepTone, {0, 0, 3}},      {&ToneDecode::stun, {0, 6, 2}},
    {&ToneDecode::callDisplay, {1, 2, 2}},   {&ToneDecode::autoTx, {2, 7, 1}},
    {&ToneDecode::statusRequest, {3, 7, 1}}, {&ToneDecode::emergencyOff, {3, 6, 1}},
    {&ToneDecode::pttInhibit, {3, 5, 1}},
};
constexpr int kAccByte = 4;

// 2-bit fields whose none value 0 is kept as the code 3.
unsigned NoneFrom3(unsigned v) { return v == 3 ? 0 : v; }
// The inverse of NoneFrom3: 0 is written as 3 and reads back as 0.
unsigned NoneTo3(int v) { return v == 0 ? 3 : unsigned(v); }

// Bits 5-6 select the form. Code 2 adds the low five bits to 3, so 0x45 gives 3 + 5 = 8. Bit 7 is
// autoTx and is ignored here.
int ReadTranspond(std::uint8_t b) {
  switch ((b >> 5) & 3) {
    case 0:
      return 0;
    case 1:
      return 1;
    case 3:
      return 2;
    default:
      return 3 + (b & 0x1F);
  }
}

// The inverse of ReadTranspond: 8 gives 0x40 | 5 = 0x45. Values from 3 to 34 fit the five bits,
// and bit 7 stays clear for the caller to fill.
std::uint8_t TranspondBits(int t) {
  if (t <= 1) return static_cast<std::uint8_t>(t << 5);
  if (t == 2) return 0x60;
  return static_cast<std::uint8_t>(0x40 | ((t - 3) & 0x1F));
}

// The LED colours by (blue, green, red); no flag set counts as Blue.
constexpr int kColorFlags[7][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0},
                                   {1, 0, 1}, {0, 1, 1}, {1, 1, 1}};

}  // namespace

ToneDecode::ToneDecode() { SetDefaults(false, false); }

// Sets the values of an ordinary entry first, then replaces those that differ for the group entry.
void ToneDecode::SetDefaults(bool groupEntry, bool twoTone) {
  idDisplay = 2;
  callDisplay = 0;
  muteMode = 0;
  scan = 3;
  emergency = 1;
  beepTone = 7;
  beepMode = 1;
  stun = 3;
  autoTx = 1;
  transpond = 0;
  SetPaddedCode(code, "");
  emergencyOff = 0;
  pttInhibit = 0;
  for (int& a : accControl) a = 0;
  statusRequest = 1;
  ledBlink = 1;
  SetLedColor(5);
  ledBright = 0;
  if (groupEntry) {
    emergency = 0;
    autoTx = twoTone ? 1 : 0;
    statusRequest = 1;
    // With no flag set, GetLedColor reports colour 0.
    if (twoTone) ledBlue = ledGreen = ledRed = 0;
  }
}

// Uses the current radio's layout; the overload with a flag lets the caller choose it.
void ToneDecode::extract(const std::uint8_t* record) { extract(record, IsHandheldLayout()); }
void ToneDecode::format(std::uint8_t* record) const { format(record, IsHandheldLayout()); }

void ToneDecode::extract(const std::uint8_t* rec, bool handheld) {
  LoadRecFields(*this, rec, kPlainFields);
  unsigned id = kIdDisplay.Get(rec);
  // The none code 3 becomes 0.
  idDisplay = id <= 2 ? int(id) : 0;
  muteMode = NoneFrom3(kMuteMode.Get(rec));
  scan = NoneFrom3(kScan.Get(rec));
  emergency = fgetDecEmergency(rec);
  unsigned bm = kBeepMode.Get(rec);
  beepMode = bm == 3 ? 1 : int(bm);
  transpond = ReadTranspond(rec[2]);
  // Without a transpond autoTx is 1 whatever the record holds.
  if (transpond == 0) autoTx = 1;

  // The four code bytes end where the tag begins: 7 + 4 = 11 on handhelds, 5 + 4 = 9 otherwise.
  ReadDigitCode(rec + (handheld ? 7 : 5), 8, code);
  tag = GetNameText(rec + (handheld ? 11 : 9), 12);
  for (int k = 0; k < 4; ++k) {
    std::uint8_t b = rec[kAccByte];
    // A set high-nibble bit means 0; otherwise the low-nibble bit chooses 2 or 1. For port 0, 0x10
    // gives 0, 0x01 gives 2 and 0x00 gives 1.
    accControl[k] = (b >> (4 + k)) & 1 ? 0 : ((b >> k) & 1 ? 2 : 1);
  }

  if (!HasDisplay()) {
    idDisplay = 0;
    statusRequest = 1;
  }
  // Comes after the transpond rule above, so that autoTx ends as 0 for the group entry.
  if (decodeNo == 16) {
    emergency = 0;
    autoTx = 0;
    transpond = 0;
    statusRequest = 1;
  }
  if (handheld) {
    std::uint8_t b = rec[kAccByte];
    // Bit 6 switches blinking on and bits 4-5 hold the mode less one: 0x40 gives 1 and 0x70 gives
    // 4.
    ledBlink = (b & 0x40) ? ((b >> 4) & 3) + 1 : 0;
    ledBlue = (b >> 3) & 1;
    ledGreen = (b >> 2) & 1;
    ledRed = (b >> 1) & 1;
    ledBright = b & 1;
  }
}

void ToneDecode::format(std::uint8_t* rec, bool handheld) const {
  StoreRecFields(*this, rec, kPlainFields);
  kIdDisplay.Set(rec, NoneTo3(idDisplay));
  kMuteMode.Set(rec, NoneTo3(muteMode));
  kScan.Set(rec, NoneTo3(scan));
  fsetDecEmergency(rec, emergency);
  kBeepMode.Set(rec, beepMode == 3 ? 1 : beepMode);
  // Keeps bit 7, the autoTx flag that StoreRecFields has just written, so this line must follow
  // that call.
  rec[2] = static_cast<std::uint8_t>((rec[2] & 0x80) | TranspondBits(transpond));
  WriteDigitCode(rec + (handheld ? 7 : 5), 4, code);
  SetNameText(rec + (handheld ? 11 : 9), tag, 12);
  std::uint8_t acc = 0;
  for (int k = 0; k < 4; ++k) {
    // Value 1 sets neither bit. Controls 0, 1, 2, 0 give 0x10 | 0x04 | 0x80 = 0x94.
    if (accControl[k] == 0) acc |= 1 << (4 + k);
    if (accControl[k] == 2) acc |= 1 << k;
  }
  rec[kAccByte] = acc;
  if (handheld) {
    std::uint8_t led = ledBlink ? static_cast<std::uint8_t>(0x40 | (((ledBlink - 1) & 3) << 4)) : 0;
    led |= (ledBlue & 1) << 3 | (ledGreen & 1) << 2 | (ledRed & 1) << 1 | (ledBright & 1);
    // On handhelds the LED bits replace bits 0-6 of the accessory byte written above; bit 7 is
    // kept.
    rec[kAccByte] = static_cast<std::uint8_t>((rec[kAccByte] & 0x80) | led);
  }
}

int ToneDecode::GetLedColor() const {
  for (int c = 0; c < 7; ++c)
    if (kColorFlags[c][0] == ledBlue && kColorFlags[c][1] == ledGreen &&
        kColorFlags[c][2] == ledRed)
      return c;
  return 0;
}

// color indexes the table directly and must be 0 to 6.
void ToneDecode::SetLedColor(int color) {
  ledBlue = kColorFlags[color][0];
  ledGreen = kColorFlags[color][1];
  ledRed = kColorFlags[color][2];
}

// Pads the member itself first, so the eight characters returned contain no NUL.
void ToneDecode::GetIdText(std::string& text) {
  PadCode(code);
  text.assign(code, 8);
}

// With an active list its current entry decides, even if this object's own number differs.
bool ToneDecode::IsGroupRow() const {
  return ActiveToneDecodes ? ActiveToneDecodes->currentEntry == 16 : decodeNo == 16;
}

// The dialog counts a blank as 0 and digit d as d + 1, so '3' opens with 4 and a returned 4 gives
// '3'. Cancelling changes nothing.
void ToneDecode::PickToneDigit(int column) {
  int i = column - DecodeColumn::kFirstTone;
  ListSelectRequest req{1, column, IsBlankDigit(code[i]) ? 0 : int(HexCharToCode(code[i])) + 1,
                        decodeNo};
  if (!RunListSelect(req)) return;
  if (req.selection > 0) {
    code[i] = HexCodeToChar(req.selection - 1);
    return;
  }
  code[i] = ' ';
  // A blank first digit marks the whole entry as unused, so the second digit is cleared and the
  // active system list is told.
  if (i == 0) {
    code[1] = ' ';
    if (ActiveToneSystems) ActiveToneSystems->MarkDecodeUnused(decodeNo);
  }
}

// Handles a click on one column. Cases that break go on to set DataModified, while those that
// return leave it alone.
void ToneDecode::CellAction(int column) {
  const bool group = IsGroupRow();
  switch (column) {
    case DecodeColumn::kTranspond:
      if (group) break;
      {
        ListSelectRequest req{1, column, transpond,
                              ActiveToneDecodes ? ActiveToneDecodes->currentEntry : decodeNo};
        if (RunListSelect(req)) transpond = req.selection;
      }
      // While transpond is 0 both flags stay at 1, as their own cases below refuse to toggle them.
      if (transpond == 0) autoTx = statusRequest = 1;
      break;
    case DecodeColumn::kIdDisplay:
      if (HasDisplay()) idDisplay = CycleValue(idDisplay, 2);
      break;
    case DecodeColumn::kLedBlink:
      ledBlink = CycleValue(ledBlink, 4);
      break;
    case DecodeColumn::kLedColor:
      // The remainder leads from the last colour, 6, back to 0.
      SetLedColor((GetLedColor() + 1) % 7);
      break;
    case DecodeColumn::kLedBright:
      ledBright = ToggleFlag(ledBright);
      break;
    case DecodeColumn::kCallDisplay:
      if (!HasDisplay() && IsTwoToneFamily()) return;
      callDisplay = CycleValue(callDisplay, 3);
      break;
    case DecodeColumn::kMuteMode:
      muteMode = CycleValue(muteMode, 2);
      break;
    case DecodeColumn::kScan:
      scan = CycleValue(scan, 2);
      break;
    case DecodeColumn::kBeepTone:
      beepTone = CycleValue(beepTone, 7);
      break;
    case DecodeColumn::kBeepMode:
      beepMode = CycleValue(beepMode, 2);
      break;
    case DecodeColumn::kStun:
      stun = CycleValue(stun, 3);
      break;
    case DecodeColumn::kAutoTx:
      if (!group && transpond != 0) autoTx = ToggleFlag(autoTx);
      break;
    case DecodeColumn::kEmergency:
      if (!group) emergency = ToggleFlag(emergency);
      break;
    case DecodeColumn::kEmergencyOff:
      emergencyOff = ToggleFlag(emergencyOff);
      break;
    case DecodeColumn::kPttInhibit:
      pttInhibit = ToggleFlag(pttInhibit);
      break;
    case DecodeColumn::kStatusRequest:
      if (transpond != 0 && HasDisplay()) statusRequest = ToggleFlag(statusRequest);
      break;
    case DecodeColumn::kFirstTone:
    case DecodeColumn::kSecondTone:
      if (group) break;
      // A second digit needs a first one, since a blank first digit means an unused entry.
      if (column == DecodeColumn::kSecondTone && IsBlankDigit(code[0])) return;
      PickToneDigit(column);
      break;
    default:
      if (column >= DecodeColumn::kFirstAcc && column <= DecodeColumn::kLastAcc) {
        const int k = column - DecodeColumn::kFirstAcc;
        accControl[k] = CycleValue(accControl[k], 2);
      }
      break;
  }
  DataModified = 1;
}

// Returns false and leaves text untouched for a cell whose text does not come from here.
bool ToneDecode::GetCellText(int column, std::string& text) {
  if (column == DecodeColumn::kCode && !IsGroupRow()) {
    GetIdText(text);
    return true;
  }
  if (column == DecodeColumn::kTag && idDisplay != 0 && HasDisplay()) {
    text = tag;
    return true;
  }
  return false;
}

// Uses the same conditions as GetCellText, so a code or tag that is not shown cannot be
// overwritten.
void ToneDecode::SetCellText(int column, const std::string& text) {
  if (column == DecodeColumn::kCode && !IsGroupRow()) SetPaddedCode(code, text);
  if (column == DecodeColumn::kTag && idDisplay != 0 && HasDisplay()) tag = CutText(text, 12);
  DataModified = 1;
}
