/*
 * Shows the five emergency items as drop-down lists and writes the choices to the radio image on
 * OK. One item index links the control, its label, the entry table and the stored value, so the
 * order must be the same everywhere. The text methods read the live controls, so the dialog has to
 * be initialised before they are used for a report.
 */
#include "channel/CP25EmergencyPage.h"

#include <cstdio>

#include "dialogs/405_p25.h"
#include "model/RadioImage.h"
#include "platform/Host.h"

namespace {
const ValueListEntry kBlink[] = {
    {"Off", 0, 1}, {"Mode 1", 4, 1}, {"Mode 2", 5, 1}, {"Mode 3", 6, 1}, {"User", 7, 1}};
// The number is the stored value, not the list position: "Blue" comes first but stores 4. Mixed
// colours add up, as "Yellow" 3 is red 1 plus green 2.
const ValueListEntry kColor[] = {{"Blue", 4, 1}, {"Green", 2, 1},  {"Red", 1, 1},  {"Aqua", 6, 1},
                                 {"Pink", 5, 1}, {"Yellow", 3, 1}, {"White", 7, 1}};
const ValueListEntry kBrightness[] = {{"Nomal", 0, 1}, {"Bright", 1, 1}};
const ValueListEntry kTone[] = {{"A", 0, 1}, {"B", 1, 1}, {"C", 2, 1}, {"D", 3, 1},
                                {"E", 4, 1}, {"F", 5, 1}, {"G", 6, 1}, {"Disable", 7, 1}};
const ValueListEntry kMode[] = {{"Repert", 0, 1}, {"Single", 1, 1}, {"Step", 2, 1}};

constexpr ValueListDescriptor Named(int count) { return {6, count, "", 0, 0, "", 0}; }
// Each count must equal the length of the array at the same index in kEntries.
const ValueListDescriptor kLists[CP25EmergencyItems::kItems] = {Named(5), Named(7), Named(2),
                                                                Named(8), Named(3)};
const ValueListEntry* const kEntries[CP25EmergencyItems::kItems] = {kBlink, kColor, kBrightness,
                                                                    kTone, kMode};
}  // namespace

CP25EmergencyPage::CP25EmergencyPage(PropertySheet* sheet)
    : HSettingsPage(IDD_P25_EMERGENCY), sheet_(sheet) {
  SetTitle("RX Emergency");
}

CP25EmergencyPage::~CP25EmergencyPage() = default;

bool CP25EmergencyPage::OnInitDialog() {
  HSettingsPage::OnInitDialog();
  items_.LoadFromImage(RadioImage);
  for (int i = 0; i < CP25EmergencyItems::kItems; ++i) {
    CValueListCombo& list = lists_[i];
    list.Subclass(*this, IDC_EMERGENCY_LIST_FIRST + i);
    list.Fill(&kLists[i], kEntries[i]);
    list.SelectValue(items_.GetItemValue(i), -1);
  }
  return true;
}

void CP25EmergencyPage::OnOK() {
  for (int i = 0; i < CP25EmergencyItems::kItems; ++i) items_.SetItemValue(i, lists_[i].GetValue());
  // The values from the lists are gathered first and then stored together; until then a changed
  // choice exists only in its control.
  items_.StoreToImage(RadioImage);
  HSettingsPage::OnOK();
}

bool CP25EmergencyPage::OnCommand(int id, unsigned code) {
  const int item = id - IDC_EMERGENCY_LIST_FIRST;
  // List notifications need no handling because OnOK reads the choices, so they end here.
  if (item >= 0 && item < CP25EmergencyItems::kItems) return true;
  return HSettingsPage::OnCommand(id, code);
}

bool CP25EmergencyPage::OnHelpInfo(const HelpInfo& info) {
  HtmlHelp(info.contextId ? info.contextId : CP25EmergencyPage::kHelpContext);
  return true;
}

std::string CP25EmergencyPage::GetItemLabel(int item) const {
  std::string label;
  for (char c : GetDlgItemText(IDC_EMERGENCY_LABEL_FIRST + item))
    if (c != '&') label += c;
  return label;
}

std::string CP25EmergencyPage::GetItemValue(int item) const {
  const int sel = lists_[item].GetCurSel();
  // Without a choice the index is negative and the text is empty.
  return sel >= 0 ? lists_[item].GetLBText(sel) : std::string();
}

std::string CP25EmergencyPage::GetPrintLine(int item) const {
  char line[160];
  // Five blanks, 23 label columns and ": " put the value at offset 30. A longer label is not cut
  // but pushes the value to the right.
  std::snprintf(line, sizeof line, "%5s%-23s: %-20s", " ", GetItemLabel(item).c_str(),
                GetItemValue(item).c_str());
  return line;
}
