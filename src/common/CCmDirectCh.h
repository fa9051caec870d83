#pragma once
// The "Direct CH Parameters" screen: the four channels that the direct
// channel keys and inputs jump to, each typed as its number over all
// groups; the group follows from the number.
#include "Inc/BindingTable.h"
#include "Inc/CCmScreen.h"
#include "dialogs/522_directch.h"
#include "model/DirectChData.h"

class CCmDirectCh : public CCmScreen {
 public:
  static constexpr int kTemplateId = IDD_DIRECT_CH;

  explicit CCmDirectCh(Window* parent = nullptr);

  bool OnCommand(int id, unsigned code) override;

 protected:
  void LoadModels() override;
  void InitControls() override;
  void StoreModels() override;

 private:
  static std::vector<FieldBinding<DirectChData>> Rows();

  DirectChData direct_;
  BindingTable<DirectChData> fields_;
};
