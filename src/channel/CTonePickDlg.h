#pragma once
// The tone picker: CTCSS tones, DCS codes (with the image's user tones) or
// the CTCSS-to-NAC table.
#include <string>
#include <vector>

#include "dialogs/400_channel.h"
#include "model/NonStdCtcss.h"
#include "model/NonStdDcs.h"
#include "platform/Window.h"

class CTonePickDlg : public Window {
 public:
  static constexpr int kTemplateId = IDD_TONE_PICK;
  static constexpr int kListId = IDC_TONE_LIST;
  static constexpr int kHeadingFirst = IDC_TONE_HEADING_FIRST;
  static constexpr int kHeadingLast = IDC_TONE_HEADING_LAST;
  static constexpr int kCtcss = 1;
  static constexpr int kDcs = 2;
  static constexpr int kNac = 3;

  explicit CTonePickDlg(Window* parent = nullptr);

  int kind = kCtcss;
  int value = 0;  // in/out; -1: nothing chosen
  int column = 0;
  int allowNonStandard = 1;

  const std::vector<std::string>& Items() const { return items_; }

  bool OnInitDialog() override;
  void OnOK() override;
  bool OnCommand(int id, unsigned code) override;
  bool OnHelpInfo(const HelpInfo& info) override;
  bool PreTranslateMessage(Msg& msg) override;

 private:
  void Fill();
  NonStdCtcss userCtcss_;
  NonStdDcs userDcs_;
  std::vector<std::string> items_;
  std::vector<int> userIndex_;  // the user tone of each listed entry past the standard ones
  int standard_ = 0;
};
