#pragma once
// What the platform asks of the program's host: the Qt renderer (QtHost in
// src/qt) or HeadlessHost (tests). Exactly one host runs; SetHost installs
// it, and ShowMessageBox (platform/MessageBox.h) shows its boxes.
#include <string>

#include "platform/ControlState.h"

class Window;
class PrintJob;

struct FileDialogRequest {
  bool open = true;        // Open or Save As
  std::string title;       // empty = the default title
  std::string filter;      // "Data Files (*.K31;*.K31h)|*.K31;*.K31h|All Files (*.*)|*.*||"
  std::string defaultExt;  // without the dot
  std::string initialDir;
  std::string fileName;         // in: proposed name; out: the chosen path
  bool fileMustExist = true;    // Open
  bool overwritePrompt = true;  // Save
  bool createPrompt = false;    // Save
};

enum class PrintMode { Print, Preview, Pdf };

class Host {
 public:
  virtual ~Host() = default;

  // Windows: a renderer builds and updates its view from the window state.
  virtual void WindowCreated(Window& w) = 0;
  virtual void WindowDestroyed(Window& w) = 0;
  virtual void WindowChanged(Window& w, int ctrlId, Change what) = 0;
  // Runs the modal loop of w until w.IsEnded(); returns w.Result().
  virtual int RunModal(Window& w) = 0;
  // Paint pending changes now (before a long operation on the UI thread).
  virtual void UpdateNow(Window& w) = 0;

  // stringId: the string-table id the text was made from, 0 when none.
  virtual int MessageBox(const std::string& text, unsigned flags, unsigned helpContext,
                         unsigned stringId) = 0;
  virtual bool FileDialog(FileDialogRequest& request) = 0;
  virtual void SetClipboardText(const std::string& text) = 0;
  virtual std::string GetClipboardText() = 0;
  virtual void Beep(unsigned type) = 0;
  // Opens the help file at context (HH_HELP_CONTEXT).
  virtual void ShowHelp(unsigned context) = 0;
  // Opens a web address with the desktop's handler.
  virtual void OpenUrl(const std::string& url) = 0;
  // Prints job (print dialog, preview or PDF to path); false when cancelled.
  virtual bool Print(PrintJob& job, PrintMode mode, const std::string& pdfPath = {}) = 0;
  virtual bool PrintSetup() = 0;
  virtual std::string DefaultPrinterName() = 0;

  // The program's own code misused the platform (an id a window does not
  // have, an unknown template, a cell outside a grid). Tests fail on it; the
  // program logs it. Default: a line on stderr.
  virtual void ReportMisuse(const std::string& what);

  // A message was posted for the UI thread: arrange that the UI thread calls
  // PumpPostedMessages() soon. Called from any thread.
  virtual void WakeUp() = 0;
};

// Installs the running host (nullptr removes it); the calling thread becomes
// the UI thread.
void SetHost(Host* host);
Host* TheHost();

// Conveniences over the running host (no host: nothing / empty / false).
void MessageBeep(unsigned type);
void HtmlHelp(unsigned context);
void OpenUrl(const std::string& url);
bool ShowFileDialog(FileDialogRequest& request);
// Tells the running host (stderr without one) of a misuse; see Host::ReportMisuse.
void ReportMisuse(const std::string& what);
void SetClipboardText(const std::string& text);
std::string GetClipboardText();
