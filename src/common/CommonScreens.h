#pragma once
// The screens and sheets of the "Common" menu and File New's Model screen,
// registered with the main frame by command id.
class ScreenRegistrar;

void RegisterCommonScreens(ScreenRegistrar& frame);
