/*
 * Shows one list of tones or codes and hands the choice back in value. The caller sets kind, value
 * and allowNonStandard first; OnInitDialog has Fill build the entries and then selects the one
 * that value stands for, and OnOK turns the list position back into a value. For CTCSS and DCS,
 * values below standard_ are vocabulary indexes and higher ones are standard_ plus a user slot
 * number. Empty user slots are not listed, so userIndex_ ties positions to slots.
 */
#include "channel/CTonePickDlg.h"

#include <cstdio>

#include "model/ChannelPicker.h"
#include "model/ChannelTable.h"
#include "model/DisplayTexts.h"
#include "platform/Host.h"

CTonePickDlg::CTonePickDlg(Window* parent) : Window(kTemplateId, parent) {}

void CTonePickDlg::Fill() {
  items_.clear();
  userIndex_.clear();
  const bool handheld = GetProductType() != 0;
  if (kind == kCtcss || kind == kDcs) {
    const VocabId v = kind == kCtcss ? VocabCtcssTones : VocabDcsCodes;
    for (int i = 0; i < VocabSize(v); ++i) items_.push_back(VocabText(v, i));
    standard_ = VocabSize(v);
    if (!allowNonStandard) return;
    if (kind == kCtcss && handheld) {
      userCtcss_.LoadFromImage(RadioImage);
      // "  0.0" marks an empty slot. The slot number is kept because skipping empty ones shifts
      // the list positions.
      for (int k = 0; k < NonStdCtcss::kCount; ++k)
        if (userCtcss_.tones[k] != "  0.0") {
          items_.push_back(userCtcss_.tones[k]);
          userIndex_.push_back(k);
        }
    } else if (kind == kDcs) {
      userDcs_.LoadFromImage(RadioImage);
      for (int k = 0; k < NonStdDcs::kCount; ++k) {
        const NonStdDcs::Entry& e = userDcs_.entries[k];
        const std::string& code = handheld ? e.handheldCode : e.code;
        if (code == "000") continue;
        std::string text = code;
        // Code "023" with sub-code "047" is listed as "023/047".
        if (handheld && e.mode == 1 && e.subCode != "000") text += "/" + e.subCode;
        items_.push_back(text);
        userIndex_.push_back(k);
      }
    }
    return;
  }
  const bool dec = TheChannelTable && TheChannelTable->idDisplayFormat == 1;
  // A zero ends the table. Entries are tenths of a hertz, and the same number is the NAC: 670
  // gives "67.0" and 670, or 29E in hex.
  for (int i = 0; CtcssNacTable[i] != 0; ++i) {
    char tone[16], row[32];
    std::snprintf(tone, sizeof tone, "%.1f", CtcssNacTable[i] / 10.0);
    std::snprintf(row, sizeof row, dec ? "%-8s%d" : "%-8s%X", tone, CtcssNacTable[i]);
    items_.push_back(row);
  }
}

bool CTonePickDlg::OnInitDialog() {
  Fill();
  Control& list = Item(kListId);
  list.ResetContent();
  for (const std::string& s : items_) list.AddString(s);
  const bool nac = kind != kCtcss && kind != kDcs;
  SetWindowText(kind == kCtcss ? "CTCSS Frequency"
                               : (kind == kDcs ? "DCS Code" : "CTCSS to NAC Setting"));
  for (int id = kHeadingFirst; id <= kHeadingLast; ++id) ShowItem(id, nac);
  int at = -1;
  if (nac) {
    for (int i = 0; CtcssNacTable[i] != 0 && at < 0; ++i)
      if (CtcssNacTable[i] == value) at = i;
  } else if (value < standard_) {
    at = value;
  } else {
    // With standard_ at 42 and only slots 2 and 5 filled, value 47 means slot 5 and selects
    // position 43. A slot no longer listed leaves nothing selected.
    for (std::size_t i = 0; i < userIndex_.size(); ++i)
      if (userIndex_[i] == value - standard_) at = standard_ + static_cast<int>(i);
  }
  list.SetCurSel(at);
  GotoDlgCtrl(kListId);
  return false;
}

void CTonePickDlg::OnOK() {
  const int pos = Item(kListId).GetCurSel();
  // For the NAC table the result is the row position, although OnInitDialog looked value up as a
  // table entry.
  if (pos < 0 || kind == kNac || (kind != kCtcss && kind != kDcs)) {
    value = pos;
  } else if (pos >= standard_) {
    // The reverse of the lookup in OnInitDialog: position 43 in a list with 42 standard entries
    // and slots 2 and 5 gives 42 + 5 = 47.
    const std::size_t k = static_cast<std::size_t>(pos - standard_);
    value = k < userIndex_.size() ? standard_ + userIndex_[k] : -1;
  } else {
    value = pos;
  }
  EndDialog(IDOK);
}

bool CTonePickDlg::OnCommand(int id, unsigned code) {
  if (id == kListId && code == LBN_DBLCLK) {
    OnOK();
    return true;
  }
  return Window::OnCommand(id, code);
}

bool CTonePickDlg::OnHelpInfo(const HelpInfo&) {
  HtmlHelp(static_cast<unsigned>(300 + column));
  return true;
}

bool CTonePickDlg::PreTranslateMessage(Msg& msg) {
  return msg.message == WM_KEYDOWN && msg.wParam == VK_SPACE;
}
