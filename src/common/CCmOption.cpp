/*
 * Binds display, audio and sub-band options to a private OptionUnitData, with rows enabled or
 * shown by radio kind, product type and display. Setting the sub-band unit raises a flag.
 * StoreModels writes the set-up, the channels and the options in that order, and with the flag
 * raised it then takes the channels through the image once more.
 */
#include "common/CCmOption.h"

#include "Inc/ComboLists.h"
#include "common/RadioKind.h"
#include "model/ChannelTable.h"
#include "model/OptionState.h"

namespace {
using U = OptionUnitData;
constexpr int kSpeedDial = 24;

bool Mobile(const U&) { return IsMobileRadio(); }
bool ProductType2(const U&) { return GetProductType() == 2; }

// The image keeps the off flags: "Disable" stores 1.
ListSource OffFlag() { return DataList({{"Disable", 1}, {"Enable ", 0}}); }

// The sub-band units a radio can carry: two kinds of UHF unit on band 0
// of product type 2, a VHF unit on its other bands, fitted or not elsewhere.
ListSource SubBandUnits() {
  // Product type and band are read when the list is built, not when the row is made, so the
  // choices follow the set-up of that moment. The last pair of parentheses calls the source that
  // VocabList returns, since items are wanted here and not another source.
  return [] {
    if (GetProductType() == 2)
      return VocabList(TheRadioSetup->band == 0 ? VocabSubBandUnitsUhf : VocabSubBandUnitsVhf)();
    return VocabList(VocabDisableEnable)();
  };
}
}  // namespace

CCmOption::CCmOption(Window* parent) : CCmScreen(kTemplateId, parent), fields_{option_, Rows()} {}

void CCmOption::LoadModels() {
  option_.LoadFromImage(RadioImage);
  keys_.LoadFromImage(RadioImage);
  // Cleared on loading, so that only a unit set since then leads to the second pass over the
  // channels.
  subBandChanged_ = 0;
}

std::vector<FieldBinding<OptionUnitData>> CCmOption::Rows() {
  const FieldRef<U, std::uint8_t> subBand{[](const U& u) { return u.subBandUnit; },
                                          [this](U& u, std::uint8_t v) {
                                            // Raises the flag on each call, even if the unit is
                                            // the same as before.
                                            u.subBandUnit = v;
                                            subBandChanged_ = 1;
                                          }};
  // Without the keypad microphone its speed-dial keys have nothing to dial.
  const FieldRef<U, std::uint8_t> keypadMic{[](const U& u) { return u.keypadMic; },
                                            [this](U& u, std::uint8_t v) {
                                              u.keypadMic = v;
                                              if (v != 1) return;
                                              for (std::uint8_t& key : keys_.mobileKeys)
                                                if (key == kSpeedDial) key = 0;
                                            }};
  // Shows a value of the shared option state instead of the bound record, or 0 while there is no
  // such state. It has no setter, which fits the row's condition below: that is false for every
  // radio, so the row only displays.
  const FieldRef<U, int> p25Encryption{
      [](const U&) { return TheOptionState ? int{TheOptionState->p25Encryption} : 0; }, {}};
  // Conditions differ in effect: EnabledWhen leaves a row visible but locked, while ShownWhen
  // takes it off the screen. The sub-band row is locked for product type 3 only.
  return {
      bind::List(IDC_OPT_LCD_CONTRAST, &U::lcdContrast, NumberList(0, 15, 1, "%ld"))
          .EnabledWhen([](const U&) { return HasDisplay(); }),
      bind::List(IDC_OPT_LIGHTING, &U::lighting, OffFlag()),
      bind::List(IDC_OPT_BEEP, &U::beep, OffFlag()),
      bind::List(IDC_OPT_SQL_OFFSET, &U::sqlLevelOffset, NumberList(0, 12, 1, "%ld")),
      bind::Choice(IDC_OPT_DIMMER, &U::dimmerLevel, VocabItems(VocabDimmerLevels))
          .EnabledWhen(Mobile)
          .WithLabel(IDC_OPT_DIMMER_LABEL),
      bind::Choice(IDC_OPT_KEYPAD_MIC, keypadMic, VocabItems(VocabEnableDisable))
          .ShownWhen(Mobile)
          .WithLabel(IDC_OPT_KEYPAD_MIC_LABEL),
      bind::List(IDC_OPT_SUB_BAND, subBand, SubBandUnits())
          .EnabledWhen([](const U&) { return GetProductType() != 3; })
          .WithLabel(IDC_OPT_SUB_BAND_LABEL),
      bind::Choice(IDC_OPT_AUDIO_PITCH, &U::audioPitch, VocabItems(VocabAudioPitchModes))
          .ShownWhen(ProductType2)
          .WithLabel(IDC_OPT_AUDIO_PITCH_LABEL),
      bind::Choice(IDC_OPT_P25_ENCRYPTION, p25Encryption, VocabItems(VocabP25EncryptionTypes))
          .EnabledWhen([](const U&) { return false; }),
  };
}

void CCmOption::InitControls() {
  Bind(fields_);
  fields_.ShowAll();
}

void CCmOption::StoreModels() {
  TheRadioSetup->StoreToImage(RadioImage);
  // The table has to be in the image before the reload further down, which would otherwise replace
  // its unsaved changes with the image's older channels.
  TheChannelTable->StoreToImage(RadioImage);
  option_.StoreToImage(RadioImage);
  // Comes after the options are stored, because the new unit must be in the image before the
  // channels are decoded and encoded under it.
  if (subBandChanged_) {
    // The channels' sub-band codes follow the unit: decode and encode them anew.
    TheChannelTable->LoadFromImage(RadioImage);
    TheChannelTable->StoreToImage(RadioImage);
    // Only raised here; a pass without a new unit leaves the earlier value.
    OptionUnitChanged = 1;
  }
}
