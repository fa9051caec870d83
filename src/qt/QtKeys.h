#pragma once
#include <Qt>

class QKeyEvent;

// Key codes and modifier bits of the platform for a Qt key event.
namespace QtKeys {
// The platform's key code, 0 when the key has none (a dead key, a modifier).
unsigned VirtualKey(const QKeyEvent& event);
unsigned Modifiers(Qt::KeyboardModifiers mods);
// The 8-bit character the key types, 0 when none.
unsigned char Character(const QKeyEvent& event);
}  // namespace QtKeys
