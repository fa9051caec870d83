/*
 * Builds a table row for each key from keyRows_ and runs it on a private copy of the key settings,
 * which LoadModels fills and StoreModels writes back. Derived screens supply the storage place,
 * the in-use marks and the function list through virtual methods. ReadRadio collects what the
 * offering rules need, so LoadModels must run before the lists are built. Picking a function moves
 * the in-use mark along with it.
 */
#include "common/CCmKeyFunction.h"

#include "Inc/ComboLists.h"
#include "model/KeyAccessors.h"
#include "model/ModelGlobals.h"
#include "model/OptionState.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "model/RadioTypeCode.h"

// TableRows runs inside this constructor, so the rows may call the virtual methods solely from
// lambdas used later; a direct call here would reach a pure virtual. keyRows_ must stay declared
// before fields_, which is built from it.
CCmKeyFunction::CCmKeyFunction(int templateId, Window* parent, std::vector<KeyRow> rows)
    : CCmScreen(templateId, parent), keyRows_(std::move(rows)), fields_{keys_, TableRows()} {}

void CCmKeyFunction::ReadRadio(KeyContext& x) const {
  RadioSetup setup;
  setup.LoadFromImage(RadioImage);
  RadioTypeCode typeCode;
  typeCode.LoadFromImage(RadioImage);
  x.display = setup.lcdType != 0;
  x.modelVariant = setup.txPowerMid != 0;
  x.productType3 = setup.productType == 3;
  // The image keeps the low bands as VHF; the shared set-up knows them.
  x.band = TheRadioSetup ? TheRadioSetup->band : setup.band;
  x.firmware = typeCode.firmwareVersion;
  x.unit = TheOptionState ? TheOptionState->unitCode : 0;
  x.twoTone = TheOptionState && TheOptionState->signallingFamily == 1;
  x.editionK = EditionK == 3;
  x.callAlertOption = HasCallAlertOption(RadioImage) != 0;
  x.p25EncryptionOption = HasP25EncryptionOption(RadioImage) != 0;
}

void CCmKeyFunction::LoadModels() {
  keys_.LoadFromImage(RadioImage);
  ReadRadio(radio_);
}

int CCmKeyFunction::CodeOf(const KeyRow& row) const {
  // The cast is needed because Code returns a writable reference; the value is just read.
  return Code(const_cast<KeyFunctions&>(keys_), row);
}

std::vector<ChoiceItem> CCmKeyFunction::Items(const KeyRow& row) const {
  const VocabId run = Functions(row);
  const int own = CodeOf(row);
  std::vector<ChoiceItem> items;
  for (int code = 0; code < VocabSize(run); ++code) {
    // Code 0 is not tested against Taken, so several keys may hold it.
    const bool offered = (row.toggle ? OffersToggleFunction(code, radio_)
                                     : OffersKeyFunction(Column(row), row.slot, code, radio_)) &&
                         !(code >= 1 && Taken(keys_, row, code));
    if (offered || code == own) items.push_back({VocabText(run, code), code});
  }
  return items;
}

std::vector<FieldBinding<KeyFunctions>> CCmKeyFunction::TableRows() {
  std::vector<FieldBinding<KeyFunctions>> rows;
  for (const KeyRow& row : keyRows_) {
    FieldRef<KeyFunctions, int> field{
        [this, row](const KeyFunctions& k) { return int{Code(const_cast<KeyFunctions&>(k), row)}; },
        [this, row](KeyFunctions& k, int code) {
          std::uint8_t& slot = Code(k, row);
          // The old mark goes first, or picking the same function again would clear the mark just
          // set.
          if (slot >= 1) Mark(k, row, slot, false);
          slot = static_cast<std::uint8_t>(code);
          if (code >= 1) Mark(k, row, code, true);
        }};
    rows.push_back(bind::List(row.ctrlId, field, [this, row] { return Items(row); })
                       .WithLabel(row.ctrlId + kLabelOffset)
                       .EnabledWhen([this, row](const KeyFunctions&) { return Enabled(row); })
                       .ShownWhen([this, row](const KeyFunctions&) { return Shown(row); }));
  }
  return rows;
}

void CCmKeyFunction::InitControls() {
  Bind(fields_);
  fields_.ShowAll();
}

void CCmKeyFunction::StoreModels() { keys_.StoreToImage(RadioImage); }

// Any OK stores, whatever has the focus.
void CCmKeyFunction::OnOK() {
  StoreModels();
  EndDialog(IDOK);
}
