/*
 * Binds the MDC1200 settings to their controls: a delay in milliseconds, several lists, and pairs
 * of a PTT ID and a message value. Rows builds the bindings once, in the constructor, and
 * InitControls shows them. Extended-MDC mode widens the characters allowed in an ID and brings a
 * prompt of its own.
 */
#include "Signal/CSgMdc1200.h"

#include <cstdio>
#include <string>

#include "Inc/CTypedEdit.h"
#include "Inc/ComboLists.h"
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"
#include "platform/Host.h"

namespace {
using Row = FieldBinding<Mdc1200Data>;

bool IsPttIdField(int id) {
  return id >= IDC_MDC_PTT_ID_FIRST && id < IDC_MDC_PTT_ID_FIRST + Mdc1200Data::kPairs;
}

// The delay in milliseconds; the model keeps 20 ms units, the rest dropped.
FieldRef<Mdc1200Data, long> DelayMs() {
  // Typing 250 stores 12 and is then shown as 240. Values below 20 become 0.
  return {[](const Mdc1200Data& m) { return static_cast<long>(m.aniDelay) * 20; },
          [](Mdc1200Data& m, long ms) { m.aniDelay = static_cast<int>(ms / 20); }};
}

Row Switch(int id, int Mdc1200Data::*field) {
  return bind::List(id, field, VocabList(VocabDisableEnable));
}
}  // namespace

std::vector<Row> CSgMdc1200::Rows() {
  std::vector<Row> rows;
  // The field shows "240 msec" but is read by its leading number, so the shown text can be taken
  // back unchanged. A number outside 0 to kMaxDelayMs is clamped, not refused.
  rows.push_back(
      bind::Value(
          IDC_MDC_ANI_DELAY, DelayMs(), 0, Mdc1200Data::kMaxDelayMs,
          [](const std::string& text) { return std::optional<long>(bind::LeadingInteger(text)); },
          [](long ms) {
            char buf[24];
            std::snprintf(buf, sizeof buf, "%ld msec", ms);
            return std::string(buf);
          },
          Refusal::Clamp)
          .CharClass(CharClass::UnsignedInt)
          .MaxLength(4));
  rows.push_back(
      bind::List(IDC_MDC_ANI_LOCKOUT, &Mdc1200Data::aniLockout, VocabList(VocabMdcAniLockouts)));
  rows.push_back(Switch(IDC_MDC_ANI_PRESS, &Mdc1200Data::aniPress));
  rows.push_back(Switch(IDC_MDC_ANI_RELEASE, &Mdc1200Data::aniRelease));
  rows.push_back(Switch(IDC_MDC_WAIT_TONE, &Mdc1200Data::waitTone));
  rows.push_back(Switch(IDC_MDC_COURTESY_TONE, &Mdc1200Data::courtesyTone));
  rows.push_back(Switch(IDC_MDC_ANI_SUB_AUDIO, &Mdc1200Data::aniWithSubAudio));
  // In extended-MDC mode every hex ID may be typed; else none above DEEE.
  const CharClass idClass = ExtendedMdcMode ? CharClass::Hex : CharClass::ToneDigits;
  // Each pair fills two controls from separate id ranges, both counted by n. The typed texts pass
  // through the model's own conversions before they are kept.
  for (int n = 0; n < Mdc1200Data::kPairs; ++n) {
    rows.push_back(bind::Text(IDC_MDC_PTT_ID_FIRST + n,
                              FieldRef<Mdc1200Data, std::string>{
                                  [n](const Mdc1200Data& m) { return m.pttId[n]; },
                                  [n](Mdc1200Data& m, std::string t) {
                                    m.pttId[n] = Mdc1200Data::PttIdOfText(t);
                                  }},
                              4)
                       .CharClass(idClass));
    rows.push_back(bind::Text(IDC_MDC_MESSAGE_VALUE_FIRST + n,
                              FieldRef<Mdc1200Data, std::string>{
                                  [n](const Mdc1200Data& m) { return m.messageValue[n]; },
                                  [n](Mdc1200Data& m, std::string t) {
                                    m.messageValue[n] = Mdc1200Data::MessageValueOfText(t);
                                  }},
                              4)
                       .CharClass(CharClass::Hex)
                       .EnabledWhen([](const Mdc1200Data&) { return DeveloperMode != 0; }));
  }
  return rows;
}

CSgMdc1200::CSgMdc1200(Window* parent) : CCmScreen(IDD_MDC1200, parent), fields_{mdc_, Rows()} {}

void CSgMdc1200::InitControls() {
  Bind(fields_);
  fields_.ShowAll();
}

bool CSgMdc1200::OnCommand(int id, unsigned code) {
  // Only a PTT ID field gaining the focus in extended mode is handled here, and the base class
  // does not see it; everything else goes on to CCmScreen.
  if (ExtendedMdcMode && IsPttIdField(id) && IsSetFocusNotification(id, code)) {
    ShowPrompt(IDS_MDC_PTT_ID_EXTENDED);
    return true;
  }
  return CCmScreen::OnCommand(id, code);
}

bool CSgMdc1200::OnHelpInfo(const HelpInfo& info) {
  // A context id of 0 means the control has no topic of its own, so the screen's topic is opened.
  HtmlHelp(info.contextId ? info.contextId : kHelpContext);
  return true;
}
