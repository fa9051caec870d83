/*
 * Reuses the result dialog for one sub-band set, which the base keeps in item_; the line save
 * depends on the set, the final radio write does not.
 */
#include "align/CAlignSubRxSens2.h"

#include "align/CAlignEngine.h"
#include "dialogs/700_align.h"

CAlignSubRxSens2::CAlignSubRxSens2(int set, Window* parent)
    : CAlignRxSens2(IDD_ALIGN_SUB_RX_SENS_RESULT, set, parent) {}

int CAlignSubRxSens2::PointId() const { return IDC_SUB_RX_RESULT_POINT; }

std::string CAlignSubRxSens2::PointText(int point) const {
  std::string text;
  AlignEngine->GetSubRxTuneText(item_, point, text);
  return text;
}

void CAlignSubRxSens2::Save() {
  AlignEngine->SaveSubRxSensLine(item_);
  AlignEngine->SaveRxTuneToRadio();
}
