#pragma once
// The result of every serial primitive and transfer step.
enum TransferStatus : int {
  kTransferOk = 0,
  kTransferError = 1,    // byte or echo lost, line error, unexpected answer, bad reply
  kTransferTimeout = 2,  // the expected byte did not come
  kTransferRefused = 4,  // the radio answered NAK
};

const char* TransferStatusText(int status);
