#pragma once
// The "ANI Setting" screen: how the radio identifies itself, by DTMF digits
// or an MDC1200 burst. A change of type takes from the channels what the
// new type cannot carry; to MDC1200 also resets the MDC1200 settings.
#include "Inc/BindingTable.h"
#include "Inc/CCmScreen.h"
#include "dialogs/610_signal_codes.h"
#include "model/AniSetting.h"

class CSgAni : public CCmScreen {
 public:
  static constexpr int kTemplateId = IDD_ANI;
  static constexpr int kMdc1200Unit = 2;  // the option unit that fixes the type
  static constexpr int kTypeDtmf = 0;
  static constexpr int kTypeMdc1200 = 1;
  static constexpr int kMdc1200Signalling = 4;  // a channel's signalling type

  // The record as loaded (with the lists' changes) and the chosen type,
  // which only OK applies.
  struct State {
    AniSetting ani;
    int type = 0;
  };

  explicit CSgAni(Window* parent = nullptr);

  void OnOK() override;
  bool PreTranslateMessage(Msg& msg) override;

  const State& Data() const { return state_; }

 protected:
  void LoadModels() override;
  void InitControls() override;

 private:
  void ChangeChannelsForType(int type);

  State state_;
  BindingTable<State> fields_;
};
