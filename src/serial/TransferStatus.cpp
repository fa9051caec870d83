/*
 * Gives each transfer status a short English text; a value outside the four known ones yields
 * "unknown status".
 */
#include "serial/TransferStatus.h"

const char* TransferStatusText(int status) {
  switch (status) {
    case kTransferOk:
      return "success";
    case kTransferError:
      return "communication error";
    case kTransferTimeout:
      return "time-out";
    case kTransferRefused:
      return "refused by the radio";
    default:
      return "unknown status";
  }
}
