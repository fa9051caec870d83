#pragma once
// The "Field Program" screen: which channel settings the radio's field
// programming may change, one check box per item. The report and the export
// create it without showing it and read each item's label and value.
#include <cstdint>
#include <string>

#include "Inc/HDialog.h"
#include "dialogs/526_fieldprogram.h"
#include "model/FieldProgramItems.h"

class CCmFieldProgram : public HDialog {
 public:
  static constexpr int kTemplateId = IDD_FIELD_PROGRAM;
  static constexpr int kItems = FieldProgramItems::kItems;

  explicit CCmFieldProgram(std::uint8_t* image, Window* parent = nullptr);

  // Item i's check box text without its '&'.
  std::string GetItemLabel(int item) const;
  // "Disable" or "Enable " by item i's check box.
  std::string GetItemValue(int item) const;
  // The report line of item i.
  std::string GetPrintLine(int item);

  void LoadData() override;
  void ShowStep1() override;
  void CollectStep1() override;
  void StoreData() override;

 private:
  FieldProgramItems items_;
};
