#pragma once
// The "SLN Alias" page of the P25 System sheet: the 16 key storage
// location numbers (1-4095, 0 = blank) and a six-character alias for each.
#include <cstdint>

#include "Inc/CTypedEdit.h"
#include "Inc/HSettingsPage.h"
#include "dialogs/405_p25.h"

class CP25SLNAlias : public HSettingsPage {
 public:
  static constexpr int kMaxSln = 4095;
  static constexpr int kAliasLength = 6;
  static constexpr int kRows = 16;

  explicit CP25SLNAlias(unsigned captionId = 0);

  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnReset() override;
  bool OnCommand(int id, unsigned code) override;
  bool PreTranslateMessage(Msg& msg) override;

  std::int32_t Sln(int n) const { return sln_[n]; }
  // "Blank" and "-----" read 0, else the leading digits; valid in 0..4095.
  static bool ReadSln(const std::string& text, std::int32_t& value);

 protected:
  // One prompt for the whole page, shown on every key.
  bool PromptsOnFocus(ControlKind) const override { return false; }

 private:
  void ShowSln(int n);
  // Alias n as loaded, in the PC character set.
  std::string ShownAlias(int n) const;
  void OnSlnFocus(int n);
  void LeaveSln(int n);

  std::int32_t sln_[CP25SLNAlias::kRows] = {};
  std::uint8_t alias_[CP25SLNAlias::kRows * kAliasLength] = {};
  CTypedEdit slnEdits_[CP25SLNAlias::kRows];
  CTypedEdit aliasEdits_[CP25SLNAlias::kRows];
  bool marked_[CP25SLNAlias::kRows] = {};  // to be checked when left
  bool firstFocusDone_ = false;
  bool busy_ = false;
};
