#pragma once
// The "Hardware Parameters" screen: edits the shared RadioSetup in place and
// tells the command handler by its result words how to refresh. A confirmed
// change of band, product type or display type makes OK replace the whole
// data set by the defaults of the new combination.
#include <memory>

#include "Inc/BindingTable.h"
#include "Inc/CCmScreen.h"
#include "Inc/CEnterCombo.h"
#include "common/HardwareLimits.h"
#include "dialogs/500_hardware.h"

class ModelDocument;
class RadioSetup;
class ToneDecodes;
class EmergencyData;

class CCmHardware : public CCmScreen {
 public:
  static constexpr int kTemplateId = IDD_HARDWARE;
  // The entry fields and combo boxes, by their ids.
  static constexpr int kFirstEdit = IDC_HW_REF_XTAL, kEditCount = 10;
  static constexpr int kFirstCombo = IDC_HW_TX_POWER, kComboCount = 13;

  // document: where OK asks for a new default data set.
  CCmHardware(Window* parent, ModelDocument* document);
  ~CCmHardware() override;

  int BandChanged = 0;
  int ProductTypeChanged = 0;
  int HeaderChanged = 0;
  int NewModelNeeded = 0;
  HardwareLimits hardwareLimits;

  void OnCancel() override;
  bool OnCommand(int id, unsigned code) override;
  void OnDestroy() override;

 protected:
  void LoadModels() override;
  void InitControls() override;
  void StoreModels() override;

 private:
  std::vector<FieldBinding<RadioSetup>> Rows();
  void UpdateControls();
  void OnBandSelected();
  void OnProductTypeSelected();

  ModelDocument* document_;
  // Band and product type ask first and set no DataModified: not in the table.
  CEnterCombo band_;
  CEnterCombo productType_;
  BindingTable<RadioSetup> fields_;
  std::unique_ptr<ToneDecodes> toneDecodes_;
  std::unique_ptr<EmergencyData> emergency_;
};
