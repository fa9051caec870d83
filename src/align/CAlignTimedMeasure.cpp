/*
 * Runs a timed measurement inside a dialog. Each WM_ALIGN_SAMPLE asks measure_ whether to read a
 * sample, finish or ignore the tick; finishing posts the derived class's done message, which shows
 * the result and enables the buttons. Derived classes supply the period, the controls, the reading
 * and the storing.
 */
#include "align/CAlignTimedMeasure.h"

#include "align/AlignMessages.h"
#include "align/AlignQuestions.h"

CAlignTimedMeasure::CAlignTimedMeasure(int templateId, int item, Window* parent)
    : Window(templateId, parent), item_(item) {}

bool CAlignTimedMeasure::OnInitDialog() {
  SetWindowText(Caption());
  EnableItem(IDOK, false);
  EnableItem(IDCANCEL, false);
  ShowItem(SaveId(), false);
  // Must come before Start, so that the radio is ready when the first tick asks for a sample.
  Prepare();
  measure_.Start(Handle(), Period());
  return true;
}

bool CAlignTimedMeasure::OnMessage(unsigned msg, WPARAM w, LPARAM l, LRESULT& result) {
  if (msg == WM_ALIGN_SAMPLE) {
    if (IsEnded()) return true;
    switch (measure_.OnTick(w)) {
      case MeasureState::Tick::TakeSample:
        measure_.AddSample(ReadSample());
        break;
      case MeasureState::Tick::Done:
        PostMessage(DoneMessage());
        break;
      case MeasureState::Tick::Stale:
        break;
    }
    result = 0;
    return true;
  }
  if (msg == DoneMessage()) {
    if (IsEnded()) return true;
    SetDlgItemText(ReadingId(), std::to_string(measure_.result));
    EnableItem(IDOK, true);
    EnableItem(IDCANCEL, true);
    ShowItem(SaveId(), true);
    result = 0;
    return true;
  }
  return Window::OnMessage(msg, w, l, result);
}

void CAlignTimedMeasure::OnOK() {
  if (measure_.IsRunning()) return;
  if (Store(measure_.result)) {
    EndDialog(IDOK);
    return;
  }
  ShowAlignmentError();
  EndDialog(IDCANCEL);
}

void CAlignTimedMeasure::OnCancel() {
  measure_.Stop();
  EndDialog(IDCANCEL);
}

void CAlignTimedMeasure::OnDestroy() {
  // Covers a window destroyed without passing through OnCancel; if OnCancel did run, Stop is
  // called a second time.
  measure_.Stop();
  Window::OnDestroy();
}
