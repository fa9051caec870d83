#pragma once
#include <memory>

class CKM31App;
class MainWindow;
class QtHost;

// The running program on Qt: the host the platform layer talks to and the
// frame window.
class QtProgram {
 public:
  QtProgram(int argc, char** argv);
  ~QtProgram();
  bool Start();
  // The start ended because another instance runs: not a failure.
  bool HandedOver() const;
  bool MainWindowShown() const;

 private:
  class Frame;
  void UpdateCaption();

  int argc_;
  char** argv_;
  bool started_ = false;
  std::unique_ptr<QtHost> host_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<Frame> frame_;
  std::unique_ptr<CKM31App> app_;
};
