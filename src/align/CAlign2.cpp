/*
 * Shows 21 transmit, deviation and battery values and starts their tuning. Value fields, START
 * buttons, captions and texts share one item index, so the same number runs from OnCommand through
 * Start and Slider to ItemText. A caption in kItemNames is what gives an item a slider; battery
 * level and EEPROM protect have their own branches in Start. The values come from the shared
 * AlignEngine, loaded from the radio image when the page opens.
 */
#include "align/CAlign2.h"

#include <cstdlib>
#include <string>

#include "align/AlignQuestions.h"
#include "align/AlignServicePort.h"
#include "align/CAlignBatt1.h"
#include "align/CAlignBatt2.h"
#include "align/CAlignEngine.h"
#include "align/CAlignSlider.h"
#include "dialogs/700_align.h"
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "platform/Host.h"

namespace {
constexpr int kItems = 21;
constexpr int kMicGainItem = 17;
constexpr int kBatteryItem = 19;
constexpr int kEepromProtectItem = 20;

// The slider caption of each item ("%s Alignment"); null: no slider.
constexpr const char* kItemNames[kItems] = {
    "TxPower(Hi)",
    "TxPower(L3)",
    "TxPower(L2)",
    "TxPower(L1)",
    "MOD Balance(Wide)",
    "MOD Balance(Narrow)",
    "MOD Balance(Digital)",
    nullptr,
    nullptr,
    nullptr,
    "Vco Deviation(Wide)",
    "Vco Deviation(Narrow)",
    "Vco Deviation(Digital)",
    "CTCSS Deviation(Wide)",
    "CTCSS Deviation(Narrow)",
    "DCS Deviation(Wide)",
    "DCS Deviation(Narrow)",
    "Mic Gain",
    "Sequential Tone",
    nullptr,
    nullptr,
};

bool IsCtcss(int item) { return item == 13 || item == 14; }
bool IsDcs(int item) { return item == 15 || item == 16; }

void ItemText(int item, std::string& text) {
  const CAlignEngine& e = *AlignEngine;
  // GetModBalanceText takes the item number itself, 4 to 6, while the deviation getters count from
  // 0: item 11 asks for deviation 1 and item 14 for CTCSS deviation 1.
  if (item < 4)
    e.GetTxPowerText(item, text);
  else if (item < 7)
    e.GetModBalanceText(item, text);
  else if (item < 10)
    text.clear();  // the MOD BAL levels are never shown
  else if (item < 13)
    e.GetDeviationText(item - 10, text);
  else if (IsCtcss(item))
    e.GetCtcssDevText(item - 13, text);
  else if (IsDcs(item))
    e.GetDcsDevText(item - 15, text);
  else if (item == kMicGainItem)
    e.GetMicGainText(text);
  else if (item == 18)
    e.GetSeqToneDevText(text);
  else if (item == kBatteryItem)
    e.GetBattWarnText(text);
  else
    e.GetEepromProtectText(text);
}
}  // namespace

CAlign2::CAlign2() : AlignPage(IDD_ALIGN_TX_PAGE, IDC_ALIGN_BUSY) {
  SetTitle("Tx Pwr/MOD / Others");
}

bool CAlign2::OnInitDialog() {
  AlignEngine->LoadFromImage(RadioImage);
  for (int i = 0; i < kItems; ++i) {
    Item(IDC_ALIGN2_VALUE + i).SetReadOnly(true);
    ShowValue(i);
  }
  CheckDlgButton(IDC_ALIGN2_DTMF_KEYPAD, AlignEngine->modelVariant == 0);
  ShowBandEdges();
  // Product type 0 is the mobile set: it alone keeps EEPROM protect enabled, and it loses the
  // keypad box.
  const bool handheld = TheRadioSetup->productType != 0;
  if (handheld) {
    EnableItem(IDC_ALIGN2_START + kEepromProtectItem, false);
    EnableItem(IDC_ALIGN2_VALUE + kEepromProtectItem, false);
    SetDlgItemText(IDC_ALIGN2_BATTERY_LABEL, "BATTERY WARNING LEVEL");
  } else {
    SetDlgItemText(IDC_ALIGN2_BATTERY_LABEL, "Low Battery Level");
    EnableItem(IDC_ALIGN2_DTMF_KEYPAD, false);
  }
  // The mic gain row is still filled above; without DeveloperMode its label, value and START are
  // merely hidden.
  if (!DeveloperMode) {
    ShowItem(IDC_ALIGN2_MIC_GAIN_LABEL, false);
    ShowItem(IDC_ALIGN2_VALUE + kMicGainItem, false);
    ShowItem(IDC_ALIGN2_START + kMicGainItem, false);
  }
  return true;
}

