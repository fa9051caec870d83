#pragma once
// The "Scan Parameters" screen: how the radio scans, and its home channel.
#include "Inc/BindingTable.h"
#include "Inc/CCmScreen.h"
#include "dialogs/513_scan.h"
#include "model/ScanData.h"

class CCmScan : public CCmScreen {
 public:
  static constexpr int kTemplateId = IDD_SCAN;

  explicit CCmScan(Window* parent = nullptr);

 protected:
  void LoadModels() override;
  void InitControls() override;
  void StoreModels() override;
  bool OnCommand(int id, unsigned code) override;

 private:
  ScanData scan_;
  BindingTable<ScanData> fields_;
};
