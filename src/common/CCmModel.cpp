#include "common/CCmModel.h"

#include "model/ChannelTable.h"
#include "model/Codecs.h"
#include "model/DisplayTexts.h"
#include "model/ModelGlobals.h"
#include "model/ModelPasses.h"
#include "model/RadioSetup.h"
#include "platform/Host.h"

namespace {
constexpr int kBandsOffered = 4;            // Low Band A and B are not offered
constexpr int kProductItems[] = {0, 2, 3};  // "Not Used" is skipped

int ItemOfData(const CEnterCombo& combo, int data) {
  for (int i = 0; i < combo.GetCount(); ++i)
    if (combo.GetItemData(i) == data) return i;
  return -1;
}
}  // namespace

CCmModel::CCmModel(Window* parent) : HStatusDialog(kTemplateId, parent) {}

bool CCmModel::OnInitDialog() {
  HStatusDialog::OnInitDialog();
  band_.Subclass(*this, kBand);
  productType_.Subclass(*this, kProductType);
  lcdType_.Subclass(*this, kLcdType);
  for (CEnterCombo* c : {&band_, &productType_, &lcdType_}) c->EnableWindow(true);
  FillLists();
  return true;
}

void CCmModel::FillLists() {
  RadioSetup& s = *TheRadioSetup;
  for (CEnterCombo* c : {&band_, &productType_, &lcdType_}) c->ResetContent();
  for (int b = 0; b < kBandsOffered; ++b)
    band_.SetItemData(band_.AddString(VocabText(VocabBandNames, b)), b);
  for (int type : kProductItems)
    productType_.SetItemData(productType_.AddString(VocabText(VocabProductTypes, type)), type);
  for (int lcd = 0; lcd < 2; ++lcd) lcdType_.AddString(VocabText(VocabDisplayTypes, lcd));

  // Bands 4 and 5 show as "VHF" and stay as they are.
  const int bandItem = ItemOfData(band_, s.band);
  band_.SetCurSel(bandItem < 0 ? 0 : bandItem);
  int typeItem = ItemOfData(productType_, s.productType);
  if (typeItem < 0) {
    s.productType = 0;
    typeItem = 0;
  }
  productType_.SetCurSel(typeItem);
  lcdType_.SetCurSel(s.lcdType);
}

void CCmModel::OnBandSelected() {
  const int item = band_.GetCurSel();
  if (MessageById(52, MB_YESNO, MB_ICONEXCLAMATION) != IDYES || item < 0) {
    FillLists();
    return;
  }
  BandChanged = 1;
  TheRadioSetup->band = static_cast<std::uint8_t>(band_.GetItemData(item));
  FillLists();
  TheChannelTable->Clear();
  TheChannelTable->ApplyBandDefaults(TheRadioSetup->band);
}

void CCmModel::OnProductTypeSelected() {
  const int item = productType_.GetCurSel();
  if (item < 0) return;
  RadioSetup& s = *TheRadioSetup;
  const int type = static_cast<int>(productType_.GetItemData(item));
  ProductTypeChanged = type != s.productType ? 1 : 0;
  if (!ProductTypeChanged) return;
  s.productType = static_cast<std::uint8_t>(type);
  s.lcdType = type == 0 ? s.mobileLcdType : s.handheldLcdType;
  FillLists();
}

bool CCmModel::OnCommand(int id, unsigned code) {
  if (id >= kBand && id <= kLcdType) {
    if (IsSetFocusNotification(id, code)) {
      ShowPrompt(static_cast<unsigned>(id));
      return true;
    }
    if (code == CBN_SELCHANGE) {
      if (id == kBand)
        OnBandSelected();
      else if (id == kProductType)
        OnProductTypeSelected();
      else if (lcdType_.GetCurSel() >= 0)
        TheRadioSetup->lcdType = static_cast<std::uint8_t>(lcdType_.GetCurSel());
      return true;
    }
  }
  return HStatusDialog::OnCommand(id, code);
}

void CCmModel::OnOK() {
  if (GetFocus() != IDOK) return;
  if (BandChanged) {
    RadioSetup& s = *TheRadioSetup;
    s.SetupBand(s.band, AutoTxOffset, BandLowLimit, BandHighLimit, SubBandLowLimit,
                SubBandHighLimit);
    TheChannelTable->Clear();
    TheChannelTable->ApplyBandDefaults(s.band);
  }
  StoreModelToImage();
  EndDialog(IDOK);
}

void CCmModel::OnCancel() {
  LoadModelFromImage();
  BandChanged = ProductTypeChanged = 0;
  EndDialog(IDCANCEL);
}

bool CCmModel::OnHelpInfo(const HelpInfo& info) {
  HtmlHelp(info.contextId ? info.contextId : 0x20000u + kTemplateId);
  return true;
}
