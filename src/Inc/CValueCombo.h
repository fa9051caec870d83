#pragma once
// A combo box filled from a list descriptor whose items carry the stored
// values; Enter opens the list as in CEnterCombo.
#include "Inc/CEnterCombo.h"
#include "Inc/ValueList.h"

class CValueCombo : public CEnterCombo {
 public:
  // Keeps both pointers (the owner keeps them alive) and builds the list.
  void Fill(const ValueListDescriptor* descriptor, const ValueListEntry* entries);
  // Selects the item carrying value, else the one carrying fallback (which
  // then becomes the current value), else nothing.
  void SelectValue(int value, int fallback);
  // The selected item's data, or the asked value when nothing is selected.
  int GetValue() const;
  int CurrentValue() const { return currentValue_; }

  virtual void FillNamedEntries();
  virtual void FillNumericRange();
  virtual void FillFromTable();
  virtual void FillNothing() {}

 protected:
  bool OnReflectedNotify(unsigned code) override;
  const ValueListDescriptor* descriptor_ = nullptr;
  const ValueListEntry* entries_ = nullptr;
  int askedValue_ = 0;
  int currentValue_ = 255;
};
