#pragma once
// The worker's side of the progress dialog: posted progress, status and
// caption, the ending messages, the cancel check, and the error reports of
// single words and pages.
#include "platform/Messages.h"
#include "serial/TransferGlobals.h"

class ThreadMessageQueue;

// The queue the dialog posts the cancel message to; set by the worker
// thread for its own life.
void SetWorkerQueue(ThreadMessageQueue* queue);
// Takes a pending cancel message; true when there was one.
bool CancelPending();

// The parameter record of a worker on image, in the current developer mode.
TransferBlock WorkerBlock(WindowHandle w, std::uint8_t* image);

void PostRange(WindowHandle w, unsigned top);
// The raw position, or position x ProgressScale / TransferTotal when a
// total is set.
void PostPosition(const TransferBlock& block);
void PostRawPosition(WindowHandle w, int position);
void PostStatusText(WindowHandle w, unsigned stringId);
void PostCaption(WindowHandle w, unsigned stringId);
void PostDone(WindowHandle w);
void PostFailed(WindowHandle w);
// Sent: 1 match, 0 mismatch, 2 cancelled.
int AskRadioPassword(WindowHandle w);
// An error box (OK button) through the dialog.
void ShowTransferError(WindowHandle w, unsigned stringId);
// IDS_COMMUNICATION_TIME_OUT for a time-out, else the given string; false for the caller.
bool ReportStatus(WindowHandle w, int status, unsigned otherwise);
