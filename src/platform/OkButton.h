#pragma once
// OK acts only from the OK button: Enter elsewhere belongs to the fields,
// lists and grids and must not close the window behind them.
#include "platform/Window.h"

inline bool OkFromOkButton(const Window& window) { return window.GetFocus() == IDOK; }
