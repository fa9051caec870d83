#include "app/ChannelFrameView.h"

#include "channel/CKM31View.h"

// New, Open, an upload and every screen that rebuilds the grid hand the
// keys back to it.
void ChannelFrameView::RefreshAll() {
  view_.RefreshAll();
  view_.GotoDlgCtrl(CKM31View::kGridId);
}
void ChannelFrameView::UpdateStatusLines() { view_.UpdateStatusLines(); }
void ChannelFrameView::PaintCurrentRow() { view_.PaintCurrentRow(); }

unsigned ChannelFrameView::GetHelpContext() {
  return static_cast<unsigned>(view_.GetHelpContext());
}

bool ChannelFrameView::OnViewCommand(int id) { return view_.OnViewCommand(id); }
bool ChannelFrameView::FinishCellEdit() { return view_.FinishCellEdit(); }
void ChannelFrameView::OnUpdateViewCommand(CmdUI& cmd) { view_.OnUpdateViewCommand(cmd); }
