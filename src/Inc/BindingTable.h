#pragma once
// A settings screen's field table: its controls bound to the fields of the
// model the screen edits. A plain screen is then its template, one table
// and its own rules:
//
//   class CCmScan : public HStatusDialog {
//     ScanData scan_;
//     BindingTable<ScanData> fields_{scan_, {
//         bind::Number(IDC_SCAN_DUAL_WATCH, &ScanData::dualWatch, 0, 10),
//         bind::Number(IDC_SCAN_HOME,
//                      FieldRef<ScanData, int>{&ScanData::HomeChannel, &ScanData::SetHomeChannel},
//                      1, 512, Refusal::Clamp),
//         bind::Choice(IDC_SCAN_RESUME1, &ScanData::resume1, DisplayTexts + kResumeRun),
//         bind::Check(IDC_SCAN_BEEP, &ScanData::scanBeep),
//     }};
//     bool OnInitDialog() override {
//       HStatusDialog::OnInitDialog();
//       scan_.LoadFromImage(RadioImage);
//       Bind(fields_);           // classes, limits, lists
//       /* the screen's enabling rules */
//       fields_.ShowAll();       // every field in its control
//       return true;
//     }
//     void OnOK() override {
//       if (GetFocus() != IDOK) return;
//       scan_.StoreToImage(RadioImage);
//       EndDialog(IDOK);
//     }
//   };
//
// From then on the base class shows each entry's and combo's prompt on
// focus and applies a field on Enter, a double click or focus loss (entry),
// a selection (combo) or a click (check): a refused entry beeps and shows
// the stored value again; an accepted one sets DataModified. The screen's
// own OnCommand and PreTranslateMessage see each notification and key
// after the model took the value, for the rules that re-enable or refill
// other controls. A property page hosts a table the same way: a member
// table, fields_.Attach(*this) and fields_.ShowAll() in its OnInitDialog.
#include <utility>
#include <vector>

#include "Inc/FieldBinding.h"

template <class Model>
class BindingTable : public Bindings {
 public:
  BindingTable(Model& model, std::vector<FieldBinding<Model>> rows)
      : model_(model), rows_(std::move(rows)) {}

 protected:
  int Count() const override { return static_cast<int>(rows_.size()); }
  RowInfo Info(int row) const override { return rows_[row].info; }
  std::string Format(int row) const override {
    return rows_[row].format ? rows_[row].format(model_) : std::string();
  }
  ParseResult Parse(int row, const std::string& text) override {
    return rows_[row].parse ? rows_[row].parse(model_, text) : ParseResult::Refused;
  }
  int Get(int row) const override { return rows_[row].get ? rows_[row].get(model_) : 0; }
  void Set(int row, int value) override {
    if (rows_[row].set) rows_[row].set(model_, value);
  }

 private:
  Model& model_;
  std::vector<FieldBinding<Model>> rows_;
};
