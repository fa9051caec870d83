/*
 * Shows the tune results and saves them once the user agrees; declining ends with IDCANCEL, so the
 * opener can tell that nothing was saved. The virtuals let a derived dialog reuse this flow with
 * other controls and engine calls.
 */
#include "align/CAlignRxSens2.h"

#include "align/AlignQuestions.h"
#include "align/CAlignEngine.h"
#include "dialogs/700_align.h"

CAlignRxSens2::CAlignRxSens2(int item, Window* parent)
    : CAlignRxSens2(IDD_ALIGN_RX_SENS_RESULT, item, parent) {}

CAlignRxSens2::CAlignRxSens2(int templateId, int item, Window* parent)
    : Window(templateId, parent), item_(item) {}

int CAlignRxSens2::PointId() const { return IDC_RX_RESULT_POINT; }

std::string CAlignRxSens2::PointText(int point) const {
  std::string text;
  AlignEngine->GetRxTuneText(point, text);
  return text;
}

void CAlignRxSens2::Save() {
  AlignEngine->SaveRxSensLine();
  AlignEngine->SaveRxTuneToRadio();
}

bool CAlignRxSens2::OnInitDialog() {
  // Relies on the three result controls having consecutive ids from PointId() on.
  for (int p = 0; p < 3; ++p) SetDlgItemText(PointId() + p, PointText(p));
  return true;
}

void CAlignRxSens2::OnOK() {
  if (!AskSaveAlignedData()) {
    EndDialog(IDCANCEL);
    return;
  }
  Save();
  EndDialog(IDOK);
}
