/*
 * Shows 24 tuning values under one flat item numbering and starts the dialogs that change them.
 * OnCommand passes a START id to Start, which chains the modal steps and updates the rows
 * concerned once the last of them ended with OK. The values come from the shared AlignEngine, so
 * OnInitDialog loads it from the radio image before it shows anything.
 */
#include "align/CAlign1.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "align/AlignServicePort.h"
#include "align/CAlignEngine.h"
#include "align/CAlignNoiseSql1.h"
#include "align/CAlignNoiseSql2.h"
#include "align/CAlignRxSens1.h"
#include "align/CAlignRxSens2.h"
#include "align/CAlignSlider.h"
#include "align/CAlignVco.h"
#include "align/SgLevelRowSelector.h"
#include "dialogs/700_align.h"
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "platform/Host.h"

namespace {
constexpr int kValues = 24;
constexpr int kUnits = 5;
constexpr int kFreqDaItem = 9;
constexpr int kRxTuneItem = 10;
constexpr int kSqlItem = 16;
// START ids by what they start.
constexpr int kStartRxVco = IDC_ALIGN1_START + 0;
constexpr int kStartTxVco = IDC_ALIGN1_START + 1;
constexpr int kStartFreqDa = IDC_ALIGN1_START + 3;
constexpr int kStartRxTune = IDC_ALIGN1_START + 4;
constexpr int kStartSql = IDC_ALIGN1_START + 6;
// Offsets 0 to 13; those from 6 on are the eight squelch items, whose values are items 16 to 23.
constexpr int kStarts = 14;
// The "TX Save" squelch items, which a mobile set lacks.
constexpr int kTxSaveItems[] = {1, 5};

// Maps the flat item number to the engine's getters: 0 to 5 VCO, 6 to 8 sub VCO, 9 frequency D/A,
// 10 to 12 RX tune, 13 to 15 sub RX tune, the rest squelch. Item 4 asks for side 4 / 3 = 1 and
// point 4 % 3 = 1.
void ItemText(int item, std::string& text) {
  const CAlignEngine& e = *AlignEngine;
  if (item < 6)
    e.GetVcoText(item / 3, item % 3, text);
  else if (item < 9)
    e.GetSubVcoText(0, item - 6, text);
  else if (item == kFreqDaItem)
    e.GetFreqDaText(text);
  else if (item < 13)
    e.GetRxTuneText(item - kRxTuneItem, text);
  else if (item < kSqlItem)
    e.GetSubRxTuneText(0, item - 13, text);
  else
    e.GetSqlText(item - kSqlItem, text);
}
}  // namespace

CAlign1::CAlign1() : AlignPage(IDD_ALIGN_VCO_PAGE, IDC_ALIGN_BUSY) { SetTitle("VCO/Tune/SQL"); }

bool CAlign1::OnInitDialog() {
  AlignEngine->LoadFromImage(RadioImage);
  TheRadioSetup->LoadFromImage(RadioImage);
  for (int i = 0; i < kValues; ++i) Item(IDC_ALIGN1_VALUE + i).SetReadOnly(true);
  ShowValues(0, kValues);
  const bool handheld = TheRadioSetup->productType != 0;
  for (int k : kTxSaveItems) {
    EnableItem(IDC_ALIGN1_VALUE + kSqlItem + k, handheld);
    EnableItem(kStartSql + k, handheld);
  }
  EnableItem(IDC_ALIGN1_VALUE + kFreqDaItem, handheld);
  EnableItem(kStartFreqDa, handheld);
  ShowBandEdges();
  CheckUnit();
  return true;
}

void CAlign1::ShowValue(int item) {
  std::string text;
  ItemText(item, text);
  SetDlgItemText(IDC_ALIGN1_VALUE + item, text);
}

void CAlign1::ShowValues(int first, int count) {
  for (int i = first; i < first + count; ++i) ShowValue(i);
}

