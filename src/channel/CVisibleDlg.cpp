/*
 * Edits the ItemVisible flags through a row of check boxes. OnInitDialog enables the boxes that
 * suit the radio and loads the flags; OnOK stores them, but only when it came from the OK button.
 * Disabled boxes are loaded and stored like the others, so their flags survive.
 */
#include "channel/CVisibleDlg.h"

#include "Inc/HelpRoute.h"
#include "model/DtmfAccessors.h"
#include "model/ModelGlobals.h"
#include "model/OptionState.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "platform/Host.h"
#include "platform/OkButton.h"

CVisibleDlg::CVisibleDlg(Window* parent) : Window(kTemplateId, parent) {}

int CVisibleDlg::Run(Window* parent) {
  CVisibleDlg dlg(parent);
  return dlg.DoModal();
}

void CVisibleDlg::EnableBoxes(int productType) {
  // Bit i enables box i; product type 0 starts with boxes 5 and 23 off, other types with box 20
  // off.
  unsigned m = productType == 0 ? 0x17FFFDFu : 0x1EFFFFFu;
  const int unit = TheOptionState ? TheOptionState->unitCode : 0;
  // Replaces the product's mask, leaving only box 5 off, so it must come before the lines that
  // clear further bits.
  if (unit != 1 && unit != 6) m = 0x1FFFFDFu;
  if (!DeveloperMode || productType == 2 || productType == 3) m &= 0x1F7FFFFu;
  if (RadioImage && fgetAniType(RadioImage) == 1) m &= 0x1FFFBFFu;
  for (int i = 0; i < kBoxes; ++i) EnableItem(kFirstBox + i, ((m >> i) & 1u) != 0);
}

bool CVisibleDlg::OnInitDialog() {
  EnableBoxes(TheRadioSetup ? TheRadioSetup->productType : 0);
  for (int i = 0; i < kBoxes; ++i)
    CheckDlgButton(kFirstBox + i, ItemVisible[GroupOfBox(i)] == 1 ? 1 : 0);
  ShowItem(kEncryptionBox, false);
  return true;
}

void CVisibleDlg::OnOK() {
  if (!OkFromOkButton(*this)) {
    // Enter on a box toggles it.
    const int focus = GetFocus();
    if (focus >= kFirstBox && focus < kFirstBox + kBoxes)
      CheckDlgButton(focus, IsDlgButtonChecked(focus) ? 0 : 1);
    return;
  }
  // Box 23 maps to group 24, so the flag of group 23 is left untouched.
  for (int i = 0; i < kBoxes; ++i)
    ItemVisible[GroupOfBox(i)] = IsDlgButtonChecked(kFirstBox + i) ? 1 : 0;
  EndDialog(IDOK);
}

bool CVisibleDlg::OnHelpInfo(const HelpInfo& info) {
  HtmlHelp(info.contextId != 0 ? info.contextId : HelpContextOf(kTemplateId));
  return true;
}
