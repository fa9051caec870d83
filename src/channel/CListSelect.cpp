/*
 * Fills one list dialog according to mode and column, and installs it with the other choosers as
 * handlers for the signalling models. Encode and transpond lists leave out undefined entries, so a
 * list position is not an entry number there; the label carries the number, which is searched for
 * on opening and parsed back on OK. The handler copies the request into the dialog and writes the
 * selection back only when the dialog ends with OK.
 */
#include "channel/CListSelect.h"

#include <cstdio>
#include <cstdlib>

#include "channel/CFileDataDlg.h"
#include "channel/CGridPicker.h"
#include "model/DisplayTexts.h"
#include "model/ModelGlobals.h"
#include "model/OptionState.h"
#include "model/RadioImage.h"
#include "model/SignalPickers.h"
#include "platform/Host.h"

namespace {
constexpr const char* const* kToneTables = VocabRun(VocabSigToneTableCells);
const char* const kDigits = "0123456789ABCDE";

std::string Transpond(int entry) {
  if (entry == 0) return "---------";
  if (entry == 1) return "System ID";
  if (entry == 2) return "Caller ID";
  char buf[16];
  // The number is left-aligned so that it starts at offset 4, where OnOK cuts it out: entry 3
  // gives "ENC-1 " and entry 14 gives "ENC-12".
  std::snprintf(buf, sizeof buf, "ENC-%-2d", entry - 2);
  return buf;
}
}  // namespace

CListSelect::CListSelect(Window* parent) : Window(kTemplateId, parent) {}

std::string CListSelect::EncodeLabel(int entry) const {
  char buf[16];
  // Labels count from 1. The same text is used for adding and for the exact search, so a change of
  // format here keeps both in step, but OnOK must still be able to read the number.
  std::snprintf(buf, sizeof buf, "%3d ", entry + 1);
  return buf;
}

bool CListSelect::EntryDefined(int entry) const {
  const char first = encodes_.entries[entry].code[0];
  return first != ' ' && first != '\0';
}

bool CListSelect::OnInitDialog() {
  Control& list = Item(kListId);
  list.ResetContent();
  std::string caption;
  if (Mode == 0 && Column == 1) {
    for (const char* s : VocabSpan(VocabSigMonitorSwitchPick)) list.AddString(s);
    caption = "Monitor SW";
  } else if (Mode == 0 && (Column == 5 || Column == 7)) {
    if (TheOptionState && TheOptionState->signallingFamily == 0) {
      for (int i = 0; i < 12; ++i) list.AddString(kToneTables[i]);
    } else {
      list.AddString(kToneTables[12]);
      list.AddString(kToneTables[13]);
      Selection -= 12;
    }
    caption = "Tone Table No.";
  } else if (IsEncodeList()) {
    encodes_.LoadFromImage(RadioImage);
    // Entry 0 is listed even when it is undefined, so the list is not empty and position 0 is a
    // valid fallback.
    list.AddString(EncodeLabel(0));
    for (int k = 1; k < ToneEncodes::kCount; ++k)
      if (EntryDefined(k)) list.AddString(EncodeLabel(k));
    caption = "Encode Tone No.";
  } else if (IsTranspondList()) {
    encodes_.LoadFromImage(RadioImage);
    for (const char* s : VocabSpan(VocabSigTranspondPick)) list.AddString(s);
    for (int k = 0; k < ToneEncodes::kCount; ++k)
      if (EntryDefined(k)) list.AddString(Transpond(k + 3));
    caption = "Transpond ENC Code No";
  } else if ((Mode == 1 || Mode == 2) && (Column == 102 || Column == 103)) {
    tables_.LoadFromImage(RadioImage);
    list.AddString("Off");
    const ToneFreqTable& t = tables_.tables[ToneFreqTables::kFrequencyTable];
    for (int i = 0; i < 15; ++i) {
      char buf[48];
      // Table values are tenths, so 1000 is shown as 100.0. "Off" holds position 0, which puts
      // table entry i at position i + 1.
      std::snprintf(buf, sizeof buf, "%c : %5.1f", kDigits[i], t.values[i] / 10.0);
      list.AddString(buf);
    }
    caption = std::string(Mode == 1 ? "2Tone Decode " : "2Tone Encode ") +
              (Column == 102 ? "1st Tone" : "2nd Tone");
  }
  char suffix[24];
  std::snprintf(suffix, sizeof suffix, "(No=%2d)", EntryNumber + 1);
  SetWindowText(caption + suffix);

  int at = Selection;
  if (IsEncodeList()) {
    at = list.FindStringExact(-1, EncodeLabel(Selection));
    // A stored entry that has since become undefined has no label in the list, so the first line
    // is chosen instead.
    if (at < 0) at = 0;
  } else if (IsTranspondList()) {
    at = list.FindStringExact(-1, Transpond(Selection));
    if (at < 0) at = 0;
  }
  list.SetCurSel(at);
  return true;
}

void CListSelect::OnOK() {
  Control& list = Item(kListId);
  const int pos = list.GetCurSel();
  Selection = pos;
  if (pos >= 0 && IsEncodeList()) {
    // With entries 2 to 4 undefined, the second line reads "  6 " at position 1; parsing it gives
    // entry 5.
    Selection = std::atoi(list.GetLBText(pos).c_str()) - 1;
  } else if (pos > 2 && IsTranspondList()) {
    const std::string label = list.GetLBText(pos);
    // Positions 0 to 2 already equal their entry numbers. Beyond them the label decides: "ENC-12"
    // gives 12 + 2 = 14, the reverse of Transpond.
    Selection = std::atoi(label.substr(4, 2).c_str()) + 2;
  }
  // An empty choice arrives as a negative position and is returned as 0.
  if (Selection < 0) Selection = 0;
  EndDialog(IDOK);
}

bool CListSelect::OnCommand(int id, unsigned code) {
  if (id == kListId && code == LBN_DBLCLK) {
    OnOK();
    return true;
  }
  return Window::OnCommand(id, code);
}

bool CListSelect::OnHelpInfo(const HelpInfo&) {
  HtmlHelp(static_cast<unsigned>(Column));
  return true;
}

void InstallSignalPickers(Window* parent) {
  // The list and tone handlers keep the bare parent pointer, so the window must outlive them or
  // RemoveSignalPickers must run before it goes.
  SetListSelectHandler([parent](ListSelectRequest& r) {
    CListSelect dlg(parent);
    dlg.Mode = r.mode;
    dlg.Column = r.column;
    dlg.Selection = r.selection;
    dlg.EntryNumber = r.entryNumber;
    if (dlg.DoModal() != IDOK) return false;
    r.selection = dlg.Selection;
    return true;
  });
  SetTonePickHandler([parent](TonePickRequest& r) {
    CGridPicker picker;
    picker.SetParent(parent);
    return picker.PickTone(r.kind, r.value, r.column);
  });
  SetFileDataHandler([](Window* over) { return CFileDataDlg::Run(over); });
}

void RemoveSignalPickers() {
  SetListSelectHandler(nullptr);
  SetTonePickHandler(nullptr);
  SetFileDataHandler(nullptr);
}
