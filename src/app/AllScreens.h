#pragma once
// Every screen family of the program, registered with the main frame by
// command id: the program and the tests register them through here, so a
// family (or a screen in one) added here reaches both, and every settings
// screen or sheet joins the conformance suite.
#include <vector>

#include "Inc/ScreenRun.h"

void RegisterAllScreens(ScreenRegistrar& frame);

// The settings screens and sheets that RegisterAllScreens registers.
std::vector<ScreenKind> SettingsScreenKinds();
