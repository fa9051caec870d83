/*
 * Edits a private copy of the key settings: LoadModels reads it from RadioImage, the table rows
 * change it and StoreModels writes it back; until then the rows leave the image alone. The set-up
 * copy is read for the rules and not written back. RowMask decides from it which rows are usable,
 * while the item lists are built from the current keys, so a choice for one LED shortens the list
 * of the other.
 */
#include "common/CCmFrontPanel.h"

#include <algorithm>

#include "Inc/ComboLists.h"
#include "model/ModelGlobals.h"
#include "model/OptionState.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"

namespace {
using K = KeyFunctions;

constexpr int kLedEncryption = 6;
constexpr int kLedNoiseBlanker = 11;
constexpr int kLedRecPlay = 14;
// Key functions that need the rotary switch on groups.
constexpr int kGroupFunctions[] = {10, 11, 61, 62, 63};

// Function codes start at 1 and marks at 0, so function 10 is mark 9. Code 0 and codes past the
// table have no mark and count as unmarked instead of reading outside the array.
bool Marked(const K& k, int table, int function) {
  return function >= 1 && function <= K::kKeyFunctionMarks && k.keyInUse[table][function - 1];
}
}  // namespace

CCmFrontPanel::CCmFrontPanel(Window* parent)
    : CCmScreen(kTemplateId, parent), fields_(keys_, Rows()) {}

// Bit i enables row i. A mobile with a display gets 0x15, bits 0, 2 and 4: set mode, PTT lock and
// key lock. Without one, 0xD4 swaps set mode for bits 6 and 7, the LEDs.
unsigned CCmFrontPanel::RowMask() const {
  const bool display = setup_.lcdType != 0;
  if (!Handheld()) return display ? 0x15u : 0xD4u;
  return display ? 0x3Fu : 0xFEu;
}

std::vector<ChoiceItem> CCmFrontPanel::RotaryItems() const {
  std::vector<ChoiceItem> items = VocabList(VocabRotarySwitchModes)();
  const bool groupKey = std::any_of(
      std::begin(kGroupFunctions), std::end(kGroupFunctions),
      [this](int f) { return Marked(keys_, K::kMainKeys, f) || Marked(keys_, K::kKeypadKeys, f); });
  // With a group function on some key, mode 0 is the one item left, so the switch cannot be moved
  // off it. Any other stored mode keeps the full list.
  if (keys_.rotarySwitchMode == 0 && groupKey) items.resize(1);
  return items;
}

// The LED's own function stays listed even where a rule leaves it out, so
// that what the radio holds is shown and kept unless the user picks another.
std::vector<ChoiceItem> CCmFrontPanel::LedItems(int led) const {
  const int own = keys_.panelLed[led];
  const int unit = TheOptionState ? TheOptionState->unitCode : 0;
  // The image keeps the low bands as VHF; the shared set-up knows them.
  const int band = TheRadioSetup ? TheRadioSetup->band : setup_.band;
  std::vector<ChoiceItem> items;
  for (int code = 0; code < VocabSize(VocabPanelLedFunctions); ++code) {
    bool offered = true;
    if (code == kLedEncryption && unit != 1) offered = false;
    if (code == kLedRecPlay && unit == 0) offered = false;
    if (code == kLedNoiseBlanker && band != 4 && band != 5) offered = false;
    // The mark is also set for this LED's own function, which the test against own lets through.
    // Code 0 has no mark, so both LEDs may hold it.
    if (code >= 1 && keys_.ledInUse[code - 1]) offered = false;
    if (offered || code == own) items.push_back({VocabText(VocabPanelLedFunctions, code), code});
  }
  return items;
}

std::vector<FieldBinding<K>> CCmFrontPanel::Rows() {
  auto row = [this](FieldBinding<K> r, int bit) {
    return std::move(r)
        .EnabledWhen([this, bit](const K&) { return (RowMask() >> bit & 1u) != 0; })
        .WithLabel(IDC_FP_LABEL_FIRST + bit);
  };
  // The flag is 1 for "Disable", the first item.
  const FieldRef<K, int> setMode{[](const K& k) { return k.setModeLock ? 0 : 1; },
                                 [](K& k, int item) { k.setModeLock = item == 0 ? 1 : 0; }};
  // An LED keeps the in-use marks of the LED functions up to date.
  auto led = [](int i) {
    return FieldRef<K, int>{[i](const K& k) { return int{k.panelLed[i]}; },
                            [i](K& k, int code) {
                              // Going from 3 to 5 clears mark 2 and sets mark 4. Clearing comes
                              // first so that choosing the same function again leaves its mark
                              // set.
                              if (k.panelLed[i] >= 1) k.ledInUse[k.panelLed[i] - 1] = 0;
                              k.panelLed[i] = static_cast<std::uint8_t>(code);
                              if (code >= 1) k.ledInUse[code - 1] = 1;
                            }};
  };
  // A handheld never edits the LEDs; their labels follow the mask alone.
  auto ledRow = [this, led](int id, int i) {
    const int bit = id - IDC_FP_SET_MODE;
    return bind::List(id, led(i), [this, i] { return LedItems(i); })
        .EnabledWhen([this, bit](const K&) { return !Handheld() && (RowMask() >> bit & 1u); });
  };
  auto label = [this](int bit) {
    return bind::Label<K>(IDC_FP_LABEL_FIRST + bit).EnabledWhen([this, bit](const K&) {
      return (RowMask() >> bit & 1u) != 0;
    });
  };
  return {
      row(bind::Choice(IDC_FP_SET_MODE, setMode, VocabItems(VocabDisableEnable)), 0),
      row(bind::List(IDC_FP_ROTARY, &K::rotarySwitchMode, [this] { return RotaryItems(); }), 1),
      row(bind::Choice(IDC_FP_PTT_LOCK, &K::pttLock, VocabItems(VocabOffOn)), 2),
      row(bind::Choice(IDC_FP_DIAL_LOCK, &K::dialLock, VocabItems(VocabOffOn)), 3),
      row(bind::Choice(IDC_FP_KEY_LOCK, &K::keyLock, VocabItems(VocabOffOn)), 4),
      row(bind::Choice(IDC_FP_KEY_HOLD, &K::keyHoldTime, VocabItems(VocabKeyHoldTimes)), 5),
      ledRow(IDC_FP_LED_P1, 1),
      ledRow(IDC_FP_LED_P2, 0),
      label(IDC_FP_LED_P1_LABEL - IDC_FP_LABEL_FIRST),
      label(IDC_FP_LED_P2_LABEL - IDC_FP_LABEL_FIRST),
  };
}

void CCmFrontPanel::LoadModels() {
  keys_.LoadFromImage(RadioImage);
  setup_.LoadFromImage(RadioImage);
}

void CCmFrontPanel::InitControls() {
  Bind(fields_);
  fields_.ShowAll();
}

void CCmFrontPanel::StoreModels() {
  // Runs before the copy, so whatever it changes in keys_ reaches the image too.
  keys_.CheckDualWatchPriority();
  keys_.StoreToImage(RadioImage);
}
