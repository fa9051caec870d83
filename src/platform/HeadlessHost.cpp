/*
 * Plays the user for a program without a screen: message boxes, file dialogs, popup menus and
 * modal dialogs get their answers from queues filled beforehand, each used first in, first out. A
 * request that finds no answer adds an error text and gets a default result, so the caller can go
 * on. Expectations still queued when TakeErrors is called become errors too. The constructor makes
 * the object the current host; the destructor puts the former one back and hands any errors to the
 * failure handler.
 */
#include "platform/HeadlessHost.h"

#include <chrono>
#include <utility>

#include "platform/PeriodicTimer.h"
#include "platform/PrintJob.h"
#include "platform/RecordingPrintDC.h"
#include "platform/UiMessageQueue.h"
#include "platform/Window.h"

// The former host is saved before SetHost replaces it. Nested hosts must be destroyed in reverse
// order for the right one to come back.
HeadlessHost::HeadlessHost() : previous_(TheHost()) { SetHost(this); }

namespace {
std::function<void(const std::string&)>& FailureHandler() {
  // Created on first use and shared by all hosts, so it can be set before any host exists.
  static std::function<void(const std::string&)> handler;
  return handler;
}
}  // namespace

void HeadlessHost::SetFailureHandler(std::function<void(const std::string&)> handler) {
  FailureHandler() = std::move(handler);
}

HeadlessHost::~HeadlessHost() {
  // The run ends with its host: no timer thread outlives it.
  PeriodicTimer::JoinStopped();
  PumpPostedMessages();  // nothing may wait on a send to a host that is gone
  // Done before the failure handler is called, so that handler already runs under the former host.
  SetHost(previous_);
  std::string left;
  for (const auto& e : TakeErrors()) left += e + "\n";
  if (!left.empty() && FailureHandler()) FailureHandler()(left);
}

void HeadlessHost::ExpectMessageBox(int answer, std::string textPart) {
  boxAnswers_.push_back({answer, std::move(textPart), 0});
}

void HeadlessHost::ExpectMessageBoxId(int answer, unsigned stringId) {
  boxAnswers_.push_back({answer, {}, stringId});
}

void HeadlessHost::RecordUnmetExpectations() {
  for (const auto& a : boxAnswers_)
    errors_.push_back("expected message box" +
                      (a.stringId ? " of string " + std::to_string(a.stringId) : std::string()) +
                      (a.textPart.empty() ? std::string() : " \"" + a.textPart + "\"") +
                      " never came");
  for (const auto& path : filePaths_)
    errors_.push_back("expected file dialog (answer \"" + path + "\") never came");
  for (const auto& m : modals_)
    errors_.push_back("expected modal dialog " + std::to_string(m.templateId) + " never came");
  for (int chosen : popupAnswers_)
    errors_.push_back("expected popup menu (answer " + std::to_string(chosen) + ") never came");
  // Emptied so that a second call does not report the same expectations again.
  boxAnswers_.clear();
  filePaths_.clear();
  modals_.clear();
  popupAnswers_.clear();
}

int HeadlessHost::PopupMenu(const PopupMenuRequest& request) {
  popups_.push_back(request);
  if (popupAnswers_.empty()) {
    errors_.push_back("unexpected popup menu");
    return 0;
  }
  const int chosen = popupAnswers_.front();
  popupAnswers_.pop_front();
  return chosen;
}

std::vector<std::string> HeadlessHost::TakeErrors() {
  RecordUnmetExpectations();
  // Leaves errors_ empty, so each error is handed out once.
  return std::exchange(errors_, {});
}

void HeadlessHost::AnswerAllMessageBoxes(int answer) {
  answerAll_ = true;
  answerAllValue_ = answer;
}

void HeadlessHost::ExpectFileDialog(std::string path) { filePaths_.push_back(std::move(path)); }

void HeadlessHost::ExpectModal(int templateId, std::function<void(Window&)> script) {
  modals_.push_back({templateId, std::move(script)});
}

std::string HeadlessHost::ErrorText() const {
  std::string out;
  for (const auto& e : errors_) out += e + "\n";
  return out;
}

// Drops records and errors only; queued answers and the answer for all message boxes stay in
// force.
void HeadlessHost::ClearRecords() {
  boxes_.clear();
  help_.clear();
  beeps_.clear();
  urls_.clear();
  fileDialogs_.clear();
  popups_.clear();
  errors_.clear();
  printed_.clear();
}

