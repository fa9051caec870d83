#pragma once
#include <QMainWindow>
#include <functional>

class QLabel;
class QToolBar;
class GridWidget;

// The frame window: menu bar, flat toolbar, a status bar with the message
// pane, the CAP/NUM/SCRL indicators and the clock, the channel grid in the
// middle. Commands go to one handler by id.
class MainWindow : public QMainWindow {
  Q_OBJECT
public:
  static constexpr int kMinWidth = 640;
  static constexpr int kMinHeight = 540;

  explicit MainWindow(QWidget* parent = nullptr);

  using CommandHandler = std::function<void(unsigned id)>;
  void SetCommandHandler(CommandHandler handler) { onCommand_ = std::move(handler); }
  // Outer size from the settings, raised to the minimum, centred on the screen.
  void PlaceOnScreen(int outerWidth, int outerHeight);
  void SetMessage(const QString& text);
  QString Message() const;
  QToolBar* ToolBar() const { return toolBar_; }
  GridWidget* Grid() const { return grid_; }
  void SetGrid(GridWidget* grid);
  // The clock pane text: " %i:%02i" of the local time.
  static QString ClockText(int hour, int minute);

signals:
  void closeRequested(bool* accept);

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  void Tick();

  CommandHandler onCommand_;
  QToolBar* toolBar_ = nullptr;
  GridWidget* grid_ = nullptr;
  QLabel* message_ = nullptr;
  QLabel* caps_ = nullptr;
  QLabel* num_ = nullptr;
  QLabel* scroll_ = nullptr;
  QLabel* clock_ = nullptr;
};
