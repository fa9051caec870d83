/*
 * Keeps the codes, their modes and the handheld flag in one State, which the bound fields read and
 * change through SetCode, SetSubCode and SetMode. LoadModels sets the flag before the fields are
 * shown, because it decides which stored code Code(i) refers to and which fields are enabled. Key
 * and focus messages are looked at before the base class gets them, to invert a code or to drop a
 * sub code that has no main code.
 */
#include "Signal/CSgNonStdDcs.h"

#include <vector>

#include "Inc/CTypedEdit.h"
#include "Inc/ComboLists.h"
#include "model/ChannelTable.h"
#include "model/Codecs.h"
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"

namespace {
constexpr const char* kEmptyCode = "000";
constexpr int kCount = NonStdDcs::kCount;

// The fields of one kind have consecutive control ids, so the id minus the first id is the entry
// index, 0 to kCount - 1.
bool InRange(int id, int first) { return id >= first && id < first + kCount; }
bool IsCodeField(int id) { return InRange(id, IDC_NONSTD_DCS_CODE_FIRST); }
bool IsSubCodeField(int id) { return InRange(id, IDC_NONSTD_DCS_SUB_CODE_FIRST); }

using State = CSgNonStdDcs::State;

// A mobile set has no modes: its mode lists stay empty.
std::vector<FieldBinding<State>> Rows(const State& state) {
  std::vector<FieldBinding<State>> rows;
  for (int i = 0; i < kCount; ++i) {
    rows.push_back(
        bind::List(IDC_NONSTD_DCS_MODE_FIRST + i,
                   FieldRef<State, int>{[i](const State& s) { return s.dcs.entries[i].mode; },
                                        [i](State& s, int mode) { s.SetMode(i, mode); }},
                   [&state] {
                     // Reads the flag through the reference when the choices are asked for. The
                     // constructor builds these rows while handheld is still false; a copy taken
                     // then would leave a handheld's mode lists empty.
                     return state.handheld ? VocabList(VocabSigDcsMode)()
                                           : std::vector<ChoiceItem>{};
                   })
            .EnabledWhen([](const State& s) { return s.handheld; }));
    rows.push_back(bind::Text(IDC_NONSTD_DCS_CODE_FIRST + i,
                              FieldRef<State, std::string>{
                                  [i](const State& s) { return s.Code(i); },
                                  [i](State& s, std::string text) { s.SetCode(i, text); }},
                              3)
                       .CharClass(CharClass::Octal));
    rows.push_back(
        bind::Text(IDC_NONSTD_DCS_SUB_CODE_FIRST + i,
                   FieldRef<State, std::string>{
                       [i](const State& s) {
                         return s.handheld ? s.dcs.entries[i].subCode : std::string();
                       },
                       [i](State& s, std::string text) { s.SetSubCode(i, text); }},
                   3)
            .CharClass(CharClass::Octal)
            .EnabledWhen([i](const State& s) { return s.handheld && s.dcs.entries[i].mode == 1; }));
  }
  return rows;
}
}  // namespace

std::string CSgNonStdDcs::CompletedCode(const std::string& text) {
  // Cuts to three characters, then fills: "1234" gives "123", "12" gives "120", and an empty text
  // gives "000", which is the empty code the rest of the screen tests for.
  std::string code = text.substr(0, 3);
  while (code.size() < 3) code += '0';
  return code;
}

void State::SetCode(int i, const std::string& text) {
  Code(i) = CompletedCode(text);
  // A "Normal" entry sends its code as its sub code.
  if (handheld && dcs.entries[i].mode == 0) dcs.entries[i].subCode = Code(i);
}

void State::SetSubCode(int i, const std::string& text) {
  if (!handheld) return;
  dcs.entries[i].subCode = CompletedCode(text);
  subJustTaken = i;
}

// Going to mode 0 overwrites the sub code with the main code; going to another mode keeps the sub
// code as it is. A mobile set ignores the call.
void State::SetMode(int i, int mode) {
  if (!handheld) return;
  dcs.entries[i].mode = mode;
  if (mode == 0) dcs.entries[i].subCode = dcs.entries[i].handheldCode;
}

CSgNonStdDcs::CSgNonStdDcs(Window* parent)
    : CCmScreen(IDD_NONSTD_DCS, parent), fields_{state_, Rows(state_)} {
  RefusePaste();
}

void CSgNonStdDcs::LoadModels() {
  state_.handheld = IsHandheldLayout();
  state_.dcs.LoadFromImage(RadioImage);
}

void CSgNonStdDcs::InitControls() {
  Bind(fields_);
  fields_.ShowAll();
}

bool CSgNonStdDcs::PreTranslateMessage(Msg& msg) {
  const bool field = IsCodeField(msg.ctrlId) || IsSubCodeField(msg.ctrlId);
  // F3 is consumed in these fields even on a mobile set, where it changes nothing.
  if (field && msg.message == WM_KEYDOWN && msg.wParam == VK_F3) {
    if (state_.handheld) InvertField(msg.ctrlId);
    return true;
  }
  // Enter and a double click have taken a sub code as typed.
  const bool byKey =
      (msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN) || msg.message == WM_LBUTTONDBLCLK;
  if (IsSubCodeField(msg.ctrlId) && byKey) state_.subJustTaken = -1;
  return CCmScreen::PreTranslateMessage(msg);
}

bool CSgNonStdDcs::OnCommand(int id, unsigned code) {
  if (IsSubCodeField(id) && code == EN_KILLFOCUS) {
    const int i = id - IDC_NONSTD_DCS_SUB_CODE_FIRST;
    // With main code "000", a sub code of "120" taken by the focus falls back to "000" here. The
    // marker is cleared before the base class sees the notification, whether or not this branch
    // ran.
    if (state_.subJustTaken == i && state_.dcs.entries[i].handheldCode == kEmptyCode) {
      state_.dcs.entries[i].subCode = kEmptyCode;
      fields_.ShowAll();
    }
    state_.subJustTaken = -1;
  }
  return CCmScreen::OnCommand(id, code);
}

void CSgNonStdDcs::InvertField(int id) {
  // Starts from the text in the control, so digits not yet applied count too. The id must belong
  // to a code or sub code field, since it is turned into an entry index without a check. "000"
  // skips the lookup and stays empty.
  std::string code = CompletedCode(GetDlgItemText(id));
  if (code != kEmptyCode) code = ListDcsEquivalents(code);
  if (IsCodeField(id))
    state_.Code(id - IDC_NONSTD_DCS_CODE_FIRST) = code;
  else
    state_.dcs.entries[id - IDC_NONSTD_DCS_SUB_CODE_FIRST].subCode = code;
  DataModified = 1;
  fields_.ShowAll();
}

void CSgNonStdDcs::StoreModels() {
  state_.dcs.StoreToImage(RadioImage);
  if (!TheChannelTable) return;
  // Code i has channel index 106 + i, so an empty fourth code clears index 109. The channel table
  // is stored after the loop so that the image receives the cleared channels.
  for (int i = 0; i < kCount; ++i)
    if (state_.Code(i) == kEmptyCode) TheChannelTable->ClearSubAudio(-1, kFirstNonStdIndex + i);
  TheChannelTable->StoreToImage(RadioImage);
}
