#pragma once
// The "MDC1200 " screen: the MDC1200 ANI timing and switches and the eleven
// PTT-ID / message-value pairs. Message values are a developer's field;
// outside developer mode they pass through unchanged.
#include <vector>

#include "Inc/BindingTable.h"
#include "Inc/CCmScreen.h"
#include "Inc/HelpContextSource.h"
#include "dialogs/610_signal_codes.h"
#include "model/Mdc1200Data.h"
#include "model/RadioImage.h"

class CSgMdc1200 : public CCmScreen, public HelpContextSource {
 public:
  static constexpr int kTemplateId = IDD_MDC1200;
  static constexpr unsigned kHelpContext = 0x200E2;

  explicit CSgMdc1200(Window* parent = nullptr);

  bool OnCommand(int id, unsigned code) override;
  bool OnHelpInfo(const HelpInfo& info) override;
  unsigned GetHelpContext() override { return kHelpContext; }

  const Mdc1200Data& Data() const { return mdc_; }

 protected:
  void LoadModels() override { mdc_.LoadFromImage(RadioImage); }
  void InitControls() override;
  void StoreModels() override { mdc_.StoreToImage(RadioImage); }

 private:
  static std::vector<FieldBinding<Mdc1200Data>> Rows();

  Mdc1200Data mdc_;
  BindingTable<Mdc1200Data> fields_;
};
