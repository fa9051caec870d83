/*
 * Measures three VCO points in turn as a chain of posted messages. A step message starts Measure
 * on the worker, WM_ALIGN_STEP_DONE brings back the point and its outcome, and PointDone shows the
 * result and posts the next step. The OK button's caption holds the state: "Start" launches the
 * chain, and after that the button asks and saves.
 */
#include "align/CAlignVco.h"

#include "align/AlignMessages.h"
#include "align/AlignQuestions.h"
#include "align/CAlignEngine.h"
#include "dialogs/700_align.h"

namespace {
constexpr int kPoints = 3;
}

CAlignVco::CAlignVco(int side, Window* parent) : CAlignVco(IDD_ALIGN_VCO, side, parent) {}

CAlignVco::CAlignVco(int templateId, int item, Window* parent)
    : Window(templateId, parent), item_(item) {}

unsigned CAlignVco::FirstStep() const { return WM_VCO_STEP; }
int CAlignVco::PointId() const { return IDC_VCO_POINT; }
int CAlignVco::SaveId() const { return IDC_VCO_SAVE; }
int CAlignVco::Measure(int point) { return AlignEngine->MeasureVcoPoint(item_, point); }

std::string CAlignVco::PointText(int point) const {
  std::string text;
  AlignEngine->GetVcoText(item_, point, text);
  return text;
}

void CAlignVco::Save() {
  AlignEngine->SaveVcoLines();
  AlignEngine->SaveVcoToRadio();
}

bool CAlignVco::OnInitDialog() {
  // Only the base template gets its title here; a derived dialog with another template keeps its
  // own.
  if (TemplateId() == IDD_ALIGN_VCO)
    SetWindowText(item_ == 0 ? "RX VCO Adjustment" : "TX VCO Adjustment");
  SetDlgItemText(IDOK, "Start");
  EnableItem(IDOK, true);
  EnableItem(IDCANCEL, true);
  ShowItem(SaveId(), false);
  return true;
}

void CAlignVco::OnOK() {
  if (GetDlgItemText(IDOK) == "Start") {
    SetDlgItemText(IDOK, "OK");
    EnableItem(IDOK, false);
    EnableItem(IDCANCEL, false);
    PostMessage(FirstStep(), FirstStep());
    return;
  }
  if (worker_.Busy()) return;
  if (AskSaveAlignedData()) {
    Save();
    EndDialog(IDOK);
  } else {
    EndDialog(IDCANCEL);
  }
}

void CAlignVco::OnCancel() {
  // A running sweep cannot be cut short: the dialog ends when it returns.
  if (worker_.Busy()) {
    closing_ = true;
    return;
  }
  EndDialog(IDCANCEL);
}

bool CAlignVco::OnMessage(unsigned msg, WPARAM w, LPARAM l, LRESULT& result) {
  const unsigned first = FirstStep();
  // The range covers four messages: first to first + 2 measure points 0 to 2, and first + 3 ends
  // the sequence by enabling the buttons.
  if (msg >= first && msg <= first + kPoints) {
    result = 0;
    if (IsEnded() || closing_) return true;
    if (msg < first + kPoints) {
      Step(static_cast<int>(msg - first));
    } else {
      EnableItem(IDOK, true);
      EnableItem(IDCANCEL, true);
      ShowItem(SaveId(), true);
    }
    return true;
  }
  if (msg == WM_ALIGN_STEP_DONE) {
    result = 0;
    // Joined before PointDone, which may end the dialog or post the step that runs this worker
    // again.
    worker_.Join();
    PointDone(static_cast<int>(l), static_cast<int>(w));
    return true;
  }
  return Window::OnMessage(msg, w, l, result);
}

void CAlignVco::Step(int point) {
  worker_.Run(Handle(), WM_ALIGN_STEP_DONE, point, [this, point] { return Measure(point); });
}

void CAlignVco::PointDone(int point, int failed) {
  if (IsEnded()) return;
  // Checked before the outcome, so a user who asked to close during the measurement sees no error
  // message and no further point starts.
  if (closing_) {
    EndDialog(IDCANCEL);
    return;
  }
  if (failed) {
    ShowAlignmentError();
    EndDialog(IDCANCEL);
    return;
  }
  SetDlgItemText(PointId() + point, PointText(point));
  // After point 2 this gives first + 3, the finishing message, so no fourth measurement starts.
  const unsigned next = FirstStep() + static_cast<unsigned>(point) + 1;
  PostMessage(next, next);
}
