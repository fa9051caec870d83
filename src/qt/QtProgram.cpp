#include "qt/QtProgram.h"

#include "qt/GridWidget.h"
#include "qt/MainWindow.h"

QtProgram::QtProgram(int argc, char** argv) : argc_(argc), argv_(argv) {}
QtProgram::~QtProgram() = default;

bool QtProgram::Start() {
  window_ = std::make_unique<MainWindow>();
  window_->setWindowTitle(QStringLiteral("KM31Win"));
  window_->SetGrid(new GridWidget(window_.get()));
  window_->PlaceOnScreen(MainWindow::kMinWidth, MainWindow::kMinHeight);
  window_->show();
  return true;
}

bool QtProgram::MainWindowShown() const {
  return window_ && window_->isVisible() && !window_->isMinimized();
}
