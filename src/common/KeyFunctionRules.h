#pragma once
// Which functions a programmable key may take: the rules by radio kind,
// key group, display, option unit, signalling family, edition, firmware
// and option bits. The Key Function screens list a key's functions by them.

// The key groups, each with its own rules: the handheld keys, the panel and
// keypad-microphone keys of the mobile sets with a display, of those
// without a display with a keypad microphone, and the keys of those without
// either.
enum class KeyColumn { Handheld, Panel2, Keypad2, Panel3, Keypad3, Keys4 };

// What the rules read of the radio.
struct KeyContext {
  bool display = false;
  bool twoTone = false;
  bool editionK = false;
  bool callAlertOption = false;
  bool p25EncryptionOption = false;
  bool modelVariant = false;       // "Middle" transmit power (the power class)
  bool keypadMicDisabled = false;  // mobile sets
  bool productType3 = false;       // the second handheld type
  int unit = 0;                    // option unit code
  int band = 0;
  int firmware = 0;  // 143 stands for 1.43
};

// Whether key function code may stand on key slot of the group (the in-use
// marks aside).
bool OffersKeyFunction(KeyColumn column, int slot, int code, const KeyContext& radio);
// Whether a handheld toggle-switch position may take toggle function code
// (the in-use marks aside).
bool OffersToggleFunction(int code, const KeyContext& radio);
