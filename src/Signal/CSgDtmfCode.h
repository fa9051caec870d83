/*
 * Declares a dialog that edits its own copy of the code list through a binding table.
 */
#pragma once
// The "DTMF Code" screen: the ten stored DTMF codes.
#include "Inc/BindingTable.h"
#include "Inc/CCmScreen.h"
#include "dialogs/610_signal_codes.h"
#include "model/DtmfCodeList.h"

class CSgDtmfCode : public CCmScreen {
 public:
  static constexpr int kTemplateId = IDD_DTMF_CODE;
  static constexpr int kMaxDigits = 15;

  explicit CSgDtmfCode(Window* parent = nullptr);

  void OnOK() override;
  bool PreTranslateMessage(Msg& msg) override;

  const DtmfCodeList& Data() const { return codes_; }

 protected:
  void LoadModels() override;
  void InitControls() override;

 private:
  // Declared before fields_, which is bound to it and so needs it constructed first.
  DtmfCodeList codes_;
  BindingTable<DtmfCodeList> fields_;
};