int HeadlessHost::Pump() { return PumpPostedMessages(); }

bool HeadlessHost::PumpUntil(const std::function<bool()>& done, unsigned timeoutMs) {
  // Real time, not the program's clock: a guard against a test that hangs.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    PumpPostedMessages();
    // Tested after pumping and before the deadline check, so even a timeout of 0 pumps and tests
    // once.
    if (done()) return true;
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline) return false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
    // Waits in slices of at most 50 ms, so a condition that comes true without a posted message is
    // still noticed. With 120 ms left it waits up to 50, with 20 left up to 20.
    WaitForPostedMessage(static_cast<unsigned>(std::min<long long>(left, 50)));
  }
}

int HeadlessHost::RunModal(Window& w) {
  // An expected template id of 0 matches any dialog. On a mismatch the expectation stays queued
  // and the dialog is cancelled.
  if (modals_.empty() ||
      (modals_.front().templateId != 0 && modals_.front().templateId != w.TemplateId())) {
    errors_.push_back("unexpected modal dialog " + std::to_string(w.TemplateId()) + " \"" +
                      w.GetWindowText() + "\"");
    w.EndDialog(IDCANCEL);
    return w.Result();
  }
  // Taken off the queue before it runs, so a modal dialog opened by the script meets the next
  // expectation.
  auto script = std::move(modals_.front().script);
  modals_.pop_front();
  PumpPostedMessages();
  // The messages just pumped may already have ended the dialog, and then the script is skipped.
  if (script && !w.IsEnded()) script(w);
  if (!PumpUntil([&] { return w.IsEnded(); }, modalTimeoutMs_)) {
    errors_.push_back("modal dialog " + std::to_string(w.TemplateId()) + " left open");
    w.EndDialog(IDCANCEL);
  }
  return w.Result();
}

int HeadlessHost::MessageBox(const std::string& text, unsigned flags, unsigned helpContext,
                             unsigned stringId, const std::string& caption) {
  BoxRecord rec{text, flags, helpContext, IDOK, stringId, caption};
  if (!boxAnswers_.empty()) {
    // A queued answer comes before the answer for all boxes. If text or string id differ from what
    // was expected, that is recorded as an error, but the answer is still used up and returned.
    BoxAnswer a = boxAnswers_.front();
    boxAnswers_.pop_front();
    if (!a.textPart.empty() && text.find(a.textPart) == std::string::npos)
      errors_.push_back("message box \"" + text + "\" does not contain \"" + a.textPart + "\"");
    if (a.stringId && a.stringId != stringId)
      errors_.push_back("message box \"" + text + "\" of string " + std::to_string(stringId) +
                        " where string " + std::to_string(a.stringId) + " was expected");
    rec.answer = a.answer;
  } else if (answerAll_) {
    rec.answer = answerAllValue_;
  } else {
    errors_.push_back("unexpected message box \"" + text + "\"");
    const unsigned type = flags & MB_TYPEMASK;
    // Without an answer, a yes/no box gets No, a box with OK alone gets OK, and other types get
    // Cancel.
    rec.answer = type == MB_YESNO ? IDNO : (type == MB_OK ? IDOK : IDCANCEL);
  }
  boxes_.push_back(rec);
  return rec.answer;
}

bool HeadlessHost::FileDialog(FileDialogRequest& request) {
  // Recorded before a file name is filled in, so the record shows the request as it was made.
  fileDialogs_.push_back(request);
  if (filePaths_.empty()) {
    errors_.push_back("unexpected file dialog \"" + request.title + "\"");
    return false;
  }
  std::string path = std::move(filePaths_.front());
  filePaths_.pop_front();
  // An expected empty path plays the user cancelling the dialog, without an error.
  if (path.empty()) return false;
  request.fileName = path;
  return true;
}

bool HeadlessHost::Print(PrintJob& job, PrintMode mode, const std::string&) {
  RecordingPrintDC dc;
  PrintInfo info;
  info.preview = mode == PrintMode::Preview;
  info.deviceName = DefaultPrinterName();
  if (!RunPrintLoop(job, dc, info)) return false;
  // Reached only after a successful run, so a failed one keeps the pages printed before. Each
  // entry then holds the lines of one page.
  printed_.clear();
  for (int p = 0; p < static_cast<int>(dc.Pages().size()); ++p) printed_.push_back(dc.PageLines(p));
  return true;
}

void HeadlessHost::WakeUp() {}
