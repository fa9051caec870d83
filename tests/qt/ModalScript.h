#pragma once
// Works the modal windows that open while a command runs, as a user at the
// keyboard would: each step gets the next modal window that shows (a box
// opened over a window is the next one), and a window still open when the
// steps are used up is closed and reported.
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

class ModalScript {
 public:
  using Step = std::function<void(QWidget*)>;
  explicit ModalScript(std::vector<Step> steps) : steps_(std::move(steps)) { Poll(); }
  ~ModalScript() { *alive_ = false; }
  ModalScript(const ModalScript&) = delete;
  ModalScript& operator=(const ModalScript&) = delete;

  // Every step ran and no window was left open.
  bool Done() const { return next_ == steps_.size() && leftOpen_.isEmpty(); }
  // Titles of the windows the script found open after its steps.
  const QStringList& LeftOpen() const { return leftOpen_; }

  // The control with the keys in a modal window, else the window.
  static QWidget* Keys(QWidget* top) {
    QWidget* f = QApplication::focusWidget();
    if (f && f->window() == top) return f;
    return top->focusWidget() ? top->focusWidget() : top;
  }
  static void Press(QWidget* top, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(Keys(top), key, mods);
  }
  // Tab until target has the keys; false when it never does.
  static bool TabTo(QWidget* top, QWidget* target) {
    for (int i = 0; i < 200 && Keys(top) != target; ++i) Press(top, Qt::Key_Tab);
    return Keys(top) == target;
  }

 private:
  void Poll() {
    // A new timer each time: the step may run a nested loop of its own.
    auto alive = alive_;
    QTimer::singleShot(10, [this, alive] {
      if (!*alive) return;
      Poll();
      QWidget* top = QApplication::activeModalWidget();
      if (!top || !top->isVisible()) return;
      for (const QPointer<QWidget>& w : handled_)
        if (w == top) {
          // A window its step left open: give it a moment, then close it.
          if (++stale_ > 300) {
            leftOpen_ << top->windowTitle();
            top->close();  // the close box: the program's own cancel
            stale_ = 0;
          }
          return;
        }
      stale_ = 0;
      handled_.push_back(top);
      if (next_ < steps_.size()) {
        steps_[next_++](top);
      } else {
        leftOpen_ << top->windowTitle();
      }
    });
  }

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  std::vector<QPointer<QWidget>> handled_;
  QStringList leftOpen_;
  int stale_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
