/*
 * Shows the power-supply instructions for the battery step, uncovering the text for a mobile set
 * (product type 0) or for a handheld.
 */
#include "align/CAlignBatt1.h"

#include "dialogs/700_align.h"
#include "model/ModelGlobals.h"
#include "model/RadioSetup.h"

CAlignBatt1::CAlignBatt1(int, Window* parent) : Window(IDD_ALIGN_BATT_SETTING, parent) {}

bool CAlignBatt1::OnInitDialog() {
  SetWindowText("Low Battery Level");
  const bool mobile = TheRadioSetup->productType == 0;
  ShowItem(mobile ? IDC_BATT_MOBILE : IDC_BATT_HANDHELD, true);
  return true;
}
