/*
 * Edits a list of DTMF codes, one text field per code with consecutive control ids. Enter applies
 * a single field, while OnOK applies all of them and stores the list in the radio image.
 */
#include "Signal/CSgDtmfCode.h"

#include <string>
#include <vector>

#include "Inc/CTypedEdit.h"
#include "model/DtmfData.h"
#include "model/RadioImage.h"

namespace {
std::vector<FieldBinding<DtmfCodeList>> Rows() {
  std::vector<FieldBinding<DtmfCodeList>> rows;
  // The index is captured by value, so each row keeps its own code after the loop has ended.
  // Control id and code number must run in step, as OnOK and the Enter handling count ids the same
  // way.
  for (int i = 0; i < DtmfCodeList::kCodes; ++i)
    rows.push_back(bind::Text(IDC_DTMF_CODE_FIRST + i,
                              FieldRef<DtmfCodeList, std::string>{
                                  [i](const DtmfCodeList& l) { return l.codes[i]; },
                                  [i](DtmfCodeList& l, std::string code) { l.codes[i] = code; }},
                              CSgDtmfCode::kMaxDigits)
                       .CharClass(CharClass::Dtmf));
  return rows;
}
}  // namespace

CSgDtmfCode::CSgDtmfCode(Window* parent)
    : CCmScreen(IDD_DTMF_CODE, parent), fields_{codes_, Rows()} {}

void CSgDtmfCode::LoadModels() { DtmfData().LoadDtmfCodes(codes_, RadioImage); }

void CSgDtmfCode::InitControls() {
  Bind(fields_);
  fields_.ShowAll();
}

// Enter applies a code and goes no further: it would confirm the screen.
bool CSgDtmfCode::PreTranslateMessage(Msg& msg) {
  const bool code =
      msg.ctrlId >= IDC_DTMF_CODE_FIRST && msg.ctrlId < IDC_DTMF_CODE_FIRST + DtmfCodeList::kCodes;
  if (code && msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN) {
    fields_.Apply(msg.ctrlId);
    return true;
  }
  return CCmScreen::PreTranslateMessage(msg);
}

// A code screen without lists: OK acts wherever the focus is.
void CSgDtmfCode::OnOK() {
  // Every field is applied, since the one with the focus may hold text that has not reached
  // codes_.
  for (int i = 0; i < DtmfCodeList::kCodes; ++i) fields_.Apply(IDC_DTMF_CODE_FIRST + i);
  DtmfData().StoreDtmfCodes(codes_, RadioImage);
  EndDialog(IDOK);
}
