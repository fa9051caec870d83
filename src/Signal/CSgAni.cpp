/*
 * Edits how the radio identifies itself and carries a change of type over to the channels. The
 * bound fields write into state_, where the chosen type is kept apart from the type in the loaded
 * record. OnOK compares the two, adapts the channels if they differ and then stores the record.
 */
#include "Signal/CSgAni.h"

#include "Inc/CTypedEdit.h"
#include "Inc/ComboLists.h"
#include "model/ChannelColumns.h"
#include "model/ChannelTable.h"
#include "model/DtmfData.h"
#include "model/Mdc1200Data.h"
#include "model/ModelGlobals.h"
#include "model/OptionState.h"
#include "model/RadioImage.h"

namespace {
using State = CSgAni::State;

// Looks at the chosen type, not the stored one, so the DTMF fields can follow the list before OK.
bool TypeIsDtmf(const State& s) { return s.type == CSgAni::kTypeDtmf; }
}  // namespace

CSgAni::CSgAni(Window* parent)
    : CCmScreen(IDD_ANI, parent),
      fields_{
          state_,
          {
              bind::List(IDC_ANI_TYPE, &State::type, DataList({{"DTMF", 0}, {"MDC1200", 1}}))
                  .EnabledWhen([](const State&) {
                    // The type is locked only when an option state exists and names the MDC1200
                    // unit; with no option state it stays open.
                    return !(TheOptionState && TheOptionState->unitCode == kMdc1200Unit);
                  }),
              bind::List(
                  IDC_ANI_TRANSMIT,
                  FieldRef<State, int>{[](const State& s) { return s.ani.aniTransmitMethod; },
                                       [](State& s, int v) {
                                         s.ani.aniTransmitMethod = static_cast<std::uint8_t>(v);
                                       }},
                  DataList({{"PTT Pressed", 0}, {"PTT Released", 1}}))
                  .EnabledWhen(TypeIsDtmf),
              bind::List(
                  IDC_ANI_DELAY,
                  FieldRef<State, int>{
                      [](const State& s) { return s.ani.aniDelay; },
                      [](State& s, int v) { s.ani.aniDelay = static_cast<std::uint8_t>(v); }},
                  DataList({{"50 msecs", 0}, {"100 msecs", 1}, {"300 msecs", 2}, {"500 msecs", 3}}))
                  .EnabledWhen(TypeIsDtmf),
              bind::List(
                  IDC_ANI_SPEED,
                  FieldRef<State, int>{
                      [](const State& s) { return s.ani.aniDigitTime; },
                      [](State& s, int v) { s.ani.aniDigitTime = static_cast<std::uint8_t>(v); }},
                  DataList({{"25 msecs", 0}, {"33 msecs", 1}, {"50 msecs", 2}, {"66 msecs", 3}}))
                  .EnabledWhen(TypeIsDtmf),
              bind::Text(IDC_ANI_CODE,
                         FieldRef<State, std::string>{
                             [](const State& s) { return s.ani.aniCode; },
                             [](State& s, std::string code) { s.ani.aniCode = code; }},
                         15)
                  .CharClass(CharClass::Dtmf)
                  .EnabledWhen(TypeIsDtmf),
          }} {}

void CSgAni::LoadModels() {
  DtmfData().LoadAni(state_.ani, RadioImage);
  // The copy is what the user changes; aniType keeps the old value for OnOK to compare with.
  state_.type = state_.ani.aniType;
}

void CSgAni::InitControls() {
  Bind(fields_);
  fields_.ShowAll();
}

// Enter applies the code and goes no further: it would confirm the screen.
bool CSgAni::PreTranslateMessage(Msg& msg) {
  if (msg.ctrlId == IDC_ANI_CODE && msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN) {
    fields_.Apply(IDC_ANI_CODE);
    return true;
  }
  return CCmScreen::PreTranslateMessage(msg);
}

// The type's consequences reach the channels: OK acts wherever the focus is.
void CSgAni::OnOK() {
  // The code field may still have the focus with its text not yet applied.
  fields_.Apply(IDC_ANI_CODE);
  const bool typeChanged = state_.type != state_.ani.aniType;
  if (typeChanged) {
    // Must run before aniType is overwritten only in the sense that typeChanged was taken first;
    // the flag is used again below, after both values have become equal.
    ChangeChannelsForType(state_.type);
    state_.ani.aniType = static_cast<std::uint8_t>(state_.type);
    DataModified = 1;
  }
  DtmfData().StoreAni(state_.ani, RadioImage);
  // The MDC1200 settings are reset only on a switch to that type. Pressing OK with MDC1200 already
  // stored leaves them alone.
  if (typeChanged && state_.type == kTypeMdc1200) {
    Mdc1200Data mdc;
    mdc.SetDefaults();
    mdc.StoreToImage(RadioImage);
  }
  EndDialog(IDOK);
}

// For MDC1200 every channel loses its DTMF ANI flag. For DTMF only channels with signalling type 4
// are touched: type and number both go to 0, so that no number is left without its type.
void CSgAni::ChangeChannelsForType(int type) {
  if (type == kTypeDtmf) ItemVisible[kItemAni] = 1;
  // The item's visibility is set even when there is no channel table.
  if (!TheChannelTable) return;
  for (ChannelData& c : TheChannelTable->records) {
    if (type == kTypeMdc1200) {
      c.dtmfAni = 0;
    } else if (c.signalType == kMdc1200Signalling) {
      c.signalType = 0;
      c.signalNumber = 0;
    }
  }
  TheChannelTable->StoreToImage(RadioImage);
  // Reading back what was just stored makes the table in memory agree with the image.
  TheChannelTable->LoadFromImage(RadioImage);
}
