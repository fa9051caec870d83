/*
 * Shows the choices for one grid column, preselects the current value and turns the chosen
 * position back into a value. The caller sets kind, value and signallingType before the dialog
 * opens, because OnInitDialog builds the list and the selection from them; after OK, value holds
 * the choice. Position and value are not the same for some kinds, so a change to the mapping in
 * InitialPosition needs its counterpart in OnOK.
 */
#include "channel/CCellPickDlg.h"

#include <cstdio>
#include <cstdlib>

#include "model/ChannelColumns.h"
#include "model/ChannelData.h"
#include "model/ChannelTable.h"
#include "model/DisplayTexts.h"
#include "model/DtmfData.h"
#include "model/OptionState.h"
#include "model/OtarAccessors.h"
#include "platform/Host.h"

namespace {
struct KindList {
  int kind;
  const char* caption;
  VocabId items;
};

// Kinds whose choices are fixed texts. Fill searches this table first, then builds the lists that
// depend on the image or the signalling type.
constexpr KindList kLists[] = {
    {CCellPickDlg::kP25PagingGroup, "P25 Paging Group", VocabPickP25PagingGroup},
    {kColP25RxMode, "RX mode", VocabPickP25Mode},
    {kColP25Monitor, "Monitor", VocabPickP25Monitor},
    {kColP25TxMode, "TX mode", VocabPickP25Mode},
    {kColStatusSymbol, "Status Symbol", VocabChStatusSymbol},
    {kColP25Paging, "P25 Paging", VocabChP25Paging},
    {kColTestMode, "Test mode", VocabPickTestMode},
    {kColEncType, "Encrypt", VocabPickEncryption},
    {kColScan, "Scan Mode", VocabPickScanMode},
    {kColSquelch, "Squelch Level", VocabPickSquelchLevel},
};

std::string Num(const char* format, int v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}
}  // namespace

CCellPickDlg::CCellPickDlg(Window* parent) : Window(kTemplateId, parent) {}

void CCellPickDlg::Fill(std::string& caption) {
  items_.clear();
  codes_.clear();
  for (const KindList& l : kLists)
    if (l.kind == kind) {
      caption = l.caption;
      const auto texts = VocabSpan(l.items);
      items_.assign(texts.begin(), texts.end());
      return;
    }
  if (kind == kColSln) {
    caption = "P25 Encryption";
    // Without a channel table the numbers appear in hex. A value of 255 in the first slot reads "
    // 1: 00FF" in hex and " 1:   255" in decimal; zero or less shows dashes of the same width.
    const bool dec = TheChannelTable && TheChannelTable->idDisplayFormat == 1;
    for (int n = 1; n <= 16; ++n) {
      const int sln = static_cast<int>(fgetSln(RadioImage, n - 1));
      std::string text = Num("%2d: ", n);
      if (sln <= 0)
        text += dec ? "-----" : "----";
      else
        text += Num(dec ? "%5d" : "%04X", sln);
      items_.push_back(text);
    }
    return;
  }
  if (kind != kColSignalNumber) return;
  switch (signallingType) {
    case 0:
      caption = "Page Code";
      break;
    case 1:
      caption = "Option Type";
      for (const char* text : VocabSpan(VocabPickOptionType)) items_.push_back(text);
      break;
    case 2:
      caption =
          TheOptionState && TheOptionState->signallingFamily == 1 ? "2Tone Code" : "5Tone Code";
      items_.push_back("OFF");
      for (int n = 1; n <= 16; ++n) items_.push_back(Num("%d", n));
      break;
    case 3: {
      caption = "Page Code";
      PagingCodeBuffer codes{};
      DtmfData().LoadPagingCodes(codes, RadioImage);
      int defined[10];
      // Each code takes four characters of the buffer; an empty first character marks the code as
      // undefined.
      for (int i = 0; i < 10; ++i) defined[i] = codes[static_cast<std::size_t>(4 * i)] != '\0';
      items_.push_back("OFF");
      // codes_ runs parallel to items_, beginning with 0 for OFF, because undefined codes are left
      // out and position no longer equals code. If only 1, 3 and 10 are defined, the items are
      // OFF, 1, 3, 0 and the codes 0, 1, 3, 10.
      codes_.push_back(0);
      for (int n = 1; n <= 10; ++n) {
        int code = n;
        if (!IsSignalCodeDefined(code, defined)) continue;
        items_.push_back(Num("%d", n == 10 ? 0 : n));
        codes_.push_back(n);
      }
      break;
    }
    case 4:
      caption = "MDC1200";
      for (int n = 1; n <= 10; ++n) items_.push_back(Num("%d", n));
      break;
    default:
      break;
  }
}

int CCellPickDlg::InitialPosition() const {
  // The squelch list has no entry for 8: values from 9 up sit one position lower, so 9 is found at
  // 8, and a stored 8 selects position 0.
  if (kind == kColSquelch) return value > 8 ? value - 1 : (value == 8 ? 0 : value);
  if (kind == kColSignalNumber && signallingType == 3) {
    for (std::size_t i = 0; i < codes_.size(); ++i)
      if (codes_[i] == value) return static_cast<int>(i);
    // A stored code that is no longer defined has no item, so nothing is selected.
    return -1;
  }
  if (kind == kColSignalNumber && signallingType == 4) return value - 1;
  return value;
}

bool CCellPickDlg::OnInitDialog() {
  std::string caption;
  Fill(caption);
  Control& list = Item(kListId);
  list.ResetContent();
  for (const std::string& s : items_) list.AddString(s);
  SetWindowText(caption);
  const bool sln = kind == kColSln;
  ShowItem(kSlnHeadingId, sln);
  ShowItem(kSlnHeading2Id, sln);
  const int at = InitialPosition();
  list.SetCurSel(at >= 0 && at < list.GetCount() ? at : -1);
  GotoDlgCtrl(kListId);
  // The focus has already been set to the list; by dialog convention false keeps it there.
  return false;
}

void CCellPickDlg::OnOK() {
  int pos = Item(kListId).GetCurSel();
  // OK without a selection takes the first item.
  if (pos < 0) pos = 0;
  int v = pos;
  if (kind == kColSquelch) {
    // Undoes the shift of InitialPosition: position 7 stays 7, position 8 becomes 9.
    v = pos > 7 ? pos + 1 : pos;
  } else if (kind == kColSignalNumber && !items_.empty()) {
    const std::string text = static_cast<std::size_t>(pos) < items_.size() ? items_[pos] : "";
    if (signallingType == 3) {
      v = pos == 0 ? 0 : std::atoi(text.c_str());
      // Code 10 is listed as "0", so a zero anywhere but at OFF means 10.
      if (pos != 0 && v == 0) v = 10;
    } else if (signallingType == 2) {
      v = pos == 0 ? 0 : std::atoi(text.c_str());
    } else if (signallingType == 4) {
      v = std::atoi(text.c_str());
    }
  }
  value = v;
  EndDialog(IDOK);
}

bool CCellPickDlg::OnCommand(int id, unsigned code) {
  if (id == kListId && code == LBN_DBLCLK) {
    OnOK();
    return true;
  }
  return Window::OnCommand(id, code);
}

bool CCellPickDlg::OnHelpInfo(const HelpInfo&) {
  // Help contexts follow the kind: the paging group, kind 3, opens 303.
  HtmlHelp(static_cast<unsigned>(300 + kind));
  return true;
}
