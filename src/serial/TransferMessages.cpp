/*
 * Turns a message-box request into its text and its box, and lets a transfer worker show one and
 * wait for the pressed button.
 */
#include "serial/TransferMessages.h"

#include "platform/MessageBox.h"
#include "platform/StringTable.h"
#include "platform/UiMessageQueue.h"

std::string MessageBoxRequestText(const MessageBoxRequest& r) {
  std::string text = LoadStr(r.stringId);
  if (r.hasInsert1 || r.hasInsert2) text = FormatInserts(text, r.insert1, r.insert2);
  if (!r.detail.empty()) text += "\r\n" + r.detail;
  return text;
}

int ShowMessageBoxRequest(const MessageBoxRequest& r) {
  // The string id serves as help context only for plain text, without inserts or detail.
  unsigned help = (r.hasInsert1 || r.hasInsert2 || !r.detail.empty()) ? 0 : r.stringId;
  return ShowMessageBox(MessageBoxRequestText(r), r.buttons | r.icon, help);
}

int SendMessageBoxRequest(WindowHandle window, unsigned stringId, unsigned buttons, unsigned icon,
                          const std::string* insert1, const std::string* insert2,
                          const std::string& detail) {
  MessageBoxRequest r;
  r.stringId = stringId;
  r.buttons = buttons;
  r.icon = icon;
  if (insert1) {
    r.insert1 = *insert1;
    r.hasInsert1 = true;
  }
  if (insert2) {
    r.insert2 = *insert2;
    r.hasInsert2 = true;
  }
  r.detail = detail;
  if (window == 0) {
    return static_cast<int>(InvokeOnUiThread([&] { return LRESULT(ShowMessageBoxRequest(r)); }));
  }
  // r lives on this stack: SendMessage returns only once the window has handled the message, so
  // the pointer stays valid.
  return static_cast<int>(
      SendMessage(window, WM_GAUGE_MESSAGEBOX, 0, reinterpret_cast<LPARAM>(&r)));
}
