#pragma once
// How a settings screen is written. A screen is its template and strings
// in res/ (dialogs/NNN_family.inc with its id header, strings/NNN_family.inc
// with one prompt per control id), one field table and its own rules.
//
// A plain screen (CCmScreen: models loaded on opening, stored by OK from
// the OK button only, help by control or screen) and a page of a settings
// sheet (HSettingsPage: prompts through the sheet, Enter, double click and
// Esc in its fields; the sheet's OK calls OnOK of every page shown), each
// written out with real templates and models and built as a test:
// tests/Inc/BindingTableHowToTest.cpp (HowToScan, HowToPassPage).
//
// The table is a member built in the constructor, after its model:
//   BindingTable<ScanData> fields_{scan_, Rows()};
// and bound on opening, after the model is loaded: Bind(fields_);
// fields_.ShowAll(). A list whose items depend on what was loaded reads it
// when the table fills it (ListSource). An entry with a text form and rule
// of its own is one bind::Entry row; a screen whose fields take only typed
// characters calls RefusePaste (all of them, or the ids named).
//
// Registration, in the family's Register function (which app/AllScreens.cpp
// calls for the program and the tests); every kind registered so joins the
// conformance suite (tests/app/ScreenConformanceTest.cpp):
//
//   frame.RegisterKind(KindOf<CCmScan>(ID_SCANNING, "Scan"));
//   frame.RegisterKind(SheetKind(ID_PASSWORD, "Password", [] {  // with its pages
//     auto sheet = std::make_unique<CPtSheetS>("Password");
//     sheet->AddOwnedPage(std::make_unique<CCmPassPage1>());
//     sheet->AddOwnedPage(std::make_unique<CCmPassPage2>());
//     return sheet;
//   }));
//
// The table applies a field on Enter, a double click or focus loss (entry),
// a selection (list) or a click (check); a refused entry shows the stored
// value again (Refusal::Beep also beeps: the Hardware screen only), an
// accepted one sets DataModified. After every applied change the whole
// table is shown again: values, lists that follow the model, and the
// EnabledWhen / ShownWhen conditions. The screen's own OnCommand sees each
// notification after the model took the value, for the rules a table
// cannot say; after changing the model itself it calls fields_.ShowAll().
// One table per window: a screen over several models binds a table over
// the screen itself or reaches them through FieldRef accessors.
#include <optional>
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
  std::vector<ChoiceItem> Items(int row) const override {
    return rows_[row].items ? rows_[row].items() : std::vector<ChoiceItem>{};
  }
  std::optional<bool> EnabledWhen(int row) const override {
    if (!rows_[row].enabledWhen) return std::nullopt;
    return rows_[row].enabledWhen(model_);
  }
  std::optional<bool> ShownWhen(int row) const override {
    if (!rows_[row].shownWhen) return std::nullopt;
    return rows_[row].shownWhen(model_);
  }

 private:
  Model& model_;
  std::vector<FieldBinding<Model>> rows_;
};
