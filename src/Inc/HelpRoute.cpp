/*
 * Holds the one process-wide help route and opens the HTML help directly when none is installed;
 * context 0 then opens nothing.
 */
#include "Inc/HelpRoute.h"

#include "platform/Host.h"
#include "platform/Messages.h"

namespace {
HelpRoute& Route() {
  static HelpRoute route;
  return route;
}
}  // namespace

void SetHelpRoute(HelpRoute route) { Route() = std::move(route); }

void RouteHelp(unsigned context, Window* asking) {
  if (Route())
    Route()(context, asking);
  else if (context != 0)
    HtmlHelp(context);
}

void OpenHelpTopic(const HelpInfo& info, int templateId) {
  HtmlHelp(info.contextId ? info.contextId : HelpContextOf(templateId));
}
