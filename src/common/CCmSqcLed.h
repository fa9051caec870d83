#pragma once
// The "SQC(Status Quick Check) LED" screen: the status quick check, the
// channel of its position LED and the AF level window.
#include "Inc/BindingTable.h"
#include "Inc/CCmScreen.h"
#include "dialogs/516_sqc.h"
#include "model/SqcData.h"

class CCmSqcLed : public CCmScreen {
 public:
  static constexpr int kTemplateId = IDD_SQC;

  explicit CCmSqcLed(Window* parent = nullptr);

  bool OnCommand(int id, unsigned code) override;

 protected:
  void LoadModels() override;
  void InitControls() override;
  void StoreModels() override;

 private:
  SqcData sqc_;
  BindingTable<SqcData> fields_;
};
