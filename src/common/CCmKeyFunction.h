#pragma once
// What the four "Key Function" screens share: a row per programmable key,
// each a list of the functions that this radio may put on that key and
// that no other key holds (a function taken by one key leaves the others'
// lists). A function the key holds is always listed, so that what the radio
// holds is shown and kept unless the user picks another; opening changes
// nothing but the rows a handheld hides. OK stores from any button or key.
#include <vector>

#include "Inc/BindingTable.h"
#include "Inc/CCmScreen.h"
#include "common/KeyFunctionRules.h"
#include "dialogs/524_keyfunction.h"
#include "model/DisplayTexts.h"
#include "model/KeyFunctions.h"

class CCmKeyFunction : public CCmScreen {
 public:
  // A row's label: the id of its combo box plus kLabelOffset.
  static constexpr int kLabelOffset = IDC_KF1_LABEL_FIRST - IDC_KF1_FIRST;
  static_assert(IDC_KF2_LABEL_FIRST - IDC_KF2_FIRST == kLabelOffset &&
                IDC_KF3_LABEL_FIRST - IDC_KF3_FIRST == kLabelOffset &&
                IDC_KF4_LABEL_FIRST - IDC_KF4_FIRST == kLabelOffset);

  void OnOK() override;

 protected:
  // A key row: its combo box and its slot in the key model.
  struct KeyRow {
    int ctrlId;
    int slot;
    bool toggle = false;  // a toggle-switch position of a handheld
  };

  CCmKeyFunction(int templateId, Window* parent, std::vector<KeyRow> rows);

  void LoadModels() override;
  void InitControls() override;
  void StoreModels() override;

  // The variant: the functions a row lists, and where it keeps a row's
  // function and in-use mark.
  virtual VocabId Functions(const KeyRow& row) const = 0;
  virtual KeyColumn Column(const KeyRow& row) const = 0;
  virtual std::uint8_t& Code(KeyFunctions& k, const KeyRow& row) const = 0;
  // Whether another key holds code, so that row may not take it.
  virtual bool Taken(const KeyFunctions& k, const KeyRow& row, int code) const = 0;
  virtual void Mark(KeyFunctions& k, const KeyRow& row, int code, bool inUse) const = 0;
  virtual bool Enabled(const KeyRow&) const { return true; }
  virtual bool Shown(const KeyRow&) const { return true; }
  // What the rules read; a variant may adjust it.
  virtual void ReadRadio(KeyContext& radio) const;

  int CodeOf(const KeyRow& row) const;
  KeyFunctions keys_;
  KeyContext radio_;
  const std::vector<KeyRow> keyRows_;

 private:
  std::vector<FieldBinding<KeyFunctions>> TableRows();
  std::vector<ChoiceItem> Items(const KeyRow& row) const;

  BindingTable<KeyFunctions> fields_;
};
