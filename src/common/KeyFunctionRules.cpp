#include "common/KeyFunctionRules.h"

namespace {
bool Between(int v, int lo, int hi) { return v >= lo && v <= hi; }
}  // namespace

bool OffersKeyFunction(KeyColumn column, int slot, int code, const KeyContext& x) {
  using C = KeyColumn;
  const bool k1 = column == C::Handheld, p2 = column == C::Panel2, kp2 = column == C::Keypad2;
  const bool p3 = column == C::Panel3, kp3 = column == C::Keypad3, k4 = column == C::Keys4;
  // The [Up], [P1] and [A] keys of the third kind take fewer functions.
  const bool p3Fewer = p3 && (slot == 0 || slot == 2 || slot == 6);
  const bool firmwareDirectEntry =
      Between(x.firmware, 135, 999) && !Between(x.firmware, 900, 914) && !x.modelVariant;
  switch (code) {
    case 61:  // Call Alert
      return x.callAlertOption;
    case 62:  // Rekey Request
    case 63:  // Key Set
      return x.p25EncryptionOption;
    case 33:  // Noise Blanker
      return x.band > 3;
    case 59:  // K/S
      if (kp2 || kp3) return true;
      if (!x.editionK) return false;
      if (k1) return slot != 2 && slot != 3;
      if (p2 || p3) return slot != 0 && slot != 1;
      return slot != 0;
    case 58:  // Encryption(P25)
    case 27:  // Option SW1
    case 28:  // Option SW2
      return kp2 || kp3;
    case 23:  // Code SET
      return p3 && !p3Fewer;
    case 26:  // LCD INV
    case 34:  // Key Lock
    case 53:
    case 55:
    case 57:
      return false;
    case 7:  // TXSAVE Disable
      return k1;
    case 31:  // Horn Alert
    case 32:  // Public Address
    case 36:  // Ext ACC 1
    case 37:  // Ext ACC 2
      return !k1;
    case 49:  // Audio PC(PIC)
    case 50:  // Lone Worker
    case 52:  // TA SCAN
      return k1 || p3 || kp3;
    case 42:  // REC/PLAY
      if (p3 || kp3) return true;
      return !k4 && x.unit == 5;
    case 2:   // the lamp function
    case 10:  // Group Up
    case 11:  // Group Down
    case 14:  // SET
      if (k1) return x.display;
      if (p2) return true;
      if (kp2) return code != 14;
      return p3 && !p3Fewer;
    case 12:  // Channel Up
    case 13:  // Channel Down
      return !k1 || x.display;
    case 21:  // Code Up
    case 22:  // Code Down
    case 24:  // Speed Dial
      if (k1) return x.display && !(code == 24 && x.modelVariant);
      if (p2) return !(code == 24 && x.keypadMicDisabled);
      if (kp2) return true;
      return p3 && !p3Fewer && !(code == 24 && x.keypadMicDisabled);
    case 29:  // HOME
    case 30:  // Selectable Tone
      if (k1) return x.display;
      if (p2 || kp2) return true;
      return code == 29 || (p3 && !p3Fewer);
    case 38:  // Direct CH#1 to #4
    case 39:
    case 40:
    case 41:
    case 43:  // SQL
      if (k1) return x.display;
      if (p2 || kp2) return true;
      return code != 43 || (p3 && !p3Fewer);
    case 45:  // the status functions
    case 46:
    case 47:
    case 48:
      if (k1) return x.display && !x.twoTone;
      if (p2 || kp2) return !x.twoTone;
      return p3 && !p3Fewer && !x.twoTone;
    case 51:  // DTMF CODE SET
      if (k1) return x.display && !x.modelVariant;
      return p3 || kp3;
    case 60:  // Direct ch. Entry
      if (k1 || p3 || kp3) return firmwareDirectEntry && (k1 || !x.keypadMicDisabled);
      if (p2) return !x.keypadMicDisabled && Between(x.firmware, 116, 999);
      return kp2;
    default:
      return true;
  }
}

bool OffersToggleFunction(int code, const KeyContext& x) {
  if (code == 9) return false;  // LCD INV
  if (code >= 12 && code <= 14) return !(x.productType3 && !x.display);
  return true;
}
