#pragma once
// The Front Panel, Key Function, Emergency, Marketing, DSUB-15, Direct CH
// and Field Program screens, registered with the main frame by command id.
class ScreenRegistrar;

void RegisterCommonScreens1(ScreenRegistrar& frame);
