#pragma once
// "Encode Option" page of the 2-Tone Encode sheet: the tone periods, the
// lead delays and the encode entries of the five call buttons.
#include "Inc/BindingTable.h"
#include "Inc/CEnterCombo.h"
#include "Inc/HSettingsPage.h"
#include "dialogs/600_signal.h"
#include "model/ToneCommon1.h"
#include "model/ToneCommon2.h"
#include "model/ToneTiming.h"

class C2ToneEncPage2 : public HSettingsPage {
 public:
  static constexpr int kCallLists = 5;  // calls 1-5
  struct Options {
    ToneCommon1 common1;
    ToneCommon2 common2;
    ToneTiming timing;
  };

  C2ToneEncPage2();

  bool OnInitDialog() override;
  bool OnSetActive() override;
  void OnOK() override;
  bool OnCommand(int id, unsigned code) override;
  bool PreTranslateMessage(Msg& msg) override;
  bool OnHelpInfo(const HelpInfo& info) override;

  const Options& Data() const { return data_; }

 private:
  // The call lists: "ENC NO.n" of every encode entry of the grid page with
  // a tone, each list showing its call's entry (or the first item).
  void FillCallLists();

  Options data_;
  BindingTable<Options> fields_;
  CEnterCombo calls_[kCallLists];
};
