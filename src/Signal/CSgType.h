#pragma once
// The "Signalling Type" screen: chooses the signalling family, 5-tone or
// 2-tone. A confirmed change re-initialises every signalling area of the
// image to the new family's defaults; choosing 5-tone also clears the DTMF
// ANI flag of every channel, which that family cannot carry.
#include <cstdint>

#include "Inc/BindingTable.h"
#include "Inc/CCmScreen.h"
#include "dialogs/610_signal_codes.h"

class CSgType : public CCmScreen {
 public:
  static constexpr int kTemplateId = IDD_SIGNALLING_TYPE;

  explicit CSgType(Window* parent = nullptr);

  void OnOK() override;
  void OnCancel() override;

  // Every signalling area of img to the defaults of the family the image's
  // family bit names after the shared option state is stored.
  static void ResetSignalling(std::uint8_t* img);

 protected:
  void LoadModels() override;
  void InitControls() override;

 private:
  BindingTable<CSgType> fields_;
};
