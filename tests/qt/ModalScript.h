#pragma once
// Works the modal windows that open while a command runs, as a user at the
// keyboard would: each step gets the next modal window that shows (a box
// opened over a window is the next one), and a window still open when the
// steps are used up is closed and reported. A window is taken up when it
// shows or is activated, not on a fixed poll: a loaded machine only makes
// that later.
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

class ModalScript : public QObject {
 public:
  using Step = std::function<void(QWidget*)>;
  explicit ModalScript(std::vector<Step> steps) : steps_(std::move(steps)) {
    qApp->installEventFilter(this);
    Recheck();  // a window open already
  }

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

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type t = event->type();
    if ((t == QEvent::Show || t == QEvent::WindowActivate) && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow())
      Recheck();
    return false;
  }

 private:
  // Deadlines only for what should not happen: a box never activated, a
  // window its step left open. Each ends a wait that events normally end.
  static constexpr int kActivationDeadlineMs = 10000;
  static constexpr int kLeftOpenDeadlineMs = 30000;

  // Looked at once the event that shows a window is through: the window
  // joins the modal stack only after its show event.
  void Recheck() {
    if (recheckQueued_) return;
    recheckQueued_ = true;
    QTimer::singleShot(0, this, [this] {
      recheckQueued_ = false;
      TakeUpTopWindow();
    });
  }

  void TakeUpTopWindow() {
    QWidget* top = QApplication::activeModalWidget();
    if (!top || !top->isVisible()) return;
    for (const QPointer<QWidget>& w : handled_)
      if (w == top) return;  // its left-open deadline watches it
    // A box's keys (F1) reach its shortcuts only once it is active.
    if (qobject_cast<QMessageBox*>(top) && !top->isActiveWindow() && top != activationOverdue_) {
      if (awaitingActivation_ != top) {
        awaitingActivation_ = top;
        QTimer::singleShot(kActivationDeadlineMs, this, [this, box = QPointer<QWidget>(top)] {
          activationOverdue_ = box;
          TakeUpTopWindow();
        });
      }
      return;
    }
    handled_.push_back(top);
    WatchLeftOpen(top);
    // The step may run a nested loop: windows it opens are taken up by
    // their own events meanwhile.
    if (next_ < steps_.size()) {
      steps_[next_++](top);
    } else {
      leftOpen_ << top->windowTitle();
    }
  }

  // A window its step left open is closed (the close box: the program's own
  // cancel) once the deadline passes with it in front.
  void WatchLeftOpen(QWidget* window) {
    QTimer::singleShot(kLeftOpenDeadlineMs, this, [this, w = QPointer<QWidget>(window)] {
      if (!w || !w->isVisible()) return;
      if (QApplication::activeModalWidget() != w) {
        WatchLeftOpen(w);  // a window over it is still being worked
        return;
      }
      leftOpen_ << w->windowTitle();
      w->close();
    });
  }

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  std::vector<QPointer<QWidget>> handled_;
  QPointer<QWidget> awaitingActivation_;
  QPointer<QWidget> activationOverdue_;
  QStringList leftOpen_;
  bool recheckQueued_ = false;
};
