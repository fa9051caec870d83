#pragma once
// The "Emergency" screen: the channel an emergency uses, what the radio
// mutes, lights and sends, its timers, the emergency LED, the DTMF code and,
// on handhelds, the lone-worker timer and silent mode.
#include "Inc/BindingTable.h"
#include "Inc/CCmScreen.h"
#include "dialogs/521_emergency.h"
#include "model/EmergencyData.h"

class CCmEmergency : public CCmScreen {
 public:
  static constexpr int kTemplateId = IDD_EMERGENCY;

  explicit CCmEmergency(Window* parent = nullptr);

 protected:
  void LoadModels() override;
  void InitControls() override;
  void StoreModels() override;

 private:
  std::vector<FieldBinding<EmergencyData>> Rows();

  EmergencyData emergency_;
  BindingTable<EmergencyData> fields_;
};
