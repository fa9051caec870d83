/*
 * Binds the power-saving controls to a copy of the option record. CCmScreen drives it: on opening,
 * LoadModels fills option_ from RadioImage and InitControls binds and shows the table, and on OK
 * StoreModels writes the result back. The enabling rules ignore the record and ask for the kind of
 * radio or DeveloperMode instead, so no edit on this screen can open or close another control.
 */
#include "common/CCmPowerSave.h"

#include "Inc/ComboLists.h"
#include "common/CommonLists.h"
#include "common/RadioKind.h"

namespace {
using O = OptionData;

// These take the record because a row's conditions are predicates on the model; the answer comes
// from global state.
bool Handheld(const O&) { return !IsMobileRadio(); }
bool HandheldWithDisplay(const O&) { return !IsMobileRadio() && HasDisplay(); }
bool Developer(const O&) { return DeveloperMode != 0; }
bool Never(const O&) { return false; }

// The tag keeps the low seven bits of each character from a blank on, cut
// and padded with blanks to 12.
FieldBinding<O> TagRow() {
  return bind::Entry<O>(
             IDC_PS_TAG, CharClass::Printable, 12,
             [](const O& o) { return FormatOne("%-12.12s", o.powerOnTag.c_str()); },
             [](O& o, const std::string& text) {
               std::string tag;
               // Masking comes before the test for a blank: 0xC1 becomes "A" and is kept, while
               // 0x8A becomes 0x0A and is dropped. A dropped character uses up no place, so the
               // limit of 12 counts kept ones.
               for (char c : text) {
                 const char low = static_cast<char>(static_cast<unsigned char>(c) & 0x7F);
                 if (low >= ' ' && tag.size() < 12) tag += low;
               }
               // After an edit the tag is exactly 12 characters long: "AB" is followed by ten
               // blanks, and an empty text gives twelve.
               tag.resize(12, ' ');
               o.powerOnTag = tag;
               return ParseResult::Accepted;
             })
      .EnabledWhen([](const O&) { return HasDisplay(); });
}

// A decimal field with the range 0 to hi. The format is applied to a long, so it needs an "ld"
// conversion. Its pointer stays in the row, so the string must live as long as the row does, as a
// literal does.
template <class T>
FieldBinding<O> Clamped(int id, T O::*field, long hi, const char* format) {
  // The length limit follows from hi: 15 allows two characters, 255 allows three.
  return bind::Value(
             id, field, 0, hi, bind::ParseDecimal,
             [format](long v) { return FormatOne(format, v); }, Refusal::Clamp)
      .CharClass(CharClass::SignedInt)
      .MaxLength(hi > 99 ? 3 : 2);
}

// The tag needs a display on either kind of radio, while the lamp lists need a handheld that has
// one. The system save list appears only with DeveloperMode set, and the transmit power limit
// stays disabled on every radio.
std::vector<FieldBinding<O>> Rows() {
  return {
      TagRow(),
      Clamped(IDC_PS_BEEP_LEVEL, &O::beepLevel, 15, "%-2ld"),
      Clamped(IDC_PS_AF_MIN, &O::afVrMin, 255, "%-3ld"),
      bind::Choice(IDC_PS_TX_TIMER, &O::txTimer, VocabItems(VocabTxTimers)),
      bind::Choice(IDC_PS_PENALTY, &O::penaltyTimer, VocabItems(VocabPenaltyTimers)),
      bind::Choice(IDC_PS_RELEASE, &O::releaseTimer, VocabItems(VocabReleaseTimers)),
      bind::Choice(IDC_PS_APO, &O::autoPowerOff, VocabItems(VocabAutoPowerOffModes))
          .EnabledWhen(Handheld),
      bind::Choice(IDC_PS_RX_SAVE, &O::rxSaveRatio, VocabItems(VocabRxSaveRatios))
          .EnabledWhen(Handheld),
      bind::Choice(IDC_PS_MIC_GAIN, &O::micGain, VocabItems(VocabMicGains)),
      bind::Choice(IDC_PS_EXT_MIC_GAIN, &O::extMicGain, VocabItems(VocabMicGains))
          .EnabledWhen(Handheld),
      bind::Choice(IDC_PS_LAMP, &O::lampMode, VocabItems(VocabLampModes))
          .EnabledWhen(HandheldWithDisplay),
      bind::Choice(IDC_PS_RX_LAMP, &O::rxLamp, VocabItems(VocabOffOn))
          .EnabledWhen(HandheldWithDisplay),
      bind::Choice(IDC_PS_SYSTEM_SAVE, &O::systemSave, VocabItems(VocabDisableEnable))
          .ShownWhen(Developer)
          .WithLabel(IDC_PS_SYSTEM_SAVE_LABEL),
      bind::Choice(IDC_PS_TX_POWER_LIMIT, &O::txPowerLimit, VocabItems(VocabTxPowerLimits))
          .EnabledWhen(Never)
          .WithLabel(IDC_PS_TX_POWER_LIMIT_LABEL),
      // The labels of the handheld-only lists follow the radio, not their
      // lists (a handheld without a display keeps its lamp labels).
      bind::Label<O>(IDC_PS_APO_LABEL).EnabledWhen(Handheld),
      bind::Label<O>(IDC_PS_RX_SAVE_LABEL).EnabledWhen(Handheld),
      bind::Label<O>(IDC_PS_EXT_MIC_GAIN_LABEL).EnabledWhen(Handheld),
      bind::Label<O>(IDC_PS_LAMP_LABEL).EnabledWhen(Handheld),
      bind::Label<O>(IDC_PS_RX_LAMP_LABEL).EnabledWhen(Handheld),
  };
}
}  // namespace

CCmPowerSave::CCmPowerSave(Window* parent)
    : CCmScreen(kTemplateId, parent), fields_{option_, Rows()} {}

void CCmPowerSave::LoadModels() { option_.LoadFromImage(RadioImage); }

void CCmPowerSave::InitControls() {
  // option_ has been loaded by now, because CCmScreen::OnInitDialog calls LoadModels first;
  // ShowAll would otherwise show values that are not the radio's.
  Bind(fields_);
  fields_.ShowAll();
}

void CCmPowerSave::StoreModels() { option_.StorePowerSaving(RadioImage); }
