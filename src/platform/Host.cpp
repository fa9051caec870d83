#include "platform/Host.h"

#include <atomic>
#include <cstdio>

#include "platform/MessageBox.h"
#include "platform/UiMessageQueue.h"

namespace {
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
