#pragma once
#include <functional>
#include <memory>

class CKM31App;
class CKM31View;
class ChannelFrameView;
class CMainFrame;
class MainWindow;
class QtHost;
class SerialRadioLink;

// The running program on Qt: the host the platform layer talks to, the
// main window and the frame behind it.
class QtProgram {
 public:
  // The default printer is looked up this long after the window shows.
  static constexpr int kPrinterLookupDelayMs = 300;

  // fontsReady runs before the window first measures text.
  QtProgram(int argc, char** argv, std::function<void()> fontsReady = {});
  ~QtProgram();
  bool Start();
  // The start ended because another instance runs: not a failure.
  bool HandedOver() const;
  // The main window is shown with its menu bar and the frame behind it.
  bool MainWindowShown() const;
  CMainFrame* Frame() const { return frame_.get(); }
  MainWindow* TheMainWindow() const { return window_.get(); }
  CKM31View* View() const { return view_.get(); }
  QtHost* Host() const { return host_.get(); }
  CKM31App* App() const { return app_.get(); }

 private:
  int argc_;
  char** argv_;
  std::function<void()> fontsReady_;
  bool started_ = false;
  std::unique_ptr<QtHost> host_;
  std::unique_ptr<MainWindow> window_;
  std::unique_ptr<SerialRadioLink> radioLink_;
  std::unique_ptr<CMainFrame> frame_;
  std::unique_ptr<CKM31App> app_;
  std::unique_ptr<CKM31View> view_;
  std::unique_ptr<ChannelFrameView> frameView_;
};
