/*
 * Runs the base VCO sequence with sub-band controls and engine calls, item_ holding the set. Its
 * own FirstStep moves the whole range of step messages the base handles, and its own template
 * keeps the base from setting an RX or TX title.
 */
#include "align/CAlignSubVco.h"

#include "align/AlignMessages.h"
#include "align/CAlignEngine.h"
#include "dialogs/700_align.h"

CAlignSubVco::CAlignSubVco(int set, Window* parent) : CAlignVco(IDD_ALIGN_SUB_VCO, set, parent) {}

unsigned CAlignSubVco::FirstStep() const { return WM_SUBVCO_STEP; }
int CAlignSubVco::PointId() const { return IDC_SUB_VCO_POINT; }
int CAlignSubVco::SaveId() const { return IDC_SUB_VCO_SAVE; }
int CAlignSubVco::Measure(int point) { return AlignEngine->MeasureSubVcoPoint(item_, point); }

std::string CAlignSubVco::PointText(int point) const {
  std::string text;
  AlignEngine->GetSubVcoText(item_, point, text);
  return text;
}

void CAlignSubVco::Save() {
  AlignEngine->SaveSubVcoLine(item_);
  AlignEngine->SaveVcoToRadio();
}
