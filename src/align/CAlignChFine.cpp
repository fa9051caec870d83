/*
 * Tunes single channels: the user picks a group and a channel, sees its settings and adjusts one
 * row at a time by slider. RunStep locks the controls and hands a step's radio commands to the
 * worker; the end message returns to OnMessage, and StepDone makes the next move. Adjusting a row
 * goes through Prepare, the slider and End in that order, with row_, sliderValue_ and
 * sliderResult_ carrying the state between them. A close asked for during a step waits for that
 * step's message.
 */
#include "align/CAlignChFine.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "align/AlignMessages.h"
#include "align/AlignServicePort.h"
#include "align/CAlignEngine.h"
#include "align/CAlignFineSlider.h"
#include "dialogs/700_align.h"
#include "model/ChannelTable.h"
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"
#include "platform/Host.h"
#include "platform/MessageBox.h"

namespace {
constexpr int kRows = 8;
// Rows 6 and 7 are display only: RowUsable refuses them, and RowOf does not find them.
constexpr int kAdjustableRows = 6;
constexpr int kModBalRow = 3;
constexpr int kSubAudioRow = 5;
constexpr unsigned kHelpContext = 0x200C7;
// The engine's fine-alignment value of each row.
constexpr FineValue kRowValue[kRows] = {FineRxTune,     FineTxPowerHigh,  FineTxPowerLow,
                                        FineModBalance, FineMaxDeviation, FineSubAudioDeviation,
                                        FineRxVcv,      FineTxVcv};

std::string Number(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%3d", v);
  return buf;
}

// The row whose value field or START is id; -1 for another control.
int RowOf(int id) {
  if (id >= IDC_FINE_VALUE && id < IDC_FINE_VALUE + kAdjustableRows) return id - IDC_FINE_VALUE;
  if (id >= IDC_FINE_START && id < IDC_FINE_START + kAdjustableRows) return id - IDC_FINE_START;
  return -1;
}

void ShowChannelChangeError() {
  ShowMessageBox("Change Channel Error.\n", "Alignment", MB_OK | MB_ICONSTOP);
}
}  // namespace

CAlignChFine::CAlignChFine(Window* parent) : HStatusDialog(IDD_ALIGN_CH_FINE, parent) {
  AlignEngine->ReloadForFineAlignment();
}

bool CAlignChFine::OnInitDialog() {
  HStatusDialog::OnInitDialog();
  // The template has no caption: a bare title bar would not say what is open.
  SetWindowText("CH Fine Alignment");
  ShowPrompt(0);
  channel_.Subclass(*this, IDC_FINE_CHANNEL);
  group_.Subclass(*this, IDC_FINE_GROUP);
  testTone_.Subclass(*this, IDC_FINE_TEST_TONE);
  AlignEngine->ReloadForFineAlignment();
  for (int k = 0; k < kRows; ++k) Item(IDC_FINE_VALUE + k).SetReadOnly(true);
  FillCombos(0);
  return true;
}

void CAlignChFine::FillCombos(int groupSelection) {
  const CAlignEngine& e = *AlignEngine;
  channel_.ResetContent();
  group_.ResetContent();
  // Groups without channels are left out, so a combo index is not a group number: with only groups
  // 1 and 3 in use, index 1 reads 3. OnCommand therefore takes the group from the entry's text.
  for (int g = 0; g < kGroups; ++g)
    if (e.GroupHasChannels(g)) group_.AddString(Number(g + 1));
  // Channel numbers run on across the groups: with a groupBase of 16, i = 2 is listed as 19.
  for (int i = 0; i < e.groupEnd - e.groupBase; ++i)
    if (e.IsChannelUsed(i)) channel_.AddString(Number(e.groupBase + i + 1));
  channel_.SetCurSel(0);
  group_.SetCurSel(groupSelection);
  // ShowChannel enables the STARTs without regard to a running step, so it has to come before
  // ChangeChannel starts one and locks them.
  ShowChannel();
  ChangeChannel(0);
}

void CAlignChFine::ChangeChannel(int n) {
  // A step reports 0 for success, hence the turned-round bool. The number is captured by value
  // because the step outlives this call.
  RunStep(Step::Channel, [n] { return AlignEngine->ChangeChannel(n) ? 0 : 1; });
}

