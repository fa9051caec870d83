#pragma once
// The "DTMF Setting" screen: pause character and time, speed, monitor,
// answer back, call times and manual dialling.
#include "Inc/BindingTable.h"
#include "Inc/CCmScreen.h"
#include "dialogs/610_signal_codes.h"
#include "model/DtmfSetting.h"

class CSgDtmf : public CCmScreen {
 public:
  static constexpr int kTemplateId = IDD_DTMF_SETTING;

  explicit CSgDtmf(Window* parent = nullptr);

  bool OnCommand(int id, unsigned code) override;

  const DtmfSetting& Data() const { return setting_; }

 protected:
  void LoadModels() override;
  void InitControls() override;
  void StoreModels() override;

 private:
  DtmfSetting setting_;
  bool keypadLocked_ = false;  // no manual dialling on this radio
  BindingTable<DtmfSetting> fields_;
};
