#pragma once
// The "RX Emergency" page of the P25 System sheet; the report creates it
// without a sheet for its labels and current texts.
#include <string>

#include "Inc/CValueListCombo.h"
#include "Inc/HSettingsPage.h"
#include "Inc/HelpRoute.h"
#include "channel/CP25EmergencyItems.h"
#include "dialogs/405_p25.h"

class PropertySheet;

class CP25EmergencyPage : public HSettingsPage {
 public:
  static constexpr unsigned kHelpContext = HelpContextOf(IDD_P25_EMERGENCY);

  explicit CP25EmergencyPage(PropertySheet* sheet = nullptr);
  ~CP25EmergencyPage() override;

  bool OnInitDialog() override;
  void OnOK() override;
  bool OnCommand(int id, unsigned code) override;
  bool OnHelpInfo(const HelpInfo& info) override;

  // The label without its '&'.
  std::string GetItemLabel(int item) const;
  // The text of the list's choice.
  std::string GetItemValue(int item) const;
  // "%5s%-23s: %-20s" of " ", the label and the value.
  std::string GetPrintLine(int item) const;
  const CP25EmergencyItems& Items() const { return items_; }

 private:
  PropertySheet* sheet_;
  CP25EmergencyItems items_;
  CValueListCombo lists_[CP25EmergencyItems::kItems];
};
