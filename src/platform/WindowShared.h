#pragma once
#include "platform/Window.h"

// What the source files of Window share.
namespace window_shared {
bool IsEditKind(ControlKind k);
bool IsFocusable(const ControlState& c);
}  // namespace window_shared
