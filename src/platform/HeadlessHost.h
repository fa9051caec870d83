#pragma once
// The host of tests: no display. Message boxes, file dialogs and modal
// dialogs are answered from a script the test gives; what happened is
// recorded. Anything unexpected (a message box or modal dialog without a
// script entry, a modal dialog left open, a misuse the platform reports)
// is recorded in Errors() and answered safely, and so is, at the end, every
// scripted answer that was never asked for. A test takes the errors and
// asserts there are none (tests/support); errors still there when the host
// goes are passed to the failure handler.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/Host.h"
#include "platform/MessageBox.h"

class HeadlessHost : public Host {
 public:
  HeadlessHost();  // installs itself; the previous host comes back on destruction
  ~HeadlessHost() override;

  // --- Script ---------------------------------------------------------------
  // The next message box is answered with answer; when textPart is not
  // empty the box's text must contain it.
  void ExpectMessageBox(int answer, std::string textPart = {});
  // The next message box is answered with answer; it must be made from
  // string id stringId.
  void ExpectMessageBoxId(int answer, unsigned stringId);
  // Answers every message box with answer (no errors).
  void AnswerAllMessageBoxes(int answer);
  // The next file dialog returns path (empty = the user cancels).
  void ExpectFileDialog(std::string path);
  // The next modal dialog (templateId 0 = any) runs script, which drives it
  // by control id and ends it (e.g. InputClick(IDOK)).
  void ExpectModal(int templateId, std::function<void(Window&)> script);
  // The next popup menu is answered with command id chosen (0 = dismissed).
  void ExpectPopupMenu(int chosen) { popupAnswers_.push_back(chosen); }
  // How long a modal loop waits for posted messages before giving up.
  void SetModalTimeout(unsigned ms) { modalTimeoutMs_ = ms; }

  // --- Records ----------------------------------------------------------------
  struct BoxRecord {
    std::string text;
    unsigned flags = 0;
    unsigned helpContext = 0;
    int answer = 0;
    unsigned stringId = 0;  // the string-table id of the text, 0 when none
    std::string caption;    // empty: the program's name
  };
  const std::vector<BoxRecord>& MessageBoxes() const { return boxes_; }
  const std::vector<unsigned>& HelpContexts() const { return help_; }
  const std::vector<unsigned>& Beeps() const { return beeps_; }
  const std::vector<std::string>& OpenedUrls() const { return urls_; }
  const std::vector<FileDialogRequest>& FileDialogs() const { return fileDialogs_; }
  const std::vector<PopupMenuRequest>& PopupMenus() const { return popups_; }
  const std::vector<std::string>& Errors() const { return errors_; }
  // Joined errors, "" when there are none (for one assertion).
  std::string ErrorText() const;
  // Records every scripted answer not used yet as an error, then returns
  // the errors and forgets them (the end of a test).
  std::vector<std::string> TakeErrors();
  // Called with the joined errors a host still has when it goes (a test
  // that never took them); tests/support installs one that fails the test.
  static void SetFailureHandler(std::function<void(const std::string&)> handler);
  void ClearRecords();
  // Pages printed by the last Print call.
  const std::vector<std::vector<std::string>>& PrintedPages() const { return printed_; }

  // Delivers posted messages; waits up to timeoutMs until done() holds.
  // The deadlines only end a test that hangs: a loaded machine may be slow.
  bool PumpUntil(const std::function<bool()>& done, unsigned timeoutMs = 60000);
  int Pump();

  // --- Host -------------------------------------------------------------------
  void WindowCreated(Window&) override {}
  void WindowDestroyed(Window&) override {}
  void WindowChanged(Window&, int, Change) override {}
  int RunModal(Window& w) override;
  void UpdateNow(Window&) override {}
  int MessageBox(const std::string& text, unsigned flags, unsigned helpContext, unsigned stringId,
                 const std::string& caption) override;
  void ReportMisuse(const std::string& what) override { errors_.push_back(what); }
  bool FileDialog(FileDialogRequest& request) override;
  void SetClipboardText(const std::string& text) override { clipboard_ = text; }
  std::string GetClipboardText() override { return clipboard_; }
  void Beep(unsigned type) override { beeps_.push_back(type); }
  void ShowHelp(unsigned context) override { help_.push_back(context); }
  void OpenUrl(const std::string& url) override { urls_.push_back(url); }
  bool Print(PrintJob& job, PrintMode mode, const std::string& pdfPath) override;
  bool PrintSetup() override { return true; }
  std::string DefaultPrinterName() override { return "Headless Printer"; }
  int PopupMenu(const PopupMenuRequest& request) override;
  void WakeUp() override;

 private:
  struct BoxAnswer {
    int answer;
    std::string textPart;
    unsigned stringId;
  };
  void RecordUnmetExpectations();
  struct ModalScript {
    int templateId;
    std::function<void(Window&)> script;
  };
  Host* previous_ = nullptr;
  std::deque<BoxAnswer> boxAnswers_;
  bool answerAll_ = false;
  int answerAllValue_ = IDOK;
  std::deque<std::string> filePaths_;
  std::deque<ModalScript> modals_;
  unsigned modalTimeoutMs_ = 60000;
  std::vector<BoxRecord> boxes_;
  std::vector<unsigned> help_;
  std::vector<unsigned> beeps_;
  std::vector<std::string> urls_;
  std::vector<FileDialogRequest> fileDialogs_;
  std::deque<int> popupAnswers_;
  std::vector<PopupMenuRequest> popups_;
  std::vector<std::string> errors_;
  std::vector<std::vector<std::string>> printed_;
  std::string clipboard_;
};
