#pragma once
// The "Modem setting" screen (developer mode only): the data modem's
// function bytes and its two timers.
#include "Inc/BindingTable.h"
#include "Inc/CCmScreen.h"
#include "dialogs/517_modem.h"
#include "model/ModemData.h"

class CCmModem : public CCmScreen {
 public:
  static constexpr int kTemplateId = IDD_MODEM;

  explicit CCmModem(Window* parent = nullptr);

 protected:
  void LoadModels() override;
  void InitControls() override;
  void StoreModels() override;

 private:
  ModemData modem_;
  BindingTable<ModemData> fields_;
};
