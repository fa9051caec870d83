#pragma once
// The "Hardware Parameters" screen: edits the shared RadioSetup in place and
// tells the command handler by its result words how to refresh. A confirmed
// change of band, product type or display type makes OK replace the whole
// data set by the defaults of the new combination.
#include <memory>
#include <string>

#include "Inc/CEnterCombo.h"
#include "Inc/CTypedEdit.h"
#include "common/CCmScreen.h"
#include "common/HardwareLimits.h"

class ModelDocument;
class ToneDecodes;
class EmergencyData;

class CCmHardware : public CCmScreen {
 public:
  static constexpr int kTemplateId = 102;
  // Entry fields 2000-2009 and combo boxes 2010-2022, as in the template.
  enum : int {
    kRefXtal = 2000,
    kFirstIf = 2001,
    kSqRelease = 2002,
    kScanPllB = 2003,
    kBandFrom = 2004,
    kBandTo = 2005,
    kSubBandFrom = 2006,
    kSubBandTo = 2007,
    kSubSqlOffset = 2008,
    kSubSqlDelay = 2009,
    kTxPower = 2010,
    kDisplayType = 2011,
    kLocalOffset = 2012,
    kSubLocalOffset = 2013,
    kChanStep = 2014,
    kSqDelay = 2015,
    kNoiseAttack = 2016,
    kNoiseHysteresis = 2017,
    kDcsRx = 2018,
    kDcsTx = 2019,
    kSubDcsRx = 2020,
    kBand = 2021,
    kProductType = 2022,
    kModemLabel = 2046,
    kModemVersion = 2047,
  };
  static constexpr int kFirstEdit = kRefXtal, kEditCount = 10;
  static constexpr int kFirstCombo = kTxPower, kComboCount = 13;

  // document: where OK asks for a new default data set.
  CCmHardware(Window* parent, ModelDocument* document);
  ~CCmHardware() override;

  int BandChanged = 0;
  int ProductTypeChanged = 0;
  int HeaderChanged = 0;
  int NewModelNeeded = 0;
  HardwareLimits hardwareLimits;

  void OnCancel() override;
  void OnDestroy() override;

 protected:
  void LoadModels() override;
  void InitControls() override;
  void StoreModels() override;
  void OnSelChange(int id) override;
  bool ApplyText(int id, const std::string& text) override;
  std::string FormatText(int id) const override;
  void OnRefused(int id) override;

 private:
  CEnterCombo& Combo(int id) { return combos_[id - kFirstCombo]; }
  CTypedEdit& Edit(int id) { return edits_[id - kFirstEdit]; }
  void EnableControls(int developerMode);
  void SetEditClasses();
  void FillLists();
  void UpdateControls();
  void OnBandSelected();
  void OnProductTypeSelected();
  void Refill();

  ModelDocument* document_;
  CEnterCombo combos_[kComboCount];
  CTypedEdit edits_[kEditCount];
  std::unique_ptr<ToneDecodes> toneDecodes_;
  std::unique_ptr<EmergencyData> emergency_;
};
