/*
 * Passes the platform's free functions on to the one installed host, which SetHost stores and
 * TheHost reads. Without a host they do nothing or return an empty answer, except that a misuse
 * still goes to stderr and dialog units are still converted. TrackPopupMenu does more: it turns a
 * menu template into a request, lets the host ask the user, and posts the answer.
 */
#include "platform/Host.h"

#include <atomic>
#include <cstdio>

#include "MenuTemplate.h"
#include "platform/MessageBox.h"
#include "platform/UiMessageQueue.h"
#include "platform/Window.h"

namespace {
// Atomic, so a thread other than the one that set it may read it.
std::atomic<Host*> theHost{nullptr};
}

void SetHost(Host* host) {
  theHost = host;
  if (host) MarkUiThread();
}

Host* TheHost() { return theHost; }

void Host::ReportMisuse(const std::string& what) {
  std::fprintf(stderr, "KM31Win: %s\n", what.c_str());
}

int Host::PopupMenu(const PopupMenuRequest&) { return 0; }

namespace {
// Multiplied before dividing, so the fraction is dropped only at the end: 5 units across give 30 /
// 4 = 7 pixels.
PixelRect SystemFontUnits(const PixelRect& u) {
  return {u.x * 6 / 4, u.y * 13 / 8, u.cx * 6 / 4, u.cy * 13 / 8};
}
}  // namespace

PixelRect Host::MapDialogRect(const Window&, const PixelRect& u) { return SystemFontUnits(u); }

PixelRect MapDialogUnits(const Window& w, const PixelRect& units) {
  Host* h = TheHost();
  return h ? h->MapDialogRect(w, units) : SystemFontUnits(units);
}

bool TrackPopupMenu(int menuId, int subMenu, unsigned flags, Window& owner, int x, int y,
                    Window& target) {
  const MenuTemplate* menu = FindMenuTemplate(menuId);
  Host* h = TheHost();
  if (!menu || !h) return false;
  PopupMenuRequest request;
  request.owner = &owner;
  request.x = x;
  request.y = y;
  request.flags = flags;
  // The entries of the subMenu-th top-level popup; deeper levels are skipped.
  int depth = 0, popup = -1;
  // depth counts the open popups, popup numbers the top-level ones from 0. For subMenu 1, the
  // second entry that lifts depth from 0 to 1 sets popup to 1, and items are taken until its End;
  // a popup nested in it lifts depth to 2 and adds nothing.
  for (int i = 0; i < menu->entryCount; ++i) {
    const MenuEntry& e = menu->entries[i];
    if (e.kind == MenuEntryKind::End) {
      --depth;
      continue;
    }
    if (depth == 1 && popup == subMenu) {
      if (e.kind == MenuEntryKind::Item) request.items.push_back({e.id, e.text});
      if (e.kind == MenuEntryKind::Separator) request.items.push_back({0, {}});
    }
    if (e.kind == MenuEntryKind::Popup && ++depth == 1) ++popup;
  }
  if (request.items.empty()) return false;
  const int chosen = h->PopupMenu(request);
  if (chosen == 0) return false;
  // Posted, not called: target gets the command when posted messages are next delivered.
  target.PostMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(chosen), 0), 0);
  return true;
}

void ReportMisuse(const std::string& what) {
  if (Host* h = TheHost())
    h->ReportMisuse(what);
  else
    std::fprintf(stderr, "KM31Win: %s\n", what.c_str());
}

void MessageBeep(unsigned type) {
  if (Host* h = TheHost()) h->Beep(type);
}

void HtmlHelp(unsigned context) {
  if (Host* h = TheHost()) h->ShowHelp(context);
}

void OpenUrl(const std::string& url) {
  if (Host* h = TheHost()) h->OpenUrl(url);
}

bool ShowFileDialog(FileDialogRequest& request) {
  Host* h = TheHost();
  return h && h->FileDialog(request);
}

void SetClipboardText(const std::string& text) {
  if (Host* h = TheHost()) h->SetClipboardText(text);
}

std::string GetClipboardText() {
  Host* h = TheHost();
  return h ? h->GetClipboardText() : std::string();
}
