#pragma once
// The screens the shell itself opens from the frame's commands.
class ScreenRegistrar;

// Configure (32891): the Configuration dialog of the serial link; Export to
// CSV (32867): the export of the current image.
void RegisterShellScreens(ScreenRegistrar& frame);
