/*
 * Builds the dialog tables by including the same fragments twice under different KM_DIALOG
 * definitions: first one control array per dialog, then a table row pointing at each array. The
 * lookups search that table linearly.
 */
#include <iterator>

#include "DialogTemplate.h"
#include "dialog_ids_all.h"

// Each fragment is read twice: once for the control lists, once for the
// dialog table.
#define KM_CTL(id, kind, text, style, x, y, cx, cy, help) \
  {id, ControlKind::kind, text, static_cast<unsigned>(style), x, y, cx, cy, help},

namespace {
// The ## pastes the id as written, so IDD_ABOUT yields kControlsIDD_ABOUT; both passes must
// therefore spell it alike. An End entry closes the array.
#define KM_DIALOG(id, caption, font, points, style, cx, cy, ...) \
  const ControlTemplate kControls##id[] = {__VA_ARGS__{0, ControlKind::End, "", 0, 0, 0, 0, 0, 0}};
#include "dialogs_all.inc"
#undef KM_DIALOG

// The End entry is left out of the count: three controls make an array of four and a controlCount
// of 3.
#define KM_DIALOG(id, caption, font, points, style, cx, cy, ...) \
  {id,                                                           \
   caption,                                                      \
   font,                                                         \
   points,                                                       \
   static_cast<unsigned>(style),                                 \
   cx,                                                           \
   cy,                                                           \
   kControls##id,                                                \
   static_cast<int>(std::size(kControls##id)) - 1},
const DialogTemplate kDialogs[] = {
    {0, "", "", 0, 0, 0, 0, nullptr, 0},
#include "dialogs_all.inc"
};
#undef KM_DIALOG
}  // namespace

const DialogTemplate* FindDialogTemplate(int id) {
  // Keeps the placeholder row, whose id is 0, from being found.
  if (id <= 0) return nullptr;
  for (const auto& d : kDialogs)
    if (d.id == id) return &d;
  return nullptr;
}

unsigned ControlHelpId(const DialogTemplate& dlg, const ControlTemplate& ctl) {
  // Dialog 166, control 1022 gives 0x80000000 + 0xA60000 + 0x3FE = 0x80A603FE.
  if (ctl.helpId == KM_HELP)
    return 0x80000000u + (static_cast<unsigned>(dlg.id) << 16) + static_cast<unsigned>(ctl.id);
  return ctl.helpId;
}

const DialogTemplate* AllDialogTemplates(int& count) {
  count = static_cast<int>(std::size(kDialogs)) - 1;
  return kDialogs + 1;
}
