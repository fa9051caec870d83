#include "qt/QtProgram.h"

#include <QApplication>

#include "qt/MainWindow.h"
#include "qt/QtHost.h"

QtProgram::QtProgram(int argc, char** argv) : argc_(argc), argv_(argv) {}

QtProgram::~QtProgram() {
  window_.reset();
  host_.reset();
}

bool QtProgram::Start() {
  QApplication::setApplicationName(QStringLiteral("KM31Win"));
  QApplication::setApplicationDisplayName(QStringLiteral("KM31Win"));
  QApplication::setApplicationVersion(QStringLiteral(KM_VERSION));
  host_ = std::make_unique<QtHost>();
  window_ = std::make_unique<MainWindow>();
  window_->setWindowTitle(QStringLiteral("KM31Win"));
  host_->SetMainWindow(window_.get());
  window_->PlaceOnScreen(MainWindow::kMinWidth, MainWindow::kMinHeight);
  window_->show();
  return true;
}

bool QtProgram::MainWindowShown() const {
  return window_ && window_->isVisible() && !window_->isMinimized();
}
