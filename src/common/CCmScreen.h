#pragma once
// The life cycle every screen of the "Common" menu shares: models loaded
// from the current image when it opens, the focused control's prompt, each
// change written to the model with DataModified set, an entry field applied
// on Enter, a double click or focus loss, the models stored only by OK (and
// only from the OK button), help at the control's topic or the screen's.
// A screen adds its controls, its models and its own rules:
//
//   class CCmScan : public CCmScreen {
//    public:
//     CCmScan() : CCmScreen(IDD_SCAN, nullptr) {}
//    protected:
//     void LoadModels() override { scan_.LoadFromImage(RadioImage); }
//     void InitControls() override;  // bind, enable, classes, lists, values
//     void StoreModels() override { scan_.StoreToImage(RadioImage); }
//     void OnSelChange(int id) override;  // a list's value into the model
//     bool ApplyText(int id, const std::string& text) override;
//     std::string FormatText(int id) const override;
//    private:
//     ScanData scan_;
//   };
//
// plus its template and strings in res/ and one line in
// RegisterCommonScreens.
#include <string>
#include <vector>

#include "Inc/HStatusDialog.h"

class CTypedEdit;

class CCmScreen : public HStatusDialog {
 public:
  CCmScreen(int templateId, Window* parent);

  bool OnInitDialog() override;
  void OnOK() override;
  bool OnCommand(int id, unsigned code) override;
  bool PreTranslateMessage(Msg& msg) override;
  bool OnHelpInfo(const HelpInfo& info) override;

 protected:
  // Opening, after the status bar: bind the controls, load the models,
  // enable, set the entry classes, fill the lists, show the values.
  virtual void LoadModels() {}
  virtual void InitControls() {}
  // OK: the models into the current image.
  virtual void StoreModels() {}
  // A combo or list selection changed.
  virtual void OnSelChange(int /*id*/) {}
  // Applies an entry field's text to the model; false refuses it.
  virtual bool ApplyText(int /*id*/, const std::string& /*text*/) { return false; }
  // The field's model value as the field shows it.
  virtual std::string FormatText(int /*id*/) const { return {}; }
  // A refused entry: the Hardware screen beeps, the others stay silent.
  virtual void OnRefused(int /*id*/) {}

  // Binds edit to control id and has it applied by this frame.
  void BindEntry(CTypedEdit& edit, int id);
  // Shows every bound entry field's value again.
  void ShowEntries();

 private:
  CTypedEdit* EntryOf(int id) const;
  void ApplyPending(int id);

  std::vector<CTypedEdit*> entries_;
};
