#pragma once
// The screens the shell itself opens from the frame's commands.
class ScreenRegistrar;

// Configure: the Configuration dialog of the serial link; Export to CSV:
// the export of the current image.
void RegisterShellScreens(ScreenRegistrar& frame);
