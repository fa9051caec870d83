/*
 * Plugs fine alignment into the base slider's hooks: the base handles the range, the entry field
 * and closing, while the overrides here choose the engine call, refresh the reading and end the
 * test state. The opener must set item before DoModal, because OnInitDialog already decides by it
 * whether the reading is visible.
 */
#include "align/CAlignFineSlider.h"

#include <cstdio>

#include "align/AlignServicePort.h"
#include "align/CAlignEngine.h"
#include "dialogs/700_align.h"

namespace {
constexpr int kRxTuneItem = 0;
}

CAlignFineSlider::CAlignFineSlider(Window* parent)
    : CAlignSlider(
          IDD_ALIGN_FINE_SLIDER,
          {IDC_FINE_SLIDER_TRACK, IDC_FINE_SLIDER_VALUE, IDC_FINE_SLIDER_MIN, IDC_FINE_SLIDER_MAX},
          parent) {}

bool CAlignFineSlider::OnInitDialog() {
  CAlignSlider::OnInitDialog();
  const bool rssi = item == kRxTuneItem;
  ShowItem(IDC_FINE_SLIDER_RSSI, rssi);
  ShowItem(IDC_FINE_SLIDER_RSSI_LABEL, rssi);
  if (rssi) ShowRssi(AlignEngine->rssiReading);
  return true;
}

void CAlignFineSlider::ShowRssi(int reading) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%3d", reading);
  SetDlgItemText(IDC_FINE_SLIDER_RSSI, buf);
}

int CAlignFineSlider::SendLive(int v) { return AlignEngine->SendFineValue(item, v); }

void CAlignFineSlider::AfterLiveValue(bool trackbar) {
  if (item != kRxTuneItem) return;
  ShowRssi(AlignEngine->Port().ReadRssi());
  if (!trackbar) return;
  ShowRssi(AlignEngine->rssiReading);
  ShowItem(IDC_FINE_SLIDER_RSSI, true);
  ShowItem(IDC_FINE_SLIDER_RSSI_LABEL, true);
}

// Unlike the base version, this sends no command 0x39, whatever the item.
void CAlignFineSlider::EndTestState() { AlignEngine->Port().SetServiceWord(0); }
