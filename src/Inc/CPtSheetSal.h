#pragma once
// The alignment sheet: as the settings sheet, but OK is hidden, Cancel
// reads "Exit" and F1 opens nothing.
#include "Inc/CPtSheetS.h"

class CPtSheetSal : public CPtSheetS {
 public:
  CPtSheetSal(const std::string& caption, Window* parent = nullptr, int startPage = 0);

  bool OnInitDialog() override;
  bool OnHelpInfo(const HelpInfo& info) override;
  bool OnMessage(unsigned msg, WPARAM w, LPARAM l, LRESULT& result) override;
};
