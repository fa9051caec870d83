#pragma once
// The part of a field table that knows no model type: it owns the entry
// fields and combo boxes of the bound controls, and applies and shows
// them. BindingTable<Model> (Inc/BindingTable.h) supplies the model side.
// Attach makes it the observer of the window's controls, so any window
// hosts one the same way: a settings dialog (HStatusDialog::Bind) or a
// property page (fields.Attach(*this) in its OnInitDialog). The table is a
// member of the window it is attached to.
#include <deque>
#include <string>

#include "Inc/CEnterCombo.h"
#include "Inc/CTypedEdit.h"
#include "platform/ControlObserver.h"
#include "platform/Messages.h"

class Window;

enum class BindKind { Entry, Choice, Check };

// What a bound entry does with a value outside its range.
enum class Refusal {
  Refuse,  // beep (and the row's message, when it has one); the field shows the stored value
  Clamp,   // take the nearest end of the range
};

// The result of parsing an entry's text into the model.
enum class ParseResult { Accepted, Refused };

class Bindings : public ControlObserver {
 public:
  struct RowInfo {
    int ctrlId = 0;
    BindKind kind = BindKind::Entry;
    int charClass = 6;
    int maxLength = 0;
    const char* const* items = nullptr;  // combo list, ending with nullptr; none = the screen's
    unsigned refusalMessage = 0;         // string id shown on a refusal, 0 = beep only
  };

  virtual ~Bindings() = default;

  // Subclasses the bound controls of w, sets entry classes and limits, fills
  // the combo lists that rows give. A row whose control w lacks is reported.
  void Attach(Window& w);
  // Model -> controls.
  void ShowAll();
  void Show(int ctrlId);
  // Control -> model, then the stored value is shown again. An entry is
  // applied only with a pending change. False when the value was refused.
  bool Apply(int ctrlId);
  bool Binds(int ctrlId) const { return RowOf(ctrlId) >= 0; }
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
  virtual std::string Format(int row) const = 0;                    // entry text
  virtual ParseResult Parse(int row, const std::string& text) = 0;  // entry text -> model
  virtual int Get(int row) const = 0;                               // item index, check state
  virtual void Set(int row, int value) = 0;

 private:
  int RowOf(int ctrlId) const;
  void Refused(int row);
  Window* window_ = nullptr;
  std::deque<CTypedEdit> entries_;
  std::deque<CEnterCombo> combos_;
};
