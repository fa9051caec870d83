#pragma once
// The colour chooser behind "Color of line". The front end installs the
// system colour dialog; without one nothing is chosen.
#include <functional>

#include "platform/Messages.h"

class Window;

// Shows the colour dialog (fully open, any colour) starting at colour;
// true on OK with colour set to the choice.
using ColorDialogHandler = std::function<bool(Window* owner, COLORREF& colour, COLORREF* custom)>;
void SetColorDialogHandler(ColorDialogHandler handler);

// Returns nonzero when the user chose a colour and writes it to out. custom:
// 16 custom colours, or nullptr for the chooser's own.
int ChooseLineColor(Window* owner, COLORREF& out, COLORREF initial, int useInitial,
                    COLORREF* custom);

// The "Color of line" command: the chooser at LineColor; a choice becomes
// LineColor. Returns IDOK when chosen, else IDCANCEL. custom: the caller's
// 16 custom colours (kept between calls), or nullptr.
int RunLineColorChooser(Window* owner, COLORREF* custom);
