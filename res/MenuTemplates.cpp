/*
 * Flattens each menu fragment into an array of entries, nesting marked by Popup and End, then
 * lists the arrays in a table searched by id.
 */
#include <iterator>

#include "MenuTemplate.h"
#include "menus/128_mainframe.h"

#define KM_POPUP(text) {MenuEntryKind::Popup, 0, text},
#define KM_ITEM(id, text) {MenuEntryKind::Item, id, text},
#define KM_SEPARATOR {MenuEntryKind::Separator, 0, ""},
#define KM_END {MenuEntryKind::End, 0, ""},

namespace {
// The extra End is not counted: a popup, item, separator and KM_END give entryCount 4.
#define KM_MENU(id, ...) const MenuEntry kMenu##id[] = {__VA_ARGS__{MenuEntryKind::End, 0, ""}};
#include "menus_all.inc"
#undef KM_MENU

#define KM_MENU(id, ...) {id, kMenu##id, static_cast<int>(std::size(kMenu##id)) - 1},
const MenuTemplate kMenus[] = {
    {0, nullptr, 0},
#include "menus_all.inc"
};
#undef KM_MENU
}  // namespace

const MenuTemplate* FindMenuTemplate(int id) {
  if (id <= 0) return nullptr;
  for (const auto& m : kMenus)
    if (m.id == id) return &m;
  return nullptr;
}
