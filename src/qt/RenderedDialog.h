#pragma once
#include <QDialog>

class Window;

// The top-level Qt window of a platform dialog or sheet. Its keys are taken
// by the host's event filter, so Qt's own Enter / Esc handling never runs;
// the close box asks the platform window instead of closing.
class RenderedDialog : public QDialog {
  Q_OBJECT
 public:
  RenderedDialog(Window& window, QWidget* parent);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Window& window_;
};
