#pragma once
// The part of a field table that knows no model type: it owns the entry
// fields and combo boxes of the bound controls, applies and shows them, and
// after every applied change shows the whole table again (values, lists
// that follow the model, enabled and shown states). BindingTable<Model>
// (Inc/BindingTable.h) supplies the model side.
//
// Attach makes it the observer of the window's controls; a window has one
// table (a second one is reported as misuse). The table is a member of the
// window it is attached to.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "Inc/CEnterCombo.h"
#include "Inc/CTypedEdit.h"
#include "platform/ControlObserver.h"
#include "platform/Messages.h"

class Window;

enum class BindKind {
  Entry,   // a CTypedEdit over a number or a text
  Choice,  // a CEnterCombo
  Check,   // a check box over 0/1
  Label,   // a static text: shown from the model, never applied
};

// What a bound entry does with a value it cannot take.
enum class Refusal {
  Silent,  // refused: the field shows the stored value again (the default)
  Beep,    // refused with MessageBeep(0) as well (the Hardware screen)
  Clamp,   // never refused: a text without a number reads 0, then takes the
           // nearest end of the range
};

// The result of parsing an entry's text into the model.
enum class ParseResult { Accepted, Refused };

// One item of a list the table fills: its text and the value stored when
// it is chosen (the item's data).
struct ChoiceItem {
  std::string text;
  int value = 0;
  bool operator==(const ChoiceItem&) const = default;
};

class Bindings : public ControlObserver {
 public:
  struct RowInfo {
    int ctrlId = 0;
    BindKind kind = BindKind::Entry;
    CharClass charClass = CharClass::UnsignedInt;
    int maxLength = 0;
    Refusal refusal = Refusal::Silent;
    unsigned refusalMessage = 0;  // string id shown on a refusal instead of a beep
    // Choice: the table fills the list (Items) and the item data is the
    // stored value; otherwise the screen fills it and the item index is
    // the value.
    bool listed = false;
    int labelId = 0;       // a label enabled and shown with the control
    bool hasText = false;  // Label: the table sets its text
    // Listed choice: a value no item holds shows the first item (else none);
    // the value stays until the user picks an item.
    bool firstWhenAbsent = false;
  };

  virtual ~Bindings() = default;

  // Subclasses the bound controls of w, sets entry classes and limits. A
  // row whose control w lacks, and a second table on w, are reported.
  void Attach(Window& w);
  // Model -> controls: the lists, every value, the enabled and shown states.
  void ShowAll();
  void Show(int ctrlId);
  // Control -> model, then the whole table is shown again. An entry is
  // applied only with a pending change. False when the value was refused.
  bool Apply(int ctrlId);
  bool Binds(int ctrlId) const { return RowOf(ctrlId) >= 0; }
  // The owner marks the document modified itself (a sheet's page, at OK).
  void LeaveDataModifiedToOwner() { marksModified_ = false; }
  // The bound entry field or combo box of a row (nullptr for another id).
  CTypedEdit* Entry(int ctrlId);
  CEnterCombo* Combo(int ctrlId);

  // A combo selection or a check click applies; an entry losing the focus
  // applies a pending change.
  void OnControlNotify(int ctrlId, unsigned code) override;
  // Enter or a double click on a bound entry with a pending change applies it.
  void OnControlKey(const Msg& msg) override;

 protected:
  virtual int Count() const = 0;
  virtual RowInfo Info(int row) const = 0;
  virtual std::string Format(int row) const = 0;                    // entry and label text
  virtual ParseResult Parse(int row, const std::string& text) = 0;  // entry text -> model
  virtual int Get(int row) const = 0;  // stored value (listed), item index, check state
  virtual void Set(int row, int value) = 0;
  virtual std::vector<ChoiceItem> Items(int row) const = 0;  // listed choices
  // The row's conditions; nullopt when it has none (the screen decides).
  virtual std::optional<bool> EnabledWhen(int row) const = 0;
  virtual std::optional<bool> ShownWhen(int row) const = 0;

 private:
  int RowOf(int ctrlId) const;
  void Refused(int row);
  void FillList(int row);
  void ShowRow(int row);
  void ApplyConditions(int row);
  Window* window_ = nullptr;
  bool marksModified_ = true;
  std::deque<CTypedEdit> entries_;
  std::deque<CEnterCombo> combos_;
  std::vector<std::vector<ChoiceItem>> lists_;  // per row: what the list holds now
};
