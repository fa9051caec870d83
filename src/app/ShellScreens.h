#pragma once
// The screens the shell itself opens from the frame's commands.
class ScreenRegistrar;

// Configure (32891): the Configuration dialog of the serial link.
void RegisterShellScreens(ScreenRegistrar& frame);
