#pragma once
// The way a help request of a sheet travels to the main frame's help (the
// class library's routing): the frame installs the route while it exists.
#include <functional>

class Window;
struct HelpInfo;

// The help topic of a dialog template: the one place that says how.
template <class TemplateId>
constexpr unsigned HelpContextOf(TemplateId templateId) {
  return 0x20000u + static_cast<unsigned>(templateId);
}

// context: HelpContextOf the dialog; asking: the window that got F1.
using HelpRoute = std::function<void(unsigned context, Window* asking)>;
void SetHelpRoute(HelpRoute route);
// Passes the request on; with no route installed, opens the context.
void RouteHelp(unsigned context, Window* asking);
// F1 a screen answers itself: the help file at the request's context,
// else at its template's topic.
void OpenHelpTopic(const HelpInfo& info, int templateId);
