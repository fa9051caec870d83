/*
 * Translates a Qt key event into the platform's terms: a virtual key code, a set of MOD_ bits and
 * an 8-bit character. The functions keep no state and can be called in any order, and zero stands
 * for no result in each.
 */
#include "qt/QtKeys.h"

#include <QKeyEvent>

#include "platform/Messages.h"

namespace QtKeys {

unsigned VirtualKey(const QKeyEvent& event) {
  static const struct {
    int qt;
    unsigned vk;
  } kTable[] = {
      {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},       {Qt::Key_Backtab, VK_TAB},
      {Qt::Key_Return, VK_RETURN},   {Qt::Key_Enter, VK_RETURN},  {Qt::Key_Shift, VK_SHIFT},
      {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},      {Qt::Key_Escape, VK_ESCAPE},
      {Qt::Key_Space, VK_SPACE},     {Qt::Key_PageUp, VK_PRIOR},  {Qt::Key_PageDown, VK_NEXT},
      {Qt::Key_End, VK_END},         {Qt::Key_Home, VK_HOME},     {Qt::Key_Left, VK_LEFT},
      {Qt::Key_Up, VK_UP},           {Qt::Key_Right, VK_RIGHT},   {Qt::Key_Down, VK_DOWN},
      {Qt::Key_Insert, VK_INSERT},   {Qt::Key_Delete, VK_DELETE},
  };
  const int key = event.key();
  for (const auto& k : kTable)
    if (k.qt == key) return k.vk;
  // Both ranges run in order without gaps, so the offset carries over: Key_F5 is Key_F1 + 4 and
  // becomes VK_F1 + 4.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return VK_F1 + unsigned(key - Qt::Key_F1);
  // Letters and digits have the code of their upper-case character.
  if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
    return unsigned(key);
  // Keypad and punctuation: the OEM codes matter to nobody here; pass the
  // character's code so that the key is not lost.
  if (key > 0 && key < 0x100) return unsigned(key);
  return 0;
}

unsigned Modifiers(Qt::KeyboardModifiers mods) {
  unsigned out = 0;
  if (mods & Qt::ShiftModifier) out |= MOD_SHIFT;
  if (mods & Qt::ControlModifier) out |= MOD_CONTROL;
  if (mods & Qt::AltModifier) out |= MOD_ALT;
  return out;
}

unsigned char Character(const QKeyEvent& event) {
  const QString text = event.text();
  // Text of several characters, or none, gives 0. Of single ones, é (U+00E9) gives 0xE9, while €
  // (U+20AC) does not fit a byte and gives 0; control codes such as 0x0D pass, except DEL.
  if (text.size() != 1) return 0;
  const char16_t ch = text.at(0).unicode();
  if (ch == 0 || ch > 0xFF || ch == 0x7F) return 0;
  return static_cast<unsigned char>(ch);
}

}  // namespace QtKeys
