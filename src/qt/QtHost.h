#pragma once
#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <atomic>
#include <map>
#include <memory>

#include "platform/Host.h"

class HelpViewer;
class MainWindow;
class QContextMenuEvent;
class QEventLoop;
class QKeyEvent;
class PrintSupport;
class QStackedWidget;
class QTabBar;
class QWindow;
class QWidget;
class WindowView;

// The real host: every platform window is drawn by one generic renderer
// (a dialog from its template, a sheet with tabs, the frame's main window),
// keys go through one application event filter into the platform's key
// chain, and posted messages are pumped on the UI thread.
class QtHost : public QObject, public Host {
  Q_OBJECT
 public:
  QtHost();
  ~QtHost() override;

  // The frame window that a frame-kind platform window is drawn in.
  void SetMainWindow(MainWindow* window);
  MainWindow* TheMainWindow() const;
  QString HelpFilePath() const;
  // The Qt top-level window of a platform window, nullptr when not drawn.
  QWidget* TopWidget(Window& w) const;
  WindowView* ViewOf(Window& w) const;
  // While deferred, the default printer's name is not looked up (an empty
  // name): asking loads the print support, which a start can do without.
  void DeferPrinterLookup(bool defer) { printerDeferred_ = defer; }
  // Where the print support module is loaded from (before the first use).
  void SetPrintModulePath(const QString& path) { printModulePath_ = path; }

  // Host
  void WindowCreated(Window& w) override;
  void WindowDestroyed(Window& w) override;
  void WindowChanged(Window& w, int ctrlId, Change what) override;
  int RunModal(Window& w) override;
  void UpdateNow(Window& w) override;
  int MessageBox(const std::string& text, unsigned flags, unsigned helpContext, unsigned stringId,
                 const std::string& caption) override;
  void ReportMisuse(const std::string& what) override;
  bool FileDialog(FileDialogRequest& request) override;
  void SetClipboardText(const std::string& text) override;
  std::string GetClipboardText() override;
  void Beep(unsigned type) override;
  void ShowHelp(unsigned context) override;
  void OpenUrl(const std::string& url) override;
  bool Print(PrintJob& job, PrintMode mode, const std::string& pdfPath = {}) override;
  bool PrintSetup() override;
  std::string DefaultPrinterName() override;
  void WakeUp() override;
  int PopupMenu(const PopupMenuRequest& request) override;
  PixelRect MapDialogRect(const Window& w, const PixelRect& units) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The posted messages' pump, queued by WakeUp from any thread.
  Q_INVOKABLE void PumpQueued();

  struct Rendered {
    std::unique_ptr<WindowView> view;
    QPointer<QWidget> top;    // the dialog or main window; a page's own widget
    QPointer<QWidget> body;   // where the controls are
    QTabBar* tabs = nullptr;  // sheets: the widget of their tab control
    QStackedWidget* stack = nullptr;
    QEventLoop* loop = nullptr;  // the running modal loop
  };
  Rendered* Find(Window& w) const;
  // The platform window whose Qt window holds widget, and the control.
  Window* WindowOfWidget(const QWidget* widget, int& ctrlId) const;
  QWidget* ParentWidget(Window& w) const;
  // The visible active window, else the main window: the owner of boxes.
  QWidget* OwnerWindow() const;
  void BuildDialog(Window& w, Rendered& r);
  void BuildSheet(Window& w, Rendered& r);
  void BuildPage(Window& w, Rendered& r);
  void BuildFrame(Window& w, Rendered& r);
  void PlacePage(Window& sheet, Window& page);
  void SyncSheet(Window& sheet);
  void SyncFocus(Window& w);
  void SyncFormFocus();
  static void PlaceModal(QWidget& top);
  void GiveKeysBack(QWidget* owner);
  void ActivateKeysOwner();
  void SyncStatusBar(Window& w);
  bool HandleKey(QWidget* target, QKeyEvent* event);
  bool InMainWindow(const QWidget* widget) const;
  // Resizes of a form inside the frame reach its window as WM_SIZE; right
  // clicks over any window as WM_CONTEXTMENU. True when used.
  bool HandleResize(QObject* watched);
  bool HandleContextMenu(QWidget* widget, QContextMenuEvent* event);
  QString StartFolder() const;
  // The print support, loaded at first use; nullptr when it cannot be.
  PrintSupport* Printing();
  // Printing() for a print command: says why when printing is unavailable.
  PrintSupport* PrintingForCommand();

  std::map<Window*, Rendered> windows_;
  QPointer<MainWindow> main_;
  std::unique_ptr<HelpViewer> help_;
  std::unique_ptr<PrintSupport> printing_;
  QString printModulePath_;
  QString printingError_;  // why the print support did not load
  QString lastFolder_;     // of the last file chosen in a file dialog
  bool printerDeferred_ = false;
  std::atomic<bool> pumpQueued_{false};
  // Windows the window system has exposed (drawn on screen) and not hidden.
  QSet<const QWindow*> exposed_;
  QEventLoop* waitingExpose_ = nullptr;  // until exposeTarget_ is exposed
  const QWindow* exposeTarget_ = nullptr;
  static constexpr int kExposeWaitMs = 3000;
  // The window that takes the keys after a close, watched for a while.
  QPointer<QWidget> keysOwner_;
  QDeadlineTimer keysBackUntil_{0};
  static constexpr int kKeysBackWatchMs = 1500;
  int updating_ = 0;
  int syncingFocus_ = 0;
};
