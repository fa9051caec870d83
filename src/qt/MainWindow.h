#pragma once
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <vector>

class QAction;
class QLabel;
class PromptPane;
class QMenu;
class QMenuBar;
class QToolBar;
class Window;
struct MenuTemplate;

// The frame window: the menu bar of the menu resource, a flat toolbar, a
// status bar with the message pane, the CAP/NUM/SCRL indicators and the
// clock, and the frame's form (the channel view) in the middle. Commands go
// to the platform frame window by id; enabling and check marks come from
// its command updates when a menu opens and at idle time.
class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  static constexpr int kMinWidth = 640;
  static constexpr int kMinHeight = 540;
  static constexpr unsigned kClockPaneId = 59142;

  // beforeFirstText runs before the window first measures text.
  explicit MainWindow(QWidget* parent = nullptr, const std::function<void()>& beforeFirstText = {});

  void AttachFrame(Window* frame);
  Window* Frame() const { return frame_; }
  // The form that fills the middle; it lays out its own controls.
  void SetForm(QWidget* form);
  // Outer size from the settings, raised to the minimum, centred on the
  // screen; it holds once the window system gives the frame its size too.
  void PlaceOnScreen(int outerWidth, int outerHeight);
  void SetMessage(const QString& text);
  QString Message() const;
  QString ClockPaneText() const;
  // Every menu command (the menus not opened yet are made first).
  QList<QAction*> CommandActions();
  QAction* ActionFor(unsigned id);
  // True when a menu command carries the key as its accelerator.
  bool IsAccelerator(const QKeySequence& keys) const;
  // F10: the menu bar takes the keyboard, its first menu highlighted.
  void ActivateMenus();
  // The clock pane text: " %i:%02i" of the local time.
  static QString ClockText(int hour, int minute);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void BuildMenus(const MenuTemplate& menu);
  int EndOfEntry(int i) const;
  void AddPopup(QMenuBar* bar, QMenu* parent, int popup);
  QAction* MakeItem(int i, QObject* parent);
  void FillMenu(QMenu* menu);
  void FillAllMenus();
  void BuildToolBar();
  // A toolbar button's tip; a disabled one says the command is not offered.
  QString ToolTipFor(unsigned id, bool enabled) const;
  QAction* MakeAction(unsigned id, const QString& text, QObject* parent);
  void UpdateActions(const QList<QAction*>& actions);
  void Command(unsigned id);
  void Tick();
  void ShowIdleMessage();
  void LeaveMenus();
  void TellFrameSize();
  void FitFrame();

  Window* frame_ = nullptr;
  QPointer<QWidget> form_;
  QPointer<QWidget> keysBeforeMenus_;  // the control F10 took the keys from
  QToolBar* toolBar_ = nullptr;
  const MenuTemplate* menu_ = nullptr;
  struct Unfilled {
    QMenu* menu;
    int popup;  // its entry in the menu resource
  };
  std::vector<Unfilled> unfilled_;     // menus whose entries are not made yet
  std::vector<QAction*> itemActions_;  // by menu resource entry
  QList<QAction*> toolActions_;
  QList<QAction*> hiddenActions_;
  PromptPane* message_ = nullptr;
  QLabel* caps_ = nullptr;
  QLabel* num_ = nullptr;
  QLabel* scroll_ = nullptr;
  QLabel* clock_ = nullptr;
  QSize placedOuter_;          // the outer size it was placed with
  QSize fittedFrame_{-1, -1};  // the frame the client was sized for
};