void CAlign1::CheckUnit() {
  for (int k = 0; k < kUnits; ++k) CheckDlgButton(IDC_ALIGN1_UNIT + k, k == SgLevelUnit);
}

bool CAlign1::OnCommand(int id, unsigned code) {
  if (code != BN_CLICKED) return AlignPage::OnCommand(id, code);
  if (id >= IDC_ALIGN1_START && id < IDC_ALIGN1_START + kStarts) {
    Start(id);
    return true;
  }
  if (id >= IDC_ALIGN1_UNIT && id < IDC_ALIGN1_UNIT + kUnits) {
    SgLevelUnit = id - IDC_ALIGN1_UNIT;
    CheckUnit();
    return true;
  }
  return AlignPage::OnCommand(id, code);
}

void CAlign1::Start(int id) {
  if (id == kStartRxVco || id == kStartTxVco) {
    // The three values of a side lie together, so side 1 refreshes items 3 to 5.
    const int side = id - kStartRxVco;
    CAlignVco dlg(side, this);
    if (dlg.DoModal() == IDOK) ShowValues(3 * side, 3);
  } else if (id == kStartFreqDa) {
    FrequencyDaSlider();
  } else if (id == kStartRxTune) {
    bool ok = true;
    // A cancelled point ends the loop, so the result dialog opens only after all three points were
    // confirmed.
    for (int p = 0; p < 3 && ok; ++p) {
      CAlignRxSens1 point(p, this);
      ok = point.DoModal() == IDOK;
    }
    if (ok) {
      CAlignRxSens2 result(0, this);
      if (result.DoModal() == IDOK) ShowValues(kRxTuneItem, 3);
    }
  } else if (id >= kStartSql && id < IDC_ALIGN1_START + kStarts) {
    const int k = id - kStartSql;
    AlignEngine->PrepareSquelchItem(k);
    CAlignNoiseSql1 setting(k, this);
    if (setting.DoModal() == IDOK) {
      CAlignNoiseSql2 measure(k, this);
      if (measure.DoModal() == IDOK) ShowValue(kSqlItem + k);
    }
  }
  // Runs after every branch, so the radio is told to stop transmitting even when a dialog was
  // cancelled.
  AlignEngine->Port().TransmitOff();
}

void CAlign1::FrequencyDaSlider() {
  CAlignSlider slider(this);
  AlignEngine->PrepareItem(kAlignPageVco, kFreqDaItem);
  // Parsed back from the field's text; atoi skips the padding of "%3d" and gives 0 for an empty
  // field.
  slider.value = std::atoi(GetDlgItemText(IDC_ALIGN1_VALUE + kFreqDaItem).c_str());
  slider.maximum = 255;
  slider.caption = "Frequency D/A Alignment";
  slider.pageId = kAlignPageVco;
  slider.item = kFreqDaItem;
  if (slider.DoModal() == IDOK) {
    AlignEngine->Port().TransmitOff();
    char buf[8];
    std::snprintf(buf, sizeof buf, "%3d", slider.value);
    SetDlgItemText(IDC_ALIGN1_VALUE + kFreqDaItem, buf);
    SetModified();
  }
}

bool CAlign1::OnActivate(int id) {
  // Claimed without starting anything: Enter or a double click on a START ends here, and only a
  // button click starts an item.
  if (id >= IDC_ALIGN1_START && id < IDC_ALIGN1_START + kStarts) return true;
  if (id != IDC_ALIGN1_VALUE + kFreqDaItem) return false;
  FrequencyDaSlider();
  // This path does not go through Start, so it needs its own TransmitOff, which also covers a
  // cancelled slider.
  AlignEngine->Port().TransmitOff();
  return true;
}

void CAlign1::OnClosing() {
  // The pending item is a START control id here, since Start compares it with such ids; 0 means
  // none is pending.
  if (AlignEngine->pendingItem != 0) Start(AlignEngine->pendingItem);
}
