#include "qt/QtProgram.h"

#include <QApplication>
#include <QMetaObject>
#include <QScreen>

#include "app/AppSettings.h"
#include "app/CKM31App.h"
#include "model/ModelGlobals.h"
#include "model/RadioSetup.h"
#include "qt/MainWindow.h"
#include "qt/QtHost.h"

// The document's view of the frame until the frame class exists: the
// caption follows the document.
class QtProgram::Frame : public DocumentHost {
 public:
  explicit Frame(QtProgram& program) : program_(program) {}
  void TitleChanged(const std::string&) override { program_.UpdateCaption(); }

 private:
  QtProgram& program_;
};

QtProgram::QtProgram(int argc, char** argv) : argc_(argc), argv_(argv) {}

QtProgram::~QtProgram() {
  if (app_ && started_) {
    if (window_ && TheRadioSetup)
      AppSettings::WriteAtExit(app_->Profile(), window_->width(), window_->height(),
                               TheRadioSetup->productType, TheRadioSetup->band,
                               TheRadioSetup->lcdType);
    app_->ExitInstance();
  }
  app_.reset();
  window_.reset();
  host_.reset();
}

bool QtProgram::Start() {
  QApplication::setApplicationName(QStringLiteral("KM31Win"));
  // No display name: the window system would append it to every title.
  QApplication::setApplicationVersion(QStringLiteral(KM31WIN_VERSION));
  host_ = std::make_unique<QtHost>();
  window_ = std::make_unique<MainWindow>();
  host_->SetMainWindow(window_.get());
  frame_ = std::make_unique<Frame>(*this);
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

  int cx = MainWindow::kMinWidth, cy = MainWindow::kMinHeight;
  const QScreen* screen = window_->screen();
  const QSize avail = screen ? screen->availableGeometry().size() : QSize(cx, cy);
  AppSettings::ReadWindowSize(app_->Profile(), cx, cy, avail.width(), avail.height());
  UpdateCaption();
  window_->PlaceOnScreen(cx, cy);
  window_->show();
  return true;
}

void QtProgram::UpdateCaption() {
  if (window_ && app_) window_->setWindowTitle(QString::fromStdString(app_->MainWindowCaption()));
}

bool QtProgram::HandedOver() const { return app_ && app_->HandedOver(); }

bool QtProgram::MainWindowShown() const {
  return window_ && window_->isVisible() && !window_->isMinimized();
}
