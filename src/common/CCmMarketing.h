#pragma once
// The "Marketing Parameters" screen: the market application and the serial
// number of the shared RadioTypeCode, edited in place (Cancel decodes it
// again from the image). In serial-number mode, with the cable that writes
// serial numbers, a check box arms that write for the next download and
// makes the serial number editable.
#include "Inc/BindingTable.h"
#include "Inc/CCmScreen.h"
#include "dialogs/523_marketing.h"
#include "model/RadioTypeCode.h"

class CCmMarketing : public CCmScreen {
 public:
  static constexpr int kTemplateId = IDD_MARKETING;

  explicit CCmMarketing(Window* parent = nullptr);

  bool OnCommand(int id, unsigned code) override;
  void OnCancel() override;

  // The serial number typed over the template "0B000000", position by position.
  static std::string ParseSerialNumber(const std::string& typed);

 protected:
  void LoadModels() override;
  void InitControls() override;
  void StoreModels() override;

 private:
  std::vector<FieldBinding<RadioTypeCode>> Rows();
  bool SerialWriteArmed() const;

  bool serialWriteShown_ = false;
  bool serialFocused_ = false;  // the plain code shows while it is edited
  BindingTable<RadioTypeCode> fields_;
};
