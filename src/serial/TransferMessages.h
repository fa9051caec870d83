#pragma once
// What a transfer worker sends to the progress dialog, and the message-box
// request it passes with the message-box message.
#include <string>

#include "platform/Messages.h"

enum : unsigned {
  WM_GAUGE_RANGE = WM_USER + 0x2000,     // wParam: range top
  WM_GAUGE_POSITION = WM_USER + 0x2001,  // wParam: position
  WM_GAUGE_CANCEL = WM_USER + 0x2002,    // thread message to the worker
  WM_GAUGE_DONE = WM_USER + 0x2003,
  WM_GAUGE_STATUS = WM_USER + 0x2004,   // wParam: string id
  WM_GAUGE_CAPTION = WM_USER + 0x2005,  // wParam: string id
  WM_GAUGE_FAILED = WM_USER + 0x2006,
  WM_GAUGE_PASSWORD = WM_USER + 0x2007,   // answer 1 match, 0 mismatch, 2 cancelled
  WM_GAUGE_MESSAGEBOX = WM_APP + 0x2008,  // lParam: const MessageBoxRequest*
  WM_GAUGE_RANGE2 = WM_USER + 0x2010,     // wParam .. lParam
};

// Modal result of the progress dialog when the worker failed.
inline constexpr int kGaugeFailed = 1179;

struct MessageBoxRequest {
  unsigned stringId = 0;
  unsigned buttons = 0;  // 0 OK, 1 OK and Cancel, 4 Yes and No
  unsigned icon = 0;     // 16 error, 32 question, 48 exclamation, 64 information
  std::string insert1;   // "%1"
  std::string insert2;   // "%2"
  bool hasInsert1 = false;
  bool hasInsert2 = false;
  // A further line naming the object and the cause (a port and why it
  // cannot be opened); empty for most messages.
  std::string detail;
};

// The text a request shows.
std::string MessageBoxRequestText(const MessageBoxRequest& r);
// Shows the request's box on the calling (UI) thread; returns the button.
int ShowMessageBoxRequest(const MessageBoxRequest& r);

// Sends the request to window and waits for the pressed button; with no
// window (0) the box is shown directly.
int SendMessageBoxRequest(WindowHandle window, unsigned stringId, unsigned buttons, unsigned icon,
                          const std::string* insert1 = nullptr,
                          const std::string* insert2 = nullptr, const std::string& detail = {});
