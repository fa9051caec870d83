/*
 * Binds the fields of one DTMF setting record to lists and a one-character text. LoadModels fills
 * the record and works out whether manual dialling is locked, InitControls shows both, and
 * StoreModels writes the record back to the radio image.
 */
#include "Signal/CSgDtmf.h"

#include <string>

#include "Inc/CTypedEdit.h"
#include "Inc/ComboLists.h"
#include "model/DtmfData.h"
#include "model/ModelGlobals.h"
#include "model/OptionUnitAccessors.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"

namespace {
using Row = FieldBinding<DtmfSetting>;

// The number beside each text is the value stored in the byte, not the time or count itself: "3
// times" is stored as 2.
Row Byte(int id, std::uint8_t DtmfSetting::*field, std::vector<ChoiceItem> items) {
  return bind::List(id, field, DataList(std::move(items)));
}
}  // namespace

CSgDtmf::CSgDtmf(Window* parent)
    : CCmScreen(IDD_DTMF_SETTING, parent),
      fields_{
          setting_,
          {
              bind::Text(IDC_DTMF_PAUSE_CODE, &DtmfSetting::pauseCharacter, 1)
                  .CharClass(CharClass::Dtmf),
              Byte(IDC_DTMF_PAUSE_TIME, &DtmfSetting::pauseTime,
                   {{"0.5 sec", 0},
                    {"1 sec", 1},
                    {"2 secs", 2},
                    {"3 secs", 3},
                    {"4 secs", 4},
                    {"5 secs", 5},
                    {"6 secs", 6},
                    {"7 secs", 7}})
                  .EnabledWhen([](const DtmfSetting& s) { return !s.pauseCharacter.empty(); }),
              Byte(IDC_DTMF_SPEED, &DtmfSetting::transmitSpeed,
                   {{"50  msecs", 0}, {"100 msecs", 1}}),
              Byte(IDC_DTMF_MONITOR, &DtmfSetting::monitorMode, {{"Disable", 0}, {"Enable", 1}}),
              Byte(IDC_DTMF_ANSWER_BACK, &DtmfSetting::answerBack, {{"Off", 0}, {"On", 1}}),
              Byte(IDC_DTMF_CALL_TIMES, &DtmfSetting::callTimes,
                   {{"Off", 0}, {"1 time", 1}, {"3 times", 2}, {"5 times", 3}}),
              Byte(IDC_DTMF_MANUAL_DIAL, &DtmfSetting::dtmfKeypad, {{"Disable", 0}, {"Enable", 1}})
                  .EnabledWhen([this](const DtmfSetting&) { return !keypadLocked_; }),
          }} {}

// Manual dialling is locked for model variant 1, and for product type 0 when the image reports a
// keypad microphone. The flag has to be set before ShowAll, because the enabling condition of the
// manual dial field reads it.
void CSgDtmf::LoadModels() {
  DtmfData().LoadDtmfSetting(setting_, RadioImage);
  RadioSetup setup;
  setup.LoadFromImage(RadioImage);
  keypadLocked_ =
      setting_.modelVariant == 1 || (setup.productType == 0 && fgetKeypadMic(RadioImage));
}

void CSgDtmf::InitControls() {
  Bind(fields_);
  fields_.ShowAll();
}

// The pause time follows the typed pause character at once.
bool CSgDtmf::OnCommand(int id, unsigned code) {
  if (id == IDC_DTMF_PAUSE_CODE && code == EN_CHANGE)
    Item(IDC_DTMF_PAUSE_TIME).EnableWindow(!GetDlgItemText(IDC_DTMF_PAUSE_CODE).empty());
  return CCmScreen::OnCommand(id, code);
}

void CSgDtmf::StoreModels() {
  DataModified = 1;
  DtmfData().StoreDtmfSetting(setting_, RadioImage);
}