void CAlignChFine::ShowChannel() {
  const CAlignEngine& e = *AlignEngine;
  std::string text;
  e.GetChannelRxFreqText(text);
  SetDlgItemText(IDC_FINE_RX_FREQ, text);
  e.GetChannelTxFreqText(text);
  SetDlgItemText(IDC_FINE_TX_FREQ, text);
  e.GetBandwidthText(text);
  SetDlgItemText(IDC_FINE_BANDWIDTH, text);
  e.GetRxToneText(text);
  SetDlgItemText(IDC_FINE_RX_TONE, text);
  e.GetTxToneText(text);
  SetDlgItemText(IDC_FINE_TX_TONE, text);
  for (int k = 0; k < kRows; ++k) {
    e.GetFineText(kRowValue[k], text);
    SetDlgItemText(IDC_FINE_VALUE + k, text);
  }
  e.GetLowPowerText(text);
  SetDlgItemText(IDC_FINE_LABEL + 2, text);
  e.GetSubAudioKindText(text);
  SetDlgItemText(IDC_FINE_LABEL + kSubAudioRow, text);
  for (int k = 0; k < kRows; ++k) {
    EnableItem(IDC_FINE_VALUE + k, RowUsable(k));
    EnableItem(IDC_FINE_START + k, RowUsable(k));
  }
}

bool CAlignChFine::RowUsable(int row) const {
  // Needs a current channel in the engine; the pointer is used without a test.
  const ChannelData& ch = *AlignEngine->currentChannel;
  switch (row) {
    case 1:
      return ch.powerSelect != 1;  // the channel transmits on its low power
    case kSubAudioRow:
      return ch.txToneKind != 0;
    default:
      return row < kAdjustableRows;
  }
}

void CAlignChFine::Adjust(int row) {
  // Enter and double clicks arrive here without a button press, so an unusable row has to be
  // refused here as well as greyed out.
  if (Busy() || row < 0 || !RowUsable(row)) return;
  row_ = row;
  RunStep(Step::Prepare, [row] {
    AlignEngine->PrepareFineItem(row);
    return 0;
  });
}

void CAlignChFine::RunSlider() {
  const ChannelData& ch = *AlignEngine->currentChannel;
  CAlignFineSlider slider(this);
  slider.value = std::atoi(GetDlgItemText(IDC_FINE_VALUE + row_).c_str());
  // The sub-audio row stops at 51 for tone kind 1 or a nonzero product type. Tone kind 2 on
  // product type 0 goes up to 255, as do the other rows.
  const bool narrow = row_ == kSubAudioRow && (ch.txToneKind == 1 || GetProductType() != 0);
  slider.maximum = narrow ? 51 : 255;
  slider.item = row_;
  // The result is only kept here and acted on in StepDone, so a cancelled slider still goes
  // through the End commands below.
  sliderResult_ = slider.DoModal();
  sliderValue_ = slider.value;
  // Copies for the worker thread, which then reads neither the dialog's members nor the channel
  // data.
  const int row = row_;
  const bool dcs = ch.txToneKind == 2;
  RunStep(Step::End, [row, dcs] {
    AlignServicePort& port = AlignEngine->Port();
    if (row == kModBalRow) port.SendCmd39On();
    // Depends on the channel's tone kind and not on the row, so it is also sent after tuning, say,
    // the power of a DCS channel.
    if (dcs) port.DcsModulationOff();
    port.TransmitOff();
    return 0;
  });
}

void CAlignChFine::RunStep(Step step, std::function<int()> commands) {
  step_ = step;
  // Locked before the thread starts, so that no control can set off a second step meanwhile.
  SetBusy(true);
  worker_.Run(Handle(), WM_ALIGN_STEP_DONE, static_cast<LPARAM>(step), std::move(commands));
}

void CAlignChFine::SetBusy(bool busy) {
  for (int id : {int{IDOK}, int{IDCANCEL}, int{IDC_FINE_CHANNEL}, int{IDC_FINE_GROUP}})
    EnableItem(id, !busy);
  // Unlocking gives back only the STARTs the current channel can use.
  for (int k = 0; k < kRows; ++k) EnableItem(IDC_FINE_START + k, !busy && RowUsable(k));
}

