/*
 * Lets the user choose the cable port and line speed and stores them in ComPort and BaudIndex on
 * OK. OnInitDialog builds the port list and lines_ side by side, and the later handlers use the
 * selected row as an index into lines_. The cable type of the chosen line decides whether the
 * speed can be changed.
 */
#include "serial/CConfigDlg.h"

#include <cstdio>

#include "dialogs/210_serial.h"
#include "model/ShellGlobals.h"
#include "platform/Host.h"
#include "platform/OkButton.h"
#include "serial/ComPortList.h"
#include "serial/SerialGlobals.h"

namespace {
// Help context of the controls without their own.
constexpr unsigned kConfigHelpContext = 0x200AE;
}  // namespace

CConfigDlg::CConfigDlg(Window* parent) : Window(IDD_CONFIG, parent) {}

bool CConfigDlg::OnInitDialog() {
  Window::OnInitDialog();
  const std::string port = ComPort;
  const int baudIndex = BaudIndex;
  lines_.clear();
  Control& ports = Item(IDC_CONFIG_PORT);
  ports.ResetContent();
  if (ComPorts) {
    ComPorts->Enumerate();
    for (const auto& e : ComPorts->Entries()) {
      // Entries of cable type 0 are not offered. Rows and lines_ must grow together and in the
      // same order, since OnOK looks up the line by row number.
      if (e.cableType == 0) continue;
      ports.SetItemData(ports.AddString(PortDisplayText(e.path, e.cableType)),
                        static_cast<LPARAM>(lines_.size()));
      lines_.push_back({e.setting, e.cableType});
    }
  }
  // A port of the settings that the system does not list (Bluetooth, a
  // pseudo-terminal) is still offered, as a plain port.
  if (!port.empty() && (!ComPorts || !ComPorts->Find(port))) {
    ports.SetItemData(ports.AddString(port), static_cast<LPARAM>(lines_.size()));
    lines_.push_back({port, 1});
  }
  // Without a match the first row is selected, or none when the list is empty. A row also matches
  // when the list resolves the stored port to an entry with that row's setting.
  int current = lines_.empty() ? -1 : 0;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const auto* found = ComPorts ? ComPorts->Find(port) : nullptr;
    if (lines_[i].setting == port || (found && found->setting == lines_[i].setting)) {
      current = static_cast<int>(i);
      break;
    }
  }
  ports.SetCurSel(current);

  Control& speeds = Item(IDC_CONFIG_BAUD);
  speeds.ResetContent();
  for (unsigned speed : kLineSpeeds) {
    char text[16];
    std::snprintf(text, sizeof text, "%u", speed);
    speeds.SetItemData(speeds.AddString(text), static_cast<LPARAM>(speed));
  }
  speeds.SetCurSel(baudIndex >= 0 && baudIndex <= 2 ? baudIndex : 0);
  // Comes after both selections are made, because it reads the port row and may move the speed
  // back to row 0.
  LockSpeedForPort();
  return true;
}

void CConfigDlg::LockSpeedForPort() {
  const int sel = Item(IDC_CONFIG_PORT).GetCurSel();
  if (sel < 0) return;
  const int type = lines_[static_cast<std::size_t>(sel)].cableType;
  // Types 2, 3 and 4 may choose a speed; another type, such as the 1 given to an unlisted port, is
  // held at row 0.
  const bool makersCable = type == 2 || type == 3 || type == 4;
  if (!makersCable) Item(IDC_CONFIG_BAUD).SetCurSel(0);
  EnableItem(IDC_CONFIG_BAUD, makersCable);
}

bool CConfigDlg::OnCommand(int id, unsigned code) {
  if (id == IDC_CONFIG_PORT && code == CBN_SELCHANGE) {
    LockSpeedForPort();
    return true;
  }
  return Window::OnCommand(id, code);
}

void CConfigDlg::OnOK() {
  if (!OkFromOkButton(*this)) return;
  const int sel = Item(IDC_CONFIG_PORT).GetCurSel();
  if (sel >= 0) {
    const Line& line = lines_[static_cast<std::size_t>(sel)];
    ComPort = line.setting;
    // A pending serial-number write survives only with cable type 3.
    if (line.cableType != 3) SerialNumberWrite = 0;
  }
  const int speed = Item(IDC_CONFIG_BAUD).GetCurSel();
  // The row number itself is stored, as an index into kLineSpeeds; no selection becomes 0.
  BaudIndex = speed >= 0 ? speed : 0;
  EndDialog(IDOK);
}

bool CConfigDlg::OnHelpInfo(const HelpInfo& info) {
  HtmlHelp(info.contextId ? info.contextId : kConfigHelpContext);
  return true;
}
