/*
 * Reuses the receive point dialog with sub-band controls and measurement; point_ selects both the
 * test channel and the point the engine measures.
 */
#include "align/CAlignSubRxSens1.h"

#include "align/CAlignEngine.h"
#include "dialogs/700_align.h"

CAlignSubRxSens1::CAlignSubRxSens1(int point, Window* parent)
    : CAlignRxSens1(IDD_ALIGN_SUB_RX_SENS, point, parent) {}

int CAlignSubRxSens1::FreqId() const { return IDC_SUB_RX_SENS_FREQ; }
int CAlignSubRxSens1::LevelId() const { return IDC_SUB_RX_SENS_LEVEL; }
int CAlignSubRxSens1::Measure() { return AlignEngine->MeasureSubRxTunePoint(point_); }
