/*
 * Runs the two cell choosers modally over the parent window. The value is copied into the dialog
 * and copied back on OK alone, so a cancel leaves the caller's value as it was.
 */
#include "channel/CGridPicker.h"

#include "channel/CCellPickDlg.h"
#include "channel/CTonePickDlg.h"

bool CGridPicker::PickList(int kind, int& value, int channelIndex, int signallingType) {
  CCellPickDlg dlg(parent_);
  dlg.kind = kind;
  dlg.value = value;
  dlg.channelIndex = channelIndex;
  dlg.signallingType = signallingType;
  if (dlg.DoModal() != IDOK) return false;
  value = dlg.value;
  return true;
}

bool CGridPicker::PickTone(int kind, int& value, int column) {
  CTonePickDlg dlg(parent_);
  dlg.kind = kind;
  dlg.value = value;
  dlg.column = column;
  if (dlg.DoModal() != IDOK) return false;
  value = dlg.value;
  return true;
}
