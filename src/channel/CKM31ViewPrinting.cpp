/*
 * Sends the view to the host as a print or preview job and draws it through a report that the
 * begin step creates and the end step releases. The report exists only between those two steps,
 * and the page test answers false without one, so a page request then just ends the job.
 */
#include "channel/CKM31View.h"
#include "channel/ViewPrintJob.h"
#include "model/ShellGlobals.h"
#include "platform/Host.h"

void CKM31View::OnFilePrint(int id) {
  Host* host = TheHost();
  if (!host) return;
  FinishCellEdit();
  ViewPrintJob job(*this);
  if (id == kFilePrintPreview) {
    host->Print(job, PrintMode::Preview);
    OnEndPrintPreview();
  } else if (host->Print(job, PrintMode::Print)) {
    // The printer chosen in the print dialog is the printer from now on.
    PrinterName = host->DefaultPrinterName();
    UpdateStatusLines();
  }
}

void CKM31View::OnBeginPrinting(PrintDC& dc, PrintInfo& info) {
  report_ = hooks_.createReport ? hooks_.createReport() : nullptr;
  if (report_) report_->BeginPrinting(dc, info);
  PrintingActive = 1;
}

bool CKM31View::PageInReport(int page) const {
  return report_ && page <= report_->LastPage() && page <= report_->PageCount();
}

void CKM31View::OnPrint(PrintDC& dc, PrintInfo& info) {
  if (!PageInReport(int(info.curPage))) {
    info.continuePrinting = false;
    return;
  }
  report_->PrintPage(dc, info);
  // The look-ahead stops the job right after the last page: with both report limits at 3, page 3
  // is printed and the test for page 4 fails.
  if (!PageInReport(int(info.curPage) + 1)) info.continuePrinting = false;
}

void CKM31View::OnEndPrinting(PrintDC&, PrintInfo& info) {
  if (!info.preview && !info.deviceName.empty()) PrinterName = info.deviceName;
  UpdateStatusLines();
  report_.reset();
  PrintingActive = 0;
}

void CKM31View::OnEndPrintPreview() {
  if (IsWindowVisible() && clientCx_ > 0 && clientCy_ > 0) LayoutControls(clientCx_, clientCy_);
}
