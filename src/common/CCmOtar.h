#pragma once
// The "OTAR Setting" screen: over-the-air rekeying on or off, the radio's
// RSI, how the traffic encryption key is shown and the registration
// retries.
#include "Inc/BindingTable.h"
#include "Inc/CCmScreen.h"
#include "dialogs/518_otar.h"
#include "model/OtarData.h"

class CCmOtar : public CCmScreen {
 public:
  static constexpr int kTemplateId = IDD_OTAR;

  explicit CCmOtar(Window* parent = nullptr);

 protected:
  void LoadModels() override;
  void InitControls() override;
  void StoreModels() override;

 private:
  OtarData otar_;
  BindingTable<OtarData> fields_;
};
