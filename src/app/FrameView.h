#pragma once
#include "platform/Messages.h"

// What the main frame needs of the channel view in its middle. The program
// wires the view in with CMainFrame::SetView; without one the view's
// commands stay disabled.
class FrameView {
 public:
  virtual ~FrameView() = default;
  // Rebuilds the whole grid from the shared channel table.
  virtual void RefreshAll() = 0;
  // Redraws the header lines (serial number, band, product type, port...).
  virtual void UpdateStatusLines() = 0;
  // Redraws the current row in LineColor.
  virtual void PaintCurrentRow() = 0;
  // The help context of the grid's current column.
  virtual unsigned GetHelpContext() = 0;
  // The view's own commands: the Item and Fixed columns entries, print and
  // print preview, and Copy and Paste (the view knows whether its grid or
  // its cell editor has the focus). False when the view does not take id.
  virtual bool OnViewCommand(int id) = 0;
  // Ends an open cell edit into its own cell; false when the cell refused
  // the value (its check told the user why).
  virtual bool FinishCellEdit() { return true; }
  // Enabling and check marks of the view's commands.
  virtual void OnUpdateViewCommand(CmdUI& cmd) { (void)cmd; }
};
