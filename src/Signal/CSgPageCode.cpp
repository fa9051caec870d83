/*
 * Edits codes and modes directly in the byte buffer that DtmfData fills from the radio image and
 * later writes back. Typing changes only the controls at first; the text reaches the buffer when
 * its binding is applied, through SetCode. OK applies the codes itself, then clears the emptied
 * ones from the channel table and stores both buffer and channels.
 */
#include "Signal/CSgPageCode.h"

#include <vector>

#include "Inc/CTypedEdit.h"
#include "Inc/ComboLists.h"
#include "model/ChannelTable.h"
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"

namespace {
using State = CSgPageCode::State;
// Codes take bytes 0 to 39, four per code, and the mode bytes follow, one per code. For i = 2 the
// digits are in bytes 8 to 10 and the mode is in byte 42.
constexpr int kModeByte = 40;

bool IsCodeField(int id) {
  return id >= IDC_PAGE_CODE_FIRST && id < IDC_PAGE_CODE_FIRST + CSgPageCode::kCodes;
}

std::vector<FieldBinding<State>> Rows() {
  std::vector<FieldBinding<State>> rows;
  for (int i = 0; i < CSgPageCode::kCodes; ++i) {
    rows.push_back(bind::Text(IDC_PAGE_CODE_FIRST + i,
                              FieldRef<State, std::string>{
                                  [i](const State& s) { return s.Code(i); },
                                  [i](State& s, std::string text) { s.SetCode(i, text); }},
                              CSgPageCode::kDigits)
                       .CharClass(CharClass::DigitsAbcd));
    // The last code is for encoding only.
    const int modes = i == CSgPageCode::kCodes - 1 ? 1 : -1;
    rows.push_back(
        bind::List(IDC_PAGE_MODE_FIRST + i,
                   FieldRef<State, int>{[i](const State& s) { return s.buffer[kModeByte + i]; },
                                        [i](State& s, int mode) {
                                          s.buffer[kModeByte + i] = static_cast<char>(mode);
                                        }},
                   VocabList(VocabPagingCodeMode, modes))
            .EnabledWhen([i](const State& s) { return !s.Code(i).empty(); }));
  }
  return rows;
}
}  // namespace

std::string State::Code(int i) const {
  std::string code;
  for (int k = 0; k < kDigits && buffer[4 * i + k] != '\0'; ++k) code += buffer[4 * i + k];
  return code;
}

// Short codes are filled with zeros: "7" becomes "700". An empty text writes three null
// characters, resets the mode to 0 and marks the code as emptied; a later non-empty text takes the
// mark away. The fourth byte of the slot is left untouched.
void State::SetCode(int i, const std::string& text) {
  std::string code = text.substr(0, kDigits);
  emptied[i] = code.empty();
  if (!code.empty())
    while (code.size() < kDigits) code += '0';
  else
    buffer[kModeByte + i] = 0;
  for (int k = 0; k < kDigits; ++k)
    buffer[4 * i + k] = k < static_cast<int>(code.size()) ? code[k] : '\0';
}

CSgPageCode::CSgPageCode(Window* parent)
    : CCmScreen(IDD_PAGING_CODE, parent), fields_{state_, Rows()} {}

void CSgPageCode::LoadModels() { DtmfData().LoadPagingCodes(state_.buffer, RadioImage); }

void CSgPageCode::InitControls() {
  Bind(fields_);
  fields_.ShowAll();
}

// A code's list follows the typed text at once; an empty code is "ENC Only".
bool CSgPageCode::OnCommand(int id, unsigned code) {
  // Only the list control changes here. The mode byte follows when SetCode receives the empty
  // text.
  if (IsCodeField(id) && code == EN_CHANGE) {
    const bool hasCode = !GetDlgItemText(id).empty();
    Control& list = Item(IDC_PAGE_MODE_FIRST + (id - IDC_PAGE_CODE_FIRST));
    list.EnableWindow(hasCode);
    if (!hasCode) list.SetCurSel(0);
  }
  return CCmScreen::OnCommand(id, code);
}

// Enter applies a code and goes no further: it would confirm the screen.
bool CSgPageCode::PreTranslateMessage(Msg& msg) {
  if (IsCodeField(msg.ctrlId) && msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN) {
    fields_.Apply(msg.ctrlId);
    return true;
  }
  return CCmScreen::PreTranslateMessage(msg);
}

// The codes reach the channels: OK acts wherever the focus is.
void CSgPageCode::OnOK() {
  // Applying comes first, because the loop below relies on the emptied marks that SetCode sets.
  // Channels count paging codes from 1, so i = 0 clears code 1.
  for (int i = 0; i < kCodes; ++i) fields_.Apply(IDC_PAGE_CODE_FIRST + i);
  for (int i = 0; i < kCodes; ++i)
    if (state_.emptied[i] && TheChannelTable) TheChannelTable->ClearPageCode(i + 1);
  DtmfData().StorePagingCodes(state_.buffer, RadioImage);
  if (TheChannelTable) TheChannelTable->StoreToImage(RadioImage);
  EndDialog(IDOK);
}
