#include "qt/QtProgram.h"

#include <QApplication>
#include <QMenuBar>
#include <QMetaObject>

#include "app/AppSettings.h"
#include "app/CKM31App.h"
#include "app/CMainFrame.h"
#include "app/SerialRadioLink.h"
#include "app/ShellScreens.h"
#include "channel/ChannelScreens.h"
#include "common/CommonScreens.h"
#include "qt/MainWindow.h"
#include "qt/QtHost.h"

QtProgram::QtProgram(int argc, char** argv) : argc_(argc), argv_(argv) {}

QtProgram::~QtProgram() {
  // A frame still standing (the run ended without closing it) writes the
  // settings as it goes.
  if (frame_) frame_->DestroyWindow();
  if (app_ && started_) app_->ExitInstance();
  app_.reset();
  frame_.reset();
  window_.reset();
  host_.reset();
}

bool QtProgram::Start() {
  QApplication::setApplicationName(QStringLiteral("KM31Win"));
  QApplication::setApplicationDisplayName(QStringLiteral("KM31Win"));
  QApplication::setApplicationVersion(QStringLiteral(KM31WIN_VERSION));
  host_ = std::make_unique<QtHost>();
  window_ = std::make_unique<MainWindow>();
  host_->SetMainWindow(window_.get());
  frame_ = std::make_unique<CMainFrame>();
  radioLink_ = std::make_unique<SerialRadioLink>();
  frame_->SetRadioLink(radioLink_.get());
  app_ = std::make_unique<CKM31App>();

  AppStartHooks hooks;
  hooks.documentHost = frame_.get();
  MainWindow* window = window_.get();
  hooks.raiseMainWindow = [window] {
    QMetaObject::invokeMethod(
        window,
        [window] {
          if (window->isMinimized()) window->showNormal();
          window->raise();
          window->activateWindow();
        },
        Qt::QueuedConnection);
  };
  if (!app_->InitInstance(argc_, argv_, hooks)) return false;
  started_ = true;
  frame_->Attach(&app_->Document(), &app_->Profile(), app_.get());
  RegisterShellScreens(*frame_);
  RegisterCommonScreens(*frame_, app_->Document());
  RegisterChannelScreens(*frame_);
  frame_->SelectCommandMaskTable();

  int cx = MainWindow::kMinWidth, cy = MainWindow::kMinHeight;
  AppSettings::ReadWindowSize(app_->Profile(), cx, cy);
  frame_->Create();
  window_->PlaceOnScreen(cx, cy);
  window_->show();
  return true;
}

bool QtProgram::HandedOver() const { return app_ && app_->HandedOver(); }

// Shown with its menu bar and its frame attached.
bool QtProgram::MainWindowShown() const {
  return window_ && window_->isVisible() && !window_->isMinimized() &&
         !window_->menuBar()->actions().isEmpty() && window_->Frame() == frame_.get();
}