bool CAlignChFine::OnMessage(unsigned msg, WPARAM w, LPARAM l, LRESULT& result) {
  if (msg != WM_ALIGN_STEP_DONE) return HStatusDialog::OnMessage(msg, w, l, result);
  result = 0;
  // Waits hardly at all, since the post was the thread's last action.
  worker_.Join();
  // Cleared before StepDone, which may start the next step and set it again.
  step_ = Step::None;
  // The message can still be in the queue after the dialog has ended; the controls are then left
  // alone.
  if (IsEnded()) return true;
  SetBusy(false);
  // The step's result is dropped here: a failed channel change shows no message once the user has
  // asked to close.
  if (closing_) {
    OnCancel();
    return true;
  }
  StepDone(static_cast<Step>(l), static_cast<int>(w));
  return true;
}

void CAlignChFine::StepDone(Step step, int result) {
  switch (step) {
    case Step::Channel:
      // The engine reports nothing itself: this is the only message.
      if (result != 0) ShowChannelChangeError();
      // Also runs after a failed change, and sets the fields and STARTs from the channel the
      // engine now holds.
      ShowChannel();
      break;
    case Step::Prepare:
      RunSlider();
      break;
    case Step::End:
      // Only an OK stores anything; the same padded text goes to the field and to the engine.
      if (sliderResult_ == IDOK) {
        const std::string text = Number(sliderValue_);
        SetDlgItemText(IDC_FINE_VALUE + row_, text);
        AlignEngine->SetFineText(kRowValue[row_], text);
      }
      GotoDlgCtrl(IDC_FINE_START + row_);
      break;
    case Step::None:
      break;
  }
}

bool CAlignChFine::OnCommand(int id, unsigned code) {
  // While a step runs, the dialog's own commands are passed over and left to the base class.
  if (Busy()) return HStatusDialog::OnCommand(id, code);
  if (code == CBN_SELCHANGE && id == IDC_FINE_CHANNEL) {
    channelChanged_ = 1;
    ChangeChannel(channel_.GetCurSel());
    return true;
  }
  if (code == CBN_SELCHANGE && id == IDC_FINE_GROUP) {
    groupSelection_ = group_.GetCurSel();
    // The list counts groups from 1 and the table from 0, so the entry 3 selects group 2 of the
    // table.
    TheChannelTable->currentGroup = std::atoi(group_.GetLBText(groupSelection_).c_str()) - 1;
    TheChannelTable->UpdateGroupWindow();
    AlignEngine->ReloadForFineAlignment();
    FillCombos(groupSelection_);
    return true;
  }
  if (code == BN_CLICKED && id >= IDC_FINE_START && id < IDC_FINE_START + kAdjustableRows) {
    Adjust(id - IDC_FINE_START);
    return true;
  }
  return HStatusDialog::OnCommand(id, code);
}

bool CAlignChFine::PreTranslateMessage(Msg& msg) {
  if (msg.window == this) {
    const bool enter = msg.message == WM_KEYDOWN && msg.wParam == VK_RETURN;
    // As F4 the key no longer presses a button, so OK and Cancel are called by hand below.
    if (enter) msg.wParam = VK_F4;
    if (enter || msg.message == WM_LBUTTONDBLCLK) {
      const int id = msg.ctrlId;
      if (id == IDOK || id == IDCANCEL) {
        // The key or double click ends here even during a step, when it has no effect and does not
        // mark the dialog for closing either.
        if (!Busy()) id == IDOK ? OnOK() : OnCancel();
        return true;
      }
      if (RowOf(id) >= 0) {
        Adjust(RowOf(id));
        return true;
      }
    }
  }
  return HStatusDialog::PreTranslateMessage(msg);
}

void CAlignChFine::OnOK() {
  if (Busy()) return;
  SetDlgItemText(IDC_ALIGN_BUSY, "Now Initializing.. Please Wait.");
  ShowItem(IDC_ALIGN_BUSY, true);
  UpdateWindow();
  if (channelChanged_) DataModified = 1;
  EndDialog(IDOK);
}

void CAlignChFine::OnCancel() {
  // The radio's commands of a running step are let finish first.
  if (Busy()) {
    closing_ = true;
    return;
  }
  AlignEngine->Port().RestartRadio();
  EndDialog(IDCANCEL);
}

bool CAlignChFine::OnHelpInfo(const HelpInfo& info) {
  // A context id of 0 means the control has no topic of its own, and the dialog's topic opens
  // instead.
  HtmlHelp(info.contextId ? info.contextId : kHelpContext);
  return true;
}
