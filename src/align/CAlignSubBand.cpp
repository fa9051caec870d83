/*
 * Drives the sub-band page. OnInitDialog loads the radio image into the option data, the engine
 * and the radio setup, derives the selection and its set, and shows that set's values and test
 * frequencies. The Start buttons open modal adjustments, and the values are read again from the
 * engine only when a run ends with IDOK. set_ links the parts: it picks the engine values, the
 * test channels and the points to measure.
 */
#include "align/CAlignSubBand.h"

#include <string>

#include "align/AlignServicePort.h"
#include "align/CAlignEngine.h"
#include "align/CAlignSubRxSens1.h"
#include "align/CAlignSubRxSens2.h"
#include "align/CAlignSubVco.h"
#include "dialogs/700_align.h"
#include "model/OptionUnitData.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "platform/Host.h"

namespace {
constexpr int kPoints = 3;

// Two selections can share a set: 0 and 1 both use set 0, and selection 2 uses set 1.
struct SubBand {
  const char* name;
  int set;
};
// By selection.
constexpr SubBand kSubBands[3] = {
    {"VHF 134-174MHz", 0}, {"UHF 450-512MHz", 0}, {"UHF 380-450MHz", 1}};
// First test channel (low) of a set; centre and high follow.
int FirstTestChannel(int set) { return set == 0 ? 28 : 31; }
}  // namespace

CAlignSubBand::CAlignSubBand() : AlignPage(IDD_ALIGN_SUB_BAND_PAGE, IDC_SUB_BAND_BUSY) {
  SetTitle("Sub Band");
}

// Defined here because the header only forward-declares OptionUnitData, and unique_ptr needs the
// complete type to delete it.
CAlignSubBand::~CAlignSubBand() = default;

bool CAlignSubBand::OnInitDialog() {
  options_ = std::make_unique<OptionUnitData>();
  options_->LoadFromImage(RadioImage);
  AlignEngine->LoadFromImage(RadioImage);
  TheRadioSetup->LoadFromImage(RadioImage);
  Item(IDC_SUB_BAND_COMBO).ResetContent();
  // Needs the loads above. A nonzero band picks selection 0 whatever the unit; band 0 with
  // subBandUnit 2 picks selection 2, hence set 1 and first channel 31.
  selection_ = TheRadioSetup->band != 0 ? 0 : (options_->subBandUnit > 1 ? 2 : 1);
  set_ = kSubBands[selection_].set;
  SetDlgItemText(IDC_SUB_BAND_NAME, kSubBands[selection_].name);
  for (int p = 0; p < kPoints; ++p) {
    Item(IDC_SUB_BAND_VCO + p).SetReadOnly(true);
    Item(IDC_SUB_BAND_RX_TUNE + p).SetReadOnly(true);
  }
  ShowValues();
  EnableItem(IDC_SUB_BAND_VCO_START, TheRadioSetup->productType == 0);
  const int low = FirstTestChannel(set_);
  std::string text;
  AlignEngine->GetTestChannelFreqText(low, text);
  SetDlgItemText(IDC_SUB_BAND_LOW_EDGE, text);
  // The channels run low, centre, high, so the high edge is low + 2: for set 0 that is 28, 29, 30.
  AlignEngine->GetTestChannelFreqText(low + 2, text);
  SetDlgItemText(IDC_SUB_BAND_HIGH_EDGE, text);
  AlignEngine->GetTestChannelFreqText(low + 1, text);
  SetDlgItemText(IDC_SUB_BAND_CENTER, text);
  return true;
}

void CAlignSubBand::ShowValues() {
  std::string text;
  for (int p = 0; p < kPoints; ++p) {
    AlignEngine->GetSubVcoText(set_, p, text);
    SetDlgItemText(IDC_SUB_BAND_VCO + p, text);
    AlignEngine->GetSubRxTuneText(set_, p, text);
    SetDlgItemText(IDC_SUB_BAND_RX_TUNE + p, text);
  }
}

bool CAlignSubBand::OnCommand(int id, unsigned code) {
  if (code == BN_CLICKED && (id == IDC_SUB_BAND_VCO_START || id == IDC_SUB_BAND_RX_START)) {
    if (id == IDC_SUB_BAND_VCO_START)
      StartVco();
    else
      StartRxTune();
    // Reached after the modal run however it ended, so a cancelled or failed adjustment also sends
    // TransmitOff.
    AlignEngine->Port().TransmitOff();
    return true;
  }
  return AlignPage::OnCommand(id, code);
}

void CAlignSubBand::StartVco() {
  CAlignSubVco dlg(set_, this);
  if (dlg.DoModal() == IDOK) ShowValues();
}

// A point that does not end with IDOK abandons the run before the result dialog, so its save is
// never reached. Points are numbered across both sets: set 1 gives 3, 4 and 5, which the point
// dialog turns into channels 31 to 33.
void CAlignSubBand::StartRxTune() {
  for (int p = 0; p < kPoints; ++p) {
    CAlignSubRxSens1 point(kPoints * set_ + p, this);
    if (point.DoModal() != IDOK) return;
  }
  CAlignSubRxSens2 result(set_, this);
  if (result.DoModal() == IDOK) ShowValues();
}

bool CAlignSubBand::OnActivate(int id) {
  return id == IDC_SUB_BAND_VCO_START || id == IDC_SUB_BAND_RX_START;
}

void CAlignSubBand::OnClosing() {
  if (AlignEngine->pendingItem != 0) AlignEngine->Port().TransmitOff();
  options_.reset();
}

void CAlignSubBand::OnCancel() {
  options_.reset();
  AlignPage::OnCancel();
}
