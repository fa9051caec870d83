#pragma once
// The "Front Panel" screen: set mode, rotary switch, locks, key holding
// time and the two panel LEDs. Which rows are usable follows the radio kind
// and its display; an LED function taken by one LED is not offered to the
// other.
#include "Inc/BindingTable.h"
#include "Inc/CCmScreen.h"
#include "dialogs/520_frontpanel.h"
#include "model/KeyFunctions.h"
#include "model/RadioSetup.h"

class CCmFrontPanel : public CCmScreen {
 public:
  static constexpr int kTemplateId = IDD_FRONT_PANEL;

  explicit CCmFrontPanel(Window* parent = nullptr);

 protected:
  void LoadModels() override;
  void InitControls() override;
  void StoreModels() override;

 private:
  // Bit i: combo 2200 + i with label 2210 + i.
  unsigned RowMask() const;
  bool Handheld() const { return setup_.productType != 0; }
  std::vector<ChoiceItem> RotaryItems() const;
  std::vector<ChoiceItem> LedItems(int led) const;
  std::vector<FieldBinding<KeyFunctions>> Rows();

  KeyFunctions keys_;
  RadioSetup setup_;  // product type, display and band of the image
  BindingTable<KeyFunctions> fields_;
};
