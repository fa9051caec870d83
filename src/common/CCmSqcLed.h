#pragma once
// The "SQC(Status Quick Check) LED" screen: the status quick check, the
// channel of its position LED and the AF level window.
#include <memory>

#include "Inc/BindingTable.h"
#include "Inc/CCmScreen.h"
#include "dialogs/516_sqc.h"
#include "model/SqcData.h"

class CCmSqcLed : public CCmScreen {
 public:
  static constexpr int kTemplateId = IDD_SQC;

  explicit CCmSqcLed(Window* parent = nullptr);
  ~CCmSqcLed() override;

  bool OnCommand(int id, unsigned code) override;
  bool PreTranslateMessage(Msg& msg) override;
  bool OnMessage(unsigned msg, WPARAM w, LPARAM l, LRESULT& result) override;

 protected:
  void LoadModels() override;
  void InitControls() override;
  void StoreModels() override;

 private:
  SqcData sqc_;
  std::unique_ptr<BindingTable<SqcData>> fields_;
};
