#pragma once
// "Configuration": the port of the programming cable and the line speed.
// A plain port runs at 9600 bit/s only; the maker's cables also at 19200
// and 38400. Works on copies of ComPort and BaudIndex until OK.
#include <string>
#include <vector>

#include "platform/Window.h"

class CConfigDlg : public Window {
 public:
  explicit CConfigDlg(Window* parent = nullptr);

  bool OnInitDialog() override;
  void OnOK() override;
  bool OnCommand(int id, unsigned code) override;
  bool OnHelpInfo(const HelpInfo& info) override;

 private:
  struct Line {
    std::string setting;
    int cableType;
  };
  void LockSpeedForPort();

  std::vector<Line> lines_;
};
