#pragma once
// The "Paging Code" screen: ten three-digit paging codes, each for
// encoding only or for encoding and decoding. OK with a code emptied takes
// that paging code from every channel.
#include <array>
#include <string>

#include "Inc/BindingTable.h"
#include "Inc/CCmScreen.h"
#include "dialogs/610_signal_codes.h"
#include "model/DtmfData.h"

class CSgPageCode : public CCmScreen {
 public:
  static constexpr int kTemplateId = IDD_PAGING_CODE;
  static constexpr int kCodes = 10;
  static constexpr int kDigits = 3;

  // The codes and modes as the image holds them, and which codes the user
  // emptied.
  struct State {
    PagingCodeBuffer buffer{};
    std::array<bool, kCodes> emptied{};
    std::string Code(int i) const;
    void SetCode(int i, const std::string& text);
  };

  explicit CSgPageCode(Window* parent = nullptr);

  bool OnCommand(int id, unsigned code) override;
  void OnOK() override;
  bool PreTranslateMessage(Msg& msg) override;

  const State& Data() const { return state_; }

 protected:
  void LoadModels() override;
  void InitControls() override;

 private:
  State state_;
  BindingTable<State> fields_;
};
