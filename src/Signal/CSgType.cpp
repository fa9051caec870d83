/*
 * Edits the signalling family directly in the shared option state, so the list has no copy of its
 * own. The setter raises OptionUnitChanged, and OnOK takes that flag as the order to reset the
 * signalling areas of the image. Cancel relies on the image still holding the old family.
 */
#include "Signal/CSgType.h"

#include "Inc/ComboLists.h"
#include "model/ChannelTable.h"
#include "model/DsubPorts.h"
#include "model/ModelGlobals.h"
#include "model/OptionState.h"
#include "model/RadioImage.h"
#include "model/ToneCommon1.h"
#include "model/ToneCommon2.h"
#include "model/ToneDecodes.h"
#include "model/ToneEncodes.h"
#include "model/ToneSystems.h"
#include "model/ToneTiming.h"

namespace {
constexpr int kFiveTone = 0;

FieldRef<CSgType, int> Family() {
  // Without an option state the list shows 2-Tone, and a choice is dropped without raising the
  // flag.
  return {[](const CSgType&) { return TheOptionState ? TheOptionState->signallingFamily : 1; },
          [](CSgType&, int family) {
            if (!TheOptionState) return;
            TheOptionState->signallingFamily = static_cast<std::uint8_t>(family);
            OptionUnitChanged = 1;
          }};
}
}  // namespace

CSgType::CSgType(Window* parent)
    : CCmScreen(IDD_SIGNALLING_TYPE, parent),
      fields_{*this,
              {
                  bind::List(IDC_SIGNALLING_TYPE_LIST, Family(),
                             DataList({{"5-Tone", 0}, {"2-Tone", 1}})),
              }} {}

void CSgType::LoadModels() {
  // The flag is a shared global; a value left over from before would make OnOK reset the
  // signalling with no choice made.
  OptionUnitChanged = 0;
  if (TheOptionState) TheOptionState->LoadFromImage(RadioImage);
}

void CSgType::InitControls() {
  Bind(fields_);
  fields_.ShowAll();
}

// The choice is the whole point of the screen: OK acts wherever the focus is.
void CSgType::OnOK() {
  if (TheOptionState) TheOptionState->StoreToImage(RadioImage);
  if (OptionUnitChanged && TheOptionState) {
    // The flags are cleared in the channel table in memory and reach the image only with the store
    // further down.
    if (TheOptionState->signallingFamily == kFiveTone && TheChannelTable) {
      const int records = ChannelTable::LayoutRecords();
      for (int j = 0; j < records; ++j) TheChannelTable->records[j].dtmfAni = 0;
    }
    ResetSignalling(RadioImage);
  }
  if (TheChannelTable) TheChannelTable->StoreToImage(RadioImage);
  EndDialog(IDOK);
}

void CSgType::OnCancel() {
  // The setter has already changed the shared state, so the old family is read back from the
  // image, which is not written before OK.
  if (TheOptionState) TheOptionState->LoadFromImage(RadioImage);
  OptionUnitChanged = 0;
  EndDialog(IDCANCEL);
}

void CSgType::ResetSignalling(std::uint8_t* img) {
  if (TheOptionState) TheOptionState->StoreToImage(img);
  ToneCommon1 common1;
  ToneCommon2 common2;
  ToneTiming timing;
  ToneSystems systems;
  ToneDecodes decodes;
  ToneEncodes encodes;
  DsubPorts dsub;
  // The first load takes the family from the bit just written.
  common1.LoadFromImage(img);
  common2.LoadFromImage(img);
  timing.LoadFromImage(img);
  systems.LoadFromImage(img);
  decodes.LoadFromImage(img);
  encodes.LoadFromImage(img);
  dsub.LoadFromImage(img);
  // A missing option state counts as 2-tone, the same fallback the list uses.
  const bool twoTone = !TheOptionState || TheOptionState->signallingFamily != kFiveTone;
  if (twoTone) {
    common1.SetDefaults2Tone();
    common2.SetDefaults2Tone();
    timing.SetDefaults2Tone();
    systems.SetDefaults2Tone();
    decodes.SetDefaults2Tone();
    encodes.SetDefaults2Tone();
  } else {
    common1.SetDefaults5Tone();
    common2.SetDefaults5Tone();
    timing.SetDefaults5Tone();
    systems.SetDefaults5Tone();
    decodes.SetDefaults5Tone();
    encodes.SetDefaults5Tone();
  }
  common1.StoreToImage(img);
  common2.StoreToImage(img);
  timing.StoreToImage(img);
  systems.StoreToImage(img);
  decodes.format(img);
  encodes.StoreToImage(img);
  // The port settings go back to the image for 2-tone only; for 5-tone they stay as the image had
  // them.
  if (twoTone) {
    dsub.ClearFiveToneOutputs();
    dsub.StoreToImage(img);
  }
}
