#pragma once
// The life cycle every screen of the "Common" menu shares on top of the
// dialog framework (which shows the focused control's prompt and applies
// the fields of a bound table): models loaded from the current image when
// the screen opens, stored into it only by OK, and OK taken only from the
// OK button (Enter in a field or list never closes the screen); help at the
// control's topic or else the screen's own, 0x20000 + template id.
//
// A screen is its template and strings in res/, one field table and its
// own rules:
//
//   class CCmScan : public CCmScreen {
//    public:
//     CCmScan() : CCmScreen(IDD_SCAN, nullptr) {}
//    protected:
//     void LoadModels() override { scan_.LoadFromImage(RadioImage); }
//     void InitControls() override {
//       Bind(fields_);  // classes, limits, lists
//       /* the screen's enabling rules */
//       fields_.ShowAll();
//     }
//     void StoreModels() override { scan_.StoreToImage(RadioImage); }
//     // Rules that follow a change: the table has taken the value already.
//     bool OnCommand(int id, unsigned code) override;
//    private:
//     ScanData scan_;
//     BindingTable<ScanData> fields_{scan_, {
//         bind::Number(IDC_SCAN_DUAL_WATCH, &ScanData::dualWatch, 0, 10),
//         bind::Choice(IDC_SCAN_RESUME, &ScanData::resume, VocabItems(VocabScanResume)),
//     }};
//   };
//
// and one line in RegisterCommonScreens.
#include "Inc/HStatusDialog.h"

class CCmScreen : public HStatusDialog {
 public:
  CCmScreen(int templateId, Window* parent);

  bool OnInitDialog() override;
  void OnOK() override;
  bool OnHelpInfo(const HelpInfo& info) override;

 protected:
  // Opening, after the status bar: the models from the current image, then
  // bind, enable, fill the lists and show the values.
  virtual void LoadModels() {}
  virtual void InitControls() {}
  // OK: the models into the current image.
  virtual void StoreModels() {}
};
