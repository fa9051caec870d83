#pragma once
// The report object of one printing run as the channel view drives it: the
// view creates it when printing begins (through its hooks, the report lives
// above the view) and deletes it when printing ends.
#include "platform/PrintJob.h"

class ViewReport {
 public:
  virtual ~ViewReport() = default;
  virtual void BeginPrinting(PrintDC& dc, PrintInfo& info) = 0;
  virtual void PrintPage(PrintDC& dc, PrintInfo& info) = 0;
  virtual int PageCount() const = 0;
  // The print dialog's "to" page when printing began.
  virtual int LastPage() const = 0;
};
