/*
 * Runs a radio operation on a worker thread while a modal dialog shows its progress. OnInitDialog
 * starts the worker, whose posted messages and requests arrive in OnMessage on the UI thread.
 * Cancelling goes the other way, through the queue shared with the worker. Whoever waits for the
 * worker must keep pumping messages, because the worker may itself be waiting for an answer; the
 * shared workerEnded_ flag ends that wait.
 */
#include "serial/CAccessGaugeDlg.h"

#include <cctype>

#include "DialogTemplate.h"
#include "dialogs/000_framework.h"
#include "dialogs/210_serial.h"
#include "model/Codecs.h"
#include "model/ModelOwner.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"
#include "platform/ThreadMessageQueue.h"
#include "platform/UiMessageQueue.h"
#include "serial/TransferGlobals.h"
#include "serial/TransferMessages.h"
#include "serial/TransferOperations.h"
#include "serial/WorkerLink.h"

CAccessGaugeDlg* AccessGauge = nullptr;

namespace {
constexpr int kPasswordLength = 6;

class RadioPasswordDlg : public Window {
 public:
  RadioPasswordDlg() : Window(IDD_PASSWORD) {}
  bool OnInitDialog() override {
    Window::OnInitDialog();
    Item(IDC_PASSWORD_ENTRY).SetLimitText(kPasswordLength);
    return true;
  }
  void OnOK() override {
    typed = GetDlgItemText(IDC_PASSWORD_ENTRY);
    EndDialog(IDOK);
  }
  std::string typed;
};

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::string TextOf(WPARAM id) { return FormatInserts(LoadStr(static_cast<unsigned>(id)), ""); }

const ControlTemplate kProgressBar{
    IDC_GAUGE_PROGRESS, ControlKind::Progress, "", WS_VISIBLE, 20, 40, 150, 12, 0};
}  // namespace

CAccessGaugeDlg::CAccessGaugeDlg() : Window(IDD_ACCESS_GAUGE) {}

CAccessGaugeDlg::~CAccessGaugeDlg() { JoinWorker(); }

int CAccessGaugeDlg::Run(int operation) {
  TransferOperation = operation;
  const int result = DoModal();
  // The dialog can close on a done message while the thread is still finishing, so the join comes
  // before the result is handed back.
  JoinWorker();
  return result;
}

bool CAccessGaugeDlg::OnInitDialog() {
  Window::OnInitDialog();
  // Assigning to a std::thread that is still joinable terminates the program, so an earlier worker
  // is joined first.
  JoinWorker();
  cancelling_ = false;
  TransferWorker worker = WorkerOf(TransferOperation);
  if (!worker) return true;
  queue_ = std::make_shared<ThreadMessageQueue>();
  workerEnded_ = std::make_shared<std::atomic<bool>>(false);
  // The lambda holds its own references to the queue and the flag, so both live as long as the
  // thread. The model hold is released and the queue detached before the flag is set; a waiter
  // that sees the flag can rely on both.
  worker_ = std::thread([worker, window = Handle(), queue = queue_, ended = workerEnded_] {
    SetWorkerQueue(queue.get());
    {
      const ModelOwner::WorkerHold hold;
      worker(window);
    }
    SetWorkerQueue(nullptr);
    *ended = true;
    // Wakes a UI thread that waits for the end.
    ::PostMessage(window, WM_NULL);
  });
  return true;
}

void CAccessGaugeDlg::ServeUntilWorkerEnded() {
  while (workerEnded_ && !*workerEnded_) {
    PumpPostedMessages();
    if (*workerEnded_) break;
    WaitForPostedMessage(20);
  }
  // Delivers what the worker posted between the last pump and the setting of its flag.
  PumpPostedMessages();
}

void CAccessGaugeDlg::JoinWorker() {
  if (!worker_.joinable()) return;
  // The worker may still wait on a request: serve it (a request to a
  // closed dialog is answered 0) until it has ended.
  ServeUntilWorkerEnded();
  worker_.join();
}

void CAccessGaugeDlg::OnCancel() {
  if (IsEnded()) return;
  if (worker_.joinable() && !*workerEnded_) {
    // Set before the worker is told, so that a done or failed message served during the wait
    // cannot end the dialog with another result.
    cancelling_ = true;
    queue_->Post(WM_GAUGE_CANCEL);
    ServeUntilWorkerEnded();
  }
  EndDialog(IDCANCEL);
}

// Returns 1 for a match in either letter case, 0 after reporting a mismatch, and 2 when the prompt
// was not confirmed.
int CAccessGaugeDlg::PasswordPrompt() {
  RadioPasswordDlg dlg;
  if (dlg.DoModal() != IDOK) return 2;
  if (SameIgnoringCase(dlg.typed, ExpectedRadioPassword)) return 1;
  MessageById(IDS_PASSWORD_MISMATCH, MB_OK, MB_ICONEXCLAMATION);
  return 0;
}

bool CAccessGaugeDlg::OnMessage(unsigned msg, WPARAM w, LPARAM l, LRESULT& result) {
  switch (msg) {
    case WM_GAUGE_RANGE:
    case WM_GAUGE_RANGE2: {
      // The bar is created by the first range message; positions that arrive earlier are ignored.
      if (!FindControl(IDC_GAUGE_PROGRESS)) AddControl(kProgressBar);
      Control& bar = Item(IDC_GAUGE_PROGRESS);
      const int low = msg == WM_GAUGE_RANGE ? 0 : static_cast<int>(w & 0xFFFF);
      // Limits are cut to 16 bits: 29312 passes unchanged, but 65536 would become 0. Only the
      // plain range message also moves the bar back to 0.
      const int high =
          static_cast<int>((msg == WM_GAUGE_RANGE ? w : static_cast<WPARAM>(l)) & 0xFFFF);
      bar.SetRange(low, high);
      if (msg == WM_GAUGE_RANGE) bar.SetPos(0);
      return true;
    }
    case WM_GAUGE_POSITION:
      if (FindControl(IDC_GAUGE_PROGRESS)) Item(IDC_GAUGE_PROGRESS).SetPos(static_cast<int>(w));
      return true;
    case WM_GAUGE_STATUS:
      SetDlgItemText(IDC_GAUGE_STATUS, TextOf(w));
      return true;
    case WM_GAUGE_CAPTION:
      SetWindowText(TextOf(w));
      return true;
    case WM_GAUGE_DONE:
    case WM_GAUGE_FAILED:
      // The first ending wins; a cancel in progress ends with Cancel.
      if (!cancelling_ && !IsEnded()) EndDialog(msg == WM_GAUGE_DONE ? IDOK : kGaugeFailed);
      return true;
    case WM_GAUGE_PASSWORD:
      result = PasswordPrompt();
      return true;
    case WM_GAUGE_MESSAGEBOX:
      // l carries a pointer to the sender's request, which must stay alive until this answer is
      // returned.
      result = l ? ShowMessageBoxRequest(*reinterpret_cast<const MessageBoxRequest*>(l)) : 0;
      return true;
    default:
      return false;
  }
}
