#pragma once
// Messages to windows across threads. PostMessage may be called from any
// thread; messages reach the window on the UI thread in the order posted.
// SendMessage from a worker blocks until the UI thread handled it; from the
// UI thread it calls the window at once. Messages to a window that is gone
// are dropped (a send then returns 0).
#include <functional>

#include "platform/Messages.h"

bool PostMessage(WindowHandle window, unsigned msg, WPARAM w = 0, LPARAM l = 0);
LRESULT SendMessage(WindowHandle window, unsigned msg, WPARAM w = 0, LPARAM l = 0);

// Runs fn on the UI thread and returns its result; blocks a worker until
// it ran (message boxes of a worker are shown this way).
LRESULT InvokeOnUiThread(const std::function<LRESULT()>& fn);

// Delivers every message queued so far (UI thread; the host calls it).
// Returns the number delivered.
int PumpPostedMessages();
// Waits up to timeoutMs for a posted message (UI thread, headless loops).
bool WaitForPostedMessage(unsigned timeoutMs);
bool IsUiThread();
void MarkUiThread();  // the calling thread becomes the UI thread