void CAlign2::ShowValue(int item) {
  std::string text;
  ItemText(item, text);
  SetDlgItemText(IDC_ALIGN2_VALUE + item, text);
}

bool CAlign2::OnCommand(int id, unsigned code) {
  if (code == BN_CLICKED && id >= IDC_ALIGN2_START && id < IDC_ALIGN2_START + kItems) {
    Start(id - IDC_ALIGN2_START);
    return true;
  }
  if (code == BN_CLICKED && id == IDC_ALIGN2_DTMF_KEYPAD) {
    ToggleVariant();
    return true;
  }
  return AlignPage::OnCommand(id, code);
}

void CAlign2::Start(int item) {
  AlignServicePort& port = AlignEngine->Port();
  // Items 7 to 9 have neither a caption nor a branch, so a START of theirs only reaches the
  // TransmitOff at the end.
  if (kItemNames[item]) {
    Slider(item);
  } else if (item == kBatteryItem) {
    CAlignBatt1 setting(0, this);
    // Nothing is measured until the instructions are confirmed, and cancelling either dialog
    // leaves the shown value alone.
    if (setting.DoModal() == IDOK) {
      CAlignBatt2 measure(0, this);
      if (measure.DoModal() == IDOK) ShowValue(kBatteryItem);
    }
  } else if (item == kEepromProtectItem) {
    // The order of the conditions matters: the write runs only after Yes, and the error appears
    // only when that write failed.
    if (AskSaveAlignedData() && !AlignEngine->WriteBatteryLevels()) ShowAlignmentError();
  }
  // Done whether the slider ended with OK or Cancel, and before the transmitter goes off.
  if (IsDcs(item)) port.DcsModulationOff();
  port.TransmitOff();
}

void CAlign2::Slider(int item) {
  CAlignSlider slider(this);
  AlignEngine->PrepareItem(kAlignPageTxPwr, item);
  // The slider starts from the text on the page, which OnInitDialog has filled through ShowValue.
  slider.value = std::atoi(GetDlgItemText(IDC_ALIGN2_VALUE + item).c_str());
  // Item 13 stops at 51 on every product; item 15 stops at 51 for a nonzero product type and at
  // 255 for product type 0.
  if (IsCtcss(item))
    slider.maximum = 51;
  else if (IsDcs(item))
    slider.maximum = GetProductType() != 0 ? 51 : 255;
  else
    slider.maximum = 255;
  slider.caption = std::string(kItemNames[item]) + " Alignment";
  slider.pageId = kAlignPageTxPwr;
  slider.item = item;
  if (slider.DoModal() == IDOK)
    SetDlgItemText(IDC_ALIGN2_VALUE + item, std::to_string(slider.value));
  // Puts the focus back on the item's START, after OK and Cancel alike.
  GotoDlgCtrl(IDC_ALIGN2_START + item);
}

// The box shows "DTMF 16 keypad" fitted (model variant 0); unchecking it
// stores variant 1, and the radio's DTMF keypad option goes off with it.
void CAlign2::ToggleVariant() {
  SetModified();
  // Any nonzero variant turns into 0, so a stored 2 would become 0 and, on the next click, 1.
  AlignEngine->modelVariant = AlignEngine->modelVariant == 0 ? 1 : 0;
  AlignEngine->WriteAdjustChecksum();
  // Sets the box from the engine's value instead of relying on the click, so the two stay in step.
  CheckDlgButton(IDC_ALIGN2_DTMF_KEYPAD, AlignEngine->modelVariant == 0);
}

// Leaving is refused only while a tuning item is really pending; none of
// the page's STARTs leaves one behind.
bool CAlign2::OnKillActive() {
  if (AlignEngine->pendingItem != 0) return false;
  return AlignPage::OnKillActive();
}

bool CAlign2::OnActivate(int id) {
  // Claims Enter and double clicks on the STARTs without acting on them, so starting an item takes
  // a button click. The value fields are not claimed.
  return id >= IDC_ALIGN2_START && id < IDC_ALIGN2_START + kItems;
}
