#pragma once
// The "Model" screen of File New: the band, product type and LCD type of
// the new document, written straight into the shared RadioSetup. A
// confirmed band change also resets the shared channel table.
#include "Inc/CCmScreen.h"
#include "Inc/CEnterCombo.h"
#include "dialogs/500_model.h"

class CCmModel : public CCmScreen {
 public:
  static constexpr int kTemplateId = IDD_MODEL;

  explicit CCmModel(Window* parent = nullptr);

  int BandChanged = 0;
  int ProductTypeChanged = 0;

  void OnCancel() override;
  bool OnCommand(int id, unsigned code) override;

 protected:
  void InitControls() override;
  void StoreModels() override;

 private:
  void FillLists();
  void OnBandSelected();
  void OnProductTypeSelected();

  CEnterCombo band_;
  CEnterCombo productType_;
  CEnterCombo lcdType_;
};
