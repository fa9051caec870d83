#pragma once
// The template dialog of the settings screens: opening runs LoadData, the
// five init steps and the four show steps; OK (only from the OK button)
// runs the four collect steps and StoreData, then ends with IDOK. It works
// on the image it is given; a button that gets the focus shows its prompt too.
#include <cstdint>
#include <string>

#include "Inc/HStatusDialog.h"

class HDialog : public HStatusDialog {
 public:
  HDialog(int templateId, std::uint8_t* image, Window* parent = nullptr);

  bool OnInitDialog() override;
  void OnOK() override;
  bool OnHelpInfo(const HelpInfo& info) override;

  virtual bool InitStep1() { return true; }
  virtual bool InitStep2() { return true; }
  virtual bool InitStep3() { return true; }
  virtual bool InitStep4() { return true; }
  virtual bool InitStep5() { return true; }
  virtual void ShowStep1() {}
  virtual void ShowStep2() {}
  virtual void ShowStep3() {}
  virtual void ShowStep4() {}
  virtual void CollectStep1() {}
  virtual void CollectStep2() {}
  virtual void CollectStep3() {}
  virtual void CollectStep4() {}
  virtual void LoadData() {}
  virtual void StoreData() {}
  virtual void ShowHelpContext(unsigned context);
  // The report line "%5s%-23s:%-20s" of " ", label and value.
  virtual std::string FormatPrintLine(const std::string& label, const std::string& value);

  // Shows the prompt of the control.
  void OnControlSetFocus(int id);

 protected:
  std::uint8_t* Image() const { return image_; }
  bool PromptsOnFocus(ControlKind kind) const override;

 private:
  std::uint8_t* image_;
};
