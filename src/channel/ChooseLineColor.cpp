/*
 * Runs the installed colour dialog and copies its choice out only when it reports OK, so a cancel
 * or a missing handler leaves the caller's colour and LineColor as they were.
 */
#include "channel/ChooseLineColor.h"

#include <utility>

#include "model/ShellGlobals.h"

namespace {
ColorDialogHandler& Handler() {
  static ColorDialogHandler h;
  return h;
}
}  // namespace

void SetColorDialogHandler(ColorDialogHandler handler) { Handler() = std::move(handler); }

int ChooseLineColor(Window* owner, COLORREF& out, COLORREF initial, int useInitial,
                    COLORREF* custom) {
  // Static, so custom colours that the dialog changes are there again on the next call.
  static COLORREF ownCustom[16] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                                   0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                                   0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
  static COLORREF defaultColour = 0xFFFFFF;
  if (!Handler()) return 0;
  // Only the value 1 selects initial; otherwise the dialog starts at white.
  COLORREF colour = useInitial == 1 ? initial : defaultColour;
  if (!Handler()(owner, colour, custom ? custom : ownCustom)) return 0;
  out = colour;
  return 1;
}

int RunLineColorChooser(Window* owner, COLORREF* custom) {
  COLORREF colour = LineColor;
  if (!ChooseLineColor(owner, colour, LineColor, 1, custom)) return IDCANCEL;
  LineColor = colour;
  return IDOK;
}
