/*
 * Assigns functions to the connector's lines in a port table shared with the sheet's other page.
 * Beside each line's function code the table holds an in-use mark per function; Line's setter
 * updates both together, and InputItems and OutputItems read the marks to leave out functions
 * already taken. Changes stay in the shared models until OnOK writes them to the radio image.
 */
#include "common/CCmDsubPage1.h"

#include "model/DisplayTexts.h"
#include "model/ModelGlobals.h"
#include "model/OptionState.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"

namespace {
using P = DsubPorts;

bool Display() { return TheRadioSetup && TheRadioSetup->lcdType != 0; }

// A line's function, keeping the in-use marks; a function on one side of
// a line clears the other side.
FieldRef<P, int> Line(bool input, int position) {
  return {[input, position](const P& p) {
            return int{input ? p.inputs[position] : p.outputs[position]};
          },
          [input, position](P& p, int code) {
            // Marks are indexed by code - 1, since code 0 means no function and has no mark. With
            // output 4 on a line, choosing input 7 sets inputInUse[6], clears outputInUse[3] and
            // sets the output to 0.
            std::uint8_t& own = input ? p.inputs[position] : p.outputs[position];
            std::uint8_t* ownMarks = input ? p.inputInUse : p.outputInUse;
            // The old mark goes before the new one is set, so choosing the same function again
            // leaves it marked.
            if (own >= 1) ownMarks[own - 1] = 0;
            own = static_cast<std::uint8_t>(code);
            if (code >= 1) ownMarks[code - 1] = 1;
            if (code == 0) return;
            std::uint8_t& other = input ? p.outputs[position] : p.inputs[position];
            std::uint8_t* otherMarks = input ? p.outputInUse : p.inputInUse;
            if (other >= 1) otherMarks[other - 1] = 0;
            other = 0;
          }};
}
}  // namespace

CCmDsubPage1::CCmDsubPage1(std::shared_ptr<DsubModels> models)
    : HSettingsPage(kTemplateId), models_(std::move(models)), fields_(models_->ports, Rows()) {}

std::vector<ChoiceItem> CCmDsubPage1::InputItems(int position) const {
  const P& p = models_->ports;
  std::vector<ChoiceItem> items;
  for (int code = 0; code < VocabSize(VocabDsubInput); ++code) {
    if ((code == 2 || code == 5) && !Display()) continue;  // DIMMER, Group SCAN
    if (code == 12) continue;                              // TX Request
    if (code == 20 && position != 0) continue;             // Ignition
    // The line's own function stays in its list although it is marked, or the current choice would
    // be missing from it.
    if (code >= 1 && p.inputInUse[code - 1] && code != p.inputs[position]) continue;
    items.push_back({VocabText(VocabDsubInput, code), code});
  }
  return items;
}

std::vector<ChoiceItem> CCmDsubPage1::OutputItems(int position) const {
  const P& p = models_->ports;
  // Without option state the radio counts as not 5-tone, and codes 10 to 13 are not offered.
  const bool fiveTone = TheOptionState && TheOptionState->signallingFamily == 0;
  std::vector<ChoiceItem> items;
  for (int code = 0; code < VocabSize(VocabDsubOutput); ++code) {
    if (code >= 10 && code <= 13 && !fiveTone) continue;  // the 5-tone ACC outputs
    if (code == 3 && !Display()) continue;                // ACC1
    if (code == 9) continue;                              // Emergency (Out)
    if (code >= 1 && p.outputInUse[code - 1] && code != p.outputs[position]) continue;
    items.push_back({VocabText(VocabDsubOutput, code), code});
  }
  return items;
}

std::vector<FieldBinding<P>> CCmDsubPage1::Rows() {
  std::vector<FieldBinding<P>> rows;
  for (int i = 0; i < P::kPins; ++i) {
    rows.push_back(
        bind::List(IDC_DSUB_INPUT_FIRST + i, Line(true, i), [this, i] { return InputItems(i); }));
    rows.push_back(bind::List(IDC_DSUB_OUTPUT_FIRST + i, Line(false, i),
                              [this, i] { return OutputItems(i); }));
  }
  return rows;
}

bool CCmDsubPage1::OnInitDialog() {
  HSettingsPage::OnInitDialog();
  models_->ports.LoadFromImage(RadioImage);
  Bind(fields_);
  fields_.ShowAll();
  // OnOK writes this table too, so it is loaded here even if the other page is never opened.
  models_->channelSwitch.LoadFromImage(RadioImage);
  return true;
}

// Stores both models: the channel switch table needs an input that
// switches channels, or it follows the current group.
void CCmDsubPage1::OnOK() {
  models_->ports.StoreToImage(RadioImage);
  if (!models_->HasChannelSwitchInput()) models_->channelSwitch.accGroup = 0;
  models_->channelSwitch.StoreToImage(RadioImage);
}
