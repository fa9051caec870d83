#pragma once
// The "Non Standard DCS" screen: the four user-defined DCS codes; on a
// handheld each with a mode and, in mode "Multi", a sub code of its own.
// OK with a code emptied turns that code off in every channel that uses it.
#include <string>

#include "Inc/BindingTable.h"
#include "Inc/CCmScreen.h"
#include "dialogs/610_signal_codes.h"
#include "model/NonStdDcs.h"

class CSgNonStdDcs : public CCmScreen {
 public:
  static constexpr int kTemplateId = IDD_NONSTD_DCS;
  static constexpr int kFirstNonStdIndex = 106;  // channel DCS index of code 1

  // The model, and the sub code just taken from its field (-1 none): when
  // the focus took it, not Enter or a double click, and the code is empty,
  // the sub code is empty too.
  struct State {
    NonStdDcs dcs;
    bool handheld = false;
    int subJustTaken = -1;
    std::string& Code(int i) {
      return handheld ? dcs.entries[i].handheldCode : dcs.entries[i].code;
    }
    const std::string& Code(int i) const {
      return handheld ? dcs.entries[i].handheldCode : dcs.entries[i].code;
    }
    void SetCode(int i, const std::string& text);
    void SetSubCode(int i, const std::string& text);
    void SetMode(int i, int mode);
  };

  explicit CSgNonStdDcs(Window* parent = nullptr);

  bool PreTranslateMessage(Msg& msg) override;
  bool OnCommand(int id, unsigned code) override;

  const State& Data() const { return state_; }
  // A typed code: filled up with "0" at its end to three digits.
  static std::string CompletedCode(const std::string& text);

 protected:
  void LoadModels() override;
  void InitControls() override;
  void StoreModels() override;

 private:
  // F3: the field's code replaced by its inverse-polarity equivalent.
  void InvertField(int id);

  State state_;
  BindingTable<State> fields_;
};
