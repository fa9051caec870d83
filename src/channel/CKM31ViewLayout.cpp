#include <algorithm>
#include <cstdint>

#include "MenuTemplate.h"
#include "channel/CKM31View.h"
#include "platform/Host.h"

// --- Layout and context menu ---------------------------------------------------

bool CKM31View::OnMessage(unsigned msg, WPARAM w, LPARAM l, LRESULT& result) {
  result = 0;
  switch (msg) {
    case WM_SIZE:
      OnSize(static_cast<unsigned>(w), static_cast<int>(LOWORD(static_cast<std::uintptr_t>(l))),
             static_cast<int>(HIWORD(static_cast<std::uintptr_t>(l))));
      return true;
    case WM_CONTEXTMENU:
      OnContextMenu(static_cast<int>(w), GET_X_LPARAM(l), GET_Y_LPARAM(l));
      return true;
    default:
      return Window::OnMessage(msg, w, l, result);
  }
}

void CKM31View::OnSize(unsigned, int cx, int cy) {
  clientCx_ = cx;
  clientCy_ = cy;
  if (IsWindowVisible()) LayoutControls(cx, cy);
}

// The layout starts from the template places each time, so repeated sizes
// never drift.
PixelRect CKM31View::TemplateRect(int id) const {
  const ControlState* c = FindControl(id);
  if (!c) return {};
  return MapDialogUnits(*this, {c->x, c->y, c->cx, c->cy});
}

void CKM31View::Place(int id, const PixelRect& r) {
  Item(id).MoveWindowPixels(0, r.x, r.y, std::max(0, r.cx), std::max(0, r.cy));
}

void CKM31View::LayoutControls(int cx, int cy) {
  constexpr int kMargin = 15;
  constexpr int kLineMargin = 25;
  for (int id : {kSummaryBoxId, kGridBoxId, kGridId}) {
    PixelRect r = TemplateRect(id);
    r.cx = cx - kMargin - r.x;
    if (id == kGridId) r.cy = cy - kMargin - r.y;
    Place(id, r);
  }
  PixelRect left = TemplateRect(kChannelsLeftId);
  left.x = cx - kLineMargin - left.cx;
  Place(kChannelsLeftId, left);

  // Label and value of each summary line. A column's values start a gap
  // after its longer label (the face is fixed-pitch: four dialog units a
  // letter) and run to the end of the column; a value of the top line may
  // take a second line, down to the line below.
  struct SummaryLine {
    int column, label, value;
  };
  static constexpr SummaryLine kLines[] = {
      {0, IDC_VIEW_SERIAL_LABEL, kTypeCodeId},     {0, IDC_VIEW_BAND_LABEL, kBandId},
      {1, IDC_VIEW_PRODUCT_LABEL, kProductNameId}, {1, IDC_VIEW_FIRMWARE_LABEL, kFirmwareId},
      {2, IDC_VIEW_PORT_LABEL, kPortId},           {2, IDC_VIEW_PRINTER_LABEL, kPrinterId},
  };
  constexpr int kGapUnits = 2;
  int letters[3] = {};
  for (const SummaryLine& line : kLines)
    letters[line.column] =
        std::max(letters[line.column], static_cast<int>(GetDlgItemText(line.label).size()));
  const int gap = MapDialogUnits(*this, {0, 0, kGapUnits, 0}).cx;
  const int width = (cx - 2 * kMargin) / 3;
  for (std::size_t i = 0; i < std::size(kLines); ++i) {
    const SummaryLine& line = kLines[i];
    const int columnLeft = kMargin + line.column * width;
    PixelRect label = TemplateRect(line.label);
    PixelRect value = TemplateRect(line.value);
    label.cx = MapDialogUnits(*this, {0, 0, 4 * letters[line.column], 0}).cx;
    value.x = columnLeft + label.cx + gap;
    value.cx = columnLeft + width - value.x;
    if (i + 1 < std::size(kLines) && kLines[i + 1].column == line.column)
      value.cy = TemplateRect(kLines[i + 1].value).y - value.y - 1;
    label.x = columnLeft;
    Place(line.label, label);
    Place(line.value, value);
    // The product-type list stands over its (hidden) value line, a gap
    // short of the next column.
    if (line.value == kProductNameId) {
      PixelRect list = TemplateRect(kProductListId);
      list.x = value.x;
      list.cx = value.cx - gap;
      Place(kProductListId, list);
    }
  }
}

void CKM31View::OnContextMenu(int ctrlId, int x, int y) {
  if (ctrlId != kGridId) return;
  // The main window, at the top of the parent chain, takes the command.
  Window* main = this;
  while (main->GetParent()) main = main->GetParent();
  TrackPopupMenu(kMainFrameMenu, kEditSubMenu, TPM_LEFTALIGN, *this, x, y, *main);
}
