#pragma once
// The "Power Saving" screen: the power-on tag, the timers, the receive
// save ratio, gains and lamps. OK writes only this screen's part of the
// option record.
#include "Inc/BindingTable.h"
#include "Inc/CCmScreen.h"
#include "dialogs/514_powersave.h"
#include "model/OptionData.h"

class CCmPowerSave : public CCmScreen {
 public:
  static constexpr int kTemplateId = IDD_POWER_SAVE;

  explicit CCmPowerSave(Window* parent = nullptr);

 protected:
  void LoadModels() override;
  void InitControls() override;
  void StoreModels() override;

 private:
  OptionData option_;
  BindingTable<OptionData> fields_;
};
