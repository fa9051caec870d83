#pragma once
// The channel view's own screens, Visible and Color of line, registered
// with the main frame by command id.
class ScreenRegistrar;

void RegisterChannelScreens(ScreenRegistrar& frame);
