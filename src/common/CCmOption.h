#pragma once
// The "Option" screen: display, audio and sub-band receiver options. A
// changed sub-band receiver unit makes OK re-encode every channel under it.
#include <memory>

#include "Inc/BindingTable.h"
#include "Inc/CCmScreen.h"
#include "dialogs/511_option.h"
#include "model/KeyFunctions.h"
#include "model/OptionUnitData.h"

class CCmOption : public CCmScreen {
 public:
  static constexpr int kTemplateId = IDD_OPTION;

  explicit CCmOption(Window* parent = nullptr);
  ~CCmOption() override;

 protected:
  void LoadModels() override;
  void InitControls() override;
  void StoreModels() override;

 private:
  std::unique_ptr<BindingTable<OptionUnitData>> MakeFields();

  OptionUnitData option_;
  KeyFunctions keys_;
  int subBandChanged_ = 0;
  std::unique_ptr<BindingTable<OptionUnitData>> fields_;
};
