#pragma once
// The channel view as the main frame sees it, and the frame's own commands
// that belong to the view's screens (Visible, Color of line).
#include "app/FrameView.h"

class CKM31View;
class ScreenRegistrar;

class ChannelFrameView : public FrameView {
 public:
  explicit ChannelFrameView(CKM31View& view) : view_(view) {}

  void RefreshAll() override;
  void UpdateStatusLines() override;
  void PaintCurrentRow() override;
  unsigned GetHelpContext() override;
  bool OnViewCommand(int id) override;
  void OnUpdateViewCommand(CmdUI& cmd) override;

 private:
  CKM31View& view_;
};

// Visible and Color of line as screens of the frame.
void RegisterChannelScreens(ScreenRegistrar& frame);
