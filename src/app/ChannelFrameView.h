/*
 * Forwards the main frame's calls to a channel view held only by reference, so that view must
 * outlive this object.
 */
#pragma once
// The channel view as the main frame sees it.
#include "app/FrameView.h"

class CKM31View;

class ChannelFrameView : public FrameView {
 public:
  explicit ChannelFrameView(CKM31View& view) : view_(view) {}

  void RefreshAll() override;
  void UpdateStatusLines() override;
  void PaintCurrentRow() override;
  unsigned GetHelpContext() override;
  bool OnViewCommand(int id) override;
  bool FinishCellEdit() override;
  void OnUpdateViewCommand(CmdUI& cmd) override;

 private:
  CKM31View& view_;
};
