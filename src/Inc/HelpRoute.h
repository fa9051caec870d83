#pragma once
// The way a help request of a sheet travels to the main frame's help (the
// class library's routing): the frame installs the route while it exists.
#include <functional>

class Window;

// context: 0x20000 + the dialog id; asking: the window that got F1.
using HelpRoute = std::function<void(unsigned context, Window* asking)>;
void SetHelpRoute(HelpRoute route);
// Passes the request on; with no route installed, opens the context.
void RouteHelp(unsigned context, Window* asking);
