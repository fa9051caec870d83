#pragma once
// The "Option" screen: display, audio and sub-band receiver options. A
// changed sub-band receiver unit makes OK re-encode every channel under it.
#include "Inc/BindingTable.h"
#include "Inc/CCmScreen.h"
#include "dialogs/511_option.h"
#include "model/KeyFunctions.h"
#include "model/OptionUnitData.h"

class CCmOption : public CCmScreen {
 public:
  static constexpr int kTemplateId = IDD_OPTION;

  explicit CCmOption(Window* parent = nullptr);

 protected:
  void LoadModels() override;
  void InitControls() override;
  void StoreModels() override;

 private:
  std::vector<FieldBinding<OptionUnitData>> Rows();

  OptionUnitData option_;
  KeyFunctions keys_;
  int subBandChanged_ = 0;
  BindingTable<OptionUnitData> fields_;
};
