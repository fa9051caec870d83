/*
 * Builds the running program and takes it down again in a fixed order. Start creates the host,
 * window, frame, radio link and application, initialises the application, then adds the channel
 * view and shows the window; a QApplication must exist by then because widgets are made. The
 * objects are joined by raw pointers and hooks, so the destructor closes the frame and view before
 * it frees anything. The printer's name is fetched by a timer after the window shows.
 */
#include "qt/QtProgram.h"

#include <QApplication>
#include <QMenuBar>
#include <QMetaObject>
#include <QScreen>
#include <QTimer>

#include "app/AllScreens.h"
#include "app/AppSettings.h"
#include "app/CKM31App.h"
#include "app/CMainFrame.h"
#include "app/ChannelFrameView.h"
#include "app/SerialRadioLink.h"
#include "channel/CFileDataDlg.h"
#include "channel/CKM31View.h"
#include "model/ShellGlobals.h"
#include "platform/PeriodicTimer.h"
#include "qt/MainWindow.h"
#include "qt/QtHost.h"
#include "report/PrintedReport.h"

QtProgram::QtProgram(int argc, char** argv, std::function<void()> fontsReady)
    : argc_(argc), argv_(argv), fontsReady_(std::move(fontsReady)) {}

QtProgram::~QtProgram() {
  // A frame still standing (the run ended without closing it) writes the
  // settings as it goes.
  if (frame_) {
    frame_->SetView(nullptr);
    frame_->DestroyWindow();
  }
  if (view_) view_->DestroyWindow();
  // started_ is set only after InitInstance succeeds, so a start that failed or handed over gets
  // no ExitInstance.
  if (app_ && started_) app_->ExitInstance();
  PeriodicTimer::JoinStopped();
  // frameView_ was built on *view_, and frame_ was given radioLink_'s pointer, so each goes before
  // the object it refers to.
  frameView_.reset();
  view_.reset();
  app_.reset();
  frame_.reset();
  radioLink_.reset();
  window_.reset();
  host_.reset();
}

bool QtProgram::Start() {
  QApplication::setApplicationName(QStringLiteral("KM31Win"));
  // No display name: the window system would append it to every title.
  QApplication::setApplicationVersion(QStringLiteral(KM31WIN_VERSION));
  host_ = std::make_unique<QtHost>();
  window_ = std::make_unique<MainWindow>(nullptr, fontsReady_);
  host_->SetMainWindow(window_.get());
  frame_ = std::make_unique<CMainFrame>();
  radioLink_ = std::make_unique<SerialRadioLink>();
  frame_->SetRadioLink(radioLink_.get());
  app_ = std::make_unique<CKM31App>();

  AppStartHooks hooks;
  hooks.documentHost = frame_.get();
  MainWindow* window = window_.get();
  hooks.raiseMainWindow = [window](std::function<void()> raised) {
    // The queued call runs from the event loop of the window's thread, whichever thread the hook
    // is called on, and raised comes after the activation request. Qt drops the call if the window
    // is gone first.
    QMetaObject::invokeMethod(
        window,
        [window, raised] {
          if (window->isMinimized()) window->showNormal();
          window->raise();
          window->activateWindow();
          raised();
        },
        Qt::QueuedConnection);
  };
  // Has to precede InitInstance, or a printer name asked for during the start would load the print
  // support.
  host_->DeferPrinterLookup(true);
  if (!app_->InitInstance(argc_, argv_, hooks)) return false;
  started_ = true;
  frame_->Attach(&app_->Document(), &app_->Profile(), app_.get());
  RegisterAllScreens(*frame_);
  frame_->SelectCommandMaskTable();

  int cx = MainWindow::kMinWidth, cy = MainWindow::kMinHeight;
  const QScreen* screen = window_->screen();
  const QSize avail = screen ? screen->availableGeometry().size() : QSize(cx, cy);
  AppSettings::ReadWindowSize(app_->Profile(), cx, cy, avail.width(), avail.height());
  frame_->Create();
  // The channel view fills the frame.
  view_ = std::make_unique<CKM31View>(frame_.get());
  CKM31Doc* document = &app_->Document();
  CMainFrame* frame = frame_.get();
  // These hooks hold raw pointers into app_ and frame_, which the destructor frees only after
  // view_.
  ChannelViewHooks viewHooks;
  viewHooks.createDefaultModel = [document](int band, int productType, int lcdType) {
    document->CreateDefaultModel(band, productType, lcdType);
  };
  viewHooks.selectCommandMasks = [frame] { frame->SelectCommandMaskTable(); };
  viewHooks.runFileDataEditor = [frame] { return CFileDataDlg::Run(frame); };
  viewHooks.createReport = [] { return std::make_unique<PrintedReport>(); };
  view_->SetHooks(std::move(viewHooks));
  view_->Create();
  view_->ShowWindow(true);
  frameView_ = std::make_unique<ChannelFrameView>(*view_);
  frame_->SetView(frameView_.get());
  window_->PlaceOnScreen(cx, cy);
  window_->show();
  // The print support loads once the window is up; the printer's name
  // then follows in the summary.
  QtHost* host = host_.get();
  ChannelFrameView* summary = frameView_.get();
  // The window is the timer's context, so its destruction cancels the lookup. Deferral must end
  // first, as DefaultPrinterName gives an empty name while it lasts.
  QTimer::singleShot(kPrinterLookupDelayMs, window_.get(), [host, summary] {
    host->DeferPrinterLookup(false);
    PrinterName = host->DefaultPrinterName();
    summary->UpdateStatusLines();
  });
  return true;
}

bool QtProgram::HandedOver() const { return app_ && app_->HandedOver(); }

// Shown with its menu bar and its frame attached.
bool QtProgram::MainWindowShown() const {
  return window_ && window_->isVisible() && !window_->isMinimized() &&
         !window_->menuBar()->actions().isEmpty() && window_->Frame() == frame_.get();
}
