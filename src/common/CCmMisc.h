#pragma once
// The "Miscellaneous" screen: the radio's remaining general options, the
// user LED times and the program's automatic TX offset. A changed LCHK
// mode makes OK clear the LCHK flag of every channel that cannot use it.
#include "Inc/BindingTable.h"
#include "Inc/CCmScreen.h"
#include "dialogs/512_misc.h"
#include "model/KeyFunctions.h"
#include "model/OptionData.h"

class CCmMisc : public CCmScreen {
 public:
  static constexpr int kTemplateId = IDD_MISC;

  explicit CCmMisc(Window* parent = nullptr);

  void OnCancel() override;

 protected:
  void LoadModels() override;
  void InitControls() override;
  void StoreModels() override;

 private:
  std::vector<FieldBinding<OptionData>> Rows();
  void ClearUnusableLchkFlags() const;

  OptionData option_;
  KeyFunctions keys_;
  double autoTxOffsetOnOpening_ = 0;
  int lchkModeChanged_ = 0;
  BindingTable<OptionData> fields_;
};
