#pragma once
// What the platform asks of the program's host: the Qt renderer (QtHost in
// src/qt) or HeadlessHost (tests). Exactly one host runs; SetHost installs
// it, and ShowMessageBox (platform/MessageBox.h) shows its boxes.
#include <string>
#include <vector>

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

// TrackPopupMenu alignment of the menu to the position.
enum : unsigned { TPM_LEFTALIGN = 0x0000 };

struct PopupMenuItem {
  int id = 0;  // command id; 0 = a separator
  std::string text;
};

// A popup menu at a point of owner's client area (pixels).
struct PopupMenuRequest {
  std::vector<PopupMenuItem> items;
  Window* owner = nullptr;
  int x = 0, y = 0;
  unsigned flags = TPM_LEFTALIGN;
};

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

  // stringId: the string-table id the text was made from, 0 when none;
  // caption: the box's title, empty for the program's name.
  virtual int MessageBox(const std::string& text, unsigned flags, unsigned helpContext,
                         unsigned stringId, const std::string& caption) = 0;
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
  // Shows a popup menu until the user chooses; the chosen command id, 0 when
  // dismissed. Default: nothing chosen.
  virtual int PopupMenu(const PopupMenuRequest& request);
  // Dialog units of w's template to pixels of its client area. Default: the
  // base units of the 8-point system font (6 x 13 pixels).
  virtual PixelRect MapDialogRect(const Window& w, const PixelRect& units);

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
// Host::MapDialogRect of the running host (the default without one).
PixelRect MapDialogUnits(const Window& w, const PixelRect& units);
// Pops up submenu subMenu (0-based) of menu resource menuId at (x, y) of
// owner's client area; the chosen command is posted to target as WM_COMMAND.
// False when the menu does not exist or nothing was chosen.
bool TrackPopupMenu(int menuId, int subMenu, unsigned flags, Window& owner, int x, int y,
                    Window& target);
