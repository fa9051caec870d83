#pragma once
#include <memory>

class MainWindow;
class QtHost;

// The running program on Qt: the host the platform layer talks to and the
// frame window.
class QtProgram {
public:
  QtProgram(int argc, char** argv);
  ~QtProgram();
  bool Start();
  bool MainWindowShown() const;

private:
  int argc_;
  char** argv_;
  std::unique_ptr<QtHost> host_;
  std::unique_ptr<MainWindow> window_;
};
