/*
 * Shows the generator settings for one receive test point and, on OK, runs Measure on a worker so
 * the dialog keeps handling messages. The worker reports back with WM_ALIGN_STEP_DONE, and that
 * handler decides how the dialog ends. Derived dialogs swap the template, controls, test channel
 * and measurement through the virtuals.
 */
#include "align/CAlignRxSens1.h"

#include "align/AlignMessages.h"
#include "align/AlignQuestions.h"
#include "align/CAlignEngine.h"
#include "align/SgLevelRowSelector.h"
#include "dialogs/700_align.h"

namespace {
constexpr int kSensitivityColumn = 8;
}

CAlignRxSens1::CAlignRxSens1(int point, Window* parent)
    : CAlignRxSens1(IDD_ALIGN_RX_SENS, point, parent) {}

CAlignRxSens1::CAlignRxSens1(int templateId, int point, Window* parent)
    : Window(templateId, parent), point_(point) {}

int CAlignRxSens1::FreqId() const { return IDC_RX_SENS_FREQ; }
int CAlignRxSens1::LevelId() const { return IDC_RX_SENS_LEVEL; }
int CAlignRxSens1::Measure() { return AlignEngine->MeasureRxTunePoint(point_); }

bool CAlignRxSens1::OnInitDialog() {
  std::string freq;
  AlignEngine->GetTestChannelFreqText(TestChannel(), freq);
  SetDlgItemText(FreqId(), freq);
  SetDlgItemText(LevelId(), SgLevelText(kSensitivityColumn));
  return true;
}

void CAlignRxSens1::OnOK() {
  if (worker_.Busy()) return;
  EnableItem(IDOK, false);
  EnableItem(IDCANCEL, false);
  worker_.Run(Handle(), WM_ALIGN_STEP_DONE, 0, [this] { return Measure(); });
}

void CAlignRxSens1::OnCancel() {
  if (worker_.Busy()) {
    // The running measurement is not interrupted; the flag makes the done message end the dialog
    // with IDCANCEL, even if the measurement succeeded.
    closing_ = true;
    return;
  }
  EndDialog(IDCANCEL);
}

bool CAlignRxSens1::OnMessage(unsigned msg, WPARAM w, LPARAM l, LRESULT& result) {
  if (msg != WM_ALIGN_STEP_DONE) return Window::OnMessage(msg, w, l, result);
  result = 0;
  // The worker's lambda uses this object, so it is joined before the dialog can end.
  worker_.Join();
  if (IsEnded()) return true;
  if (closing_) {
    EndDialog(IDCANCEL);
  } else if (w != 0) {
    ShowAlignmentError();
    EndDialog(IDCANCEL);
  } else {
    EnableItem(IDOK, true);
    EnableItem(IDCANCEL, true);
    EndDialog(IDOK);
  }
  return true;
}
