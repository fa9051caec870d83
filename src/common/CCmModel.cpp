/*
 * Lets three combo boxes edit the shared RadioSetup directly, so a choice takes effect before OK.
 * FillLists rebuilds the boxes from that record and also serves to take back a refused choice. OK
 * sets up a changed band and writes the models to the image; Cancel loads them from the image
 * again.
 */
#include "common/CCmModel.h"

#include "Inc/ComboLists.h"
#include "dialogs/500_hardware.h"
#include "model/ChannelTable.h"
#include "model/Codecs.h"
#include "model/ModelGlobals.h"
#include "model/ModelPasses.h"
#include "model/RadioSetup.h"

CCmModel::CCmModel(Window* parent) : CCmScreen(kTemplateId, parent) {}

void CCmModel::InitControls() {
  band_.Subclass(*this, IDC_MODEL_BAND);
  productType_.Subclass(*this, IDC_MODEL_PRODUCT_TYPE);
  lcdType_.Subclass(*this, IDC_MODEL_LCD_TYPE);
  for (CEnterCombo* c : {&band_, &productType_, &lcdType_}) c->EnableWindow(true);
  FillLists();
}

void CCmModel::FillLists() {
  RadioSetup& s = *TheRadioSetup;
  for (CEnterCombo* c : {&band_, &productType_, &lcdType_}) c->ResetContent();
  FillOfferedBands(band_);
  FillProductTypes(productType_);
  FillVocab(lcdType_, VocabDisplayTypes);

  // Bands 4 and 5 show as "VHF" and stay as they are.
  const int bandItem = ItemOfData(band_, s.band);
  // A band not on offer selects the first item and leaves s.band alone.
  band_.SetCurSel(bandItem < 0 ? 0 : bandItem);
  int typeItem = ItemOfData(productType_, s.productType);
  // Unlike the band, a product type not on offer is replaced in the record itself by type 0.
  if (typeItem < 0) {
    s.productType = 0;
    typeItem = 0;
  }
  productType_.SetCurSel(typeItem);
  lcdType_.SetCurSel(s.lcdType);
}

void CCmModel::OnBandSelected() {
  const int item = band_.GetCurSel();
  // On a refusal the combo already shows the new band, so the lists are filled again from the
  // unchanged record.
  if (MessageById(IDS_CHANGE_BAND, MB_YESNO, MB_ICONEXCLAMATION) != IDYES || item < 0) {
    FillLists();
    return;
  }
  // Stays set even if the first band is picked again, as the channels have been cleared by then.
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
  // Each kind of set keeps its own LCD type: type 0 takes the mobile one, the others the handheld
  // one.
  s.lcdType = type == 0 ? s.mobileLcdType : s.handheldLcdType;
  FillLists();
}

// The choices go straight into the shared set-up; DataModified stays as it is.
bool CCmModel::OnCommand(int id, unsigned code) {
  if (code != CBN_SELCHANGE) return CCmScreen::OnCommand(id, code);
  if (id == IDC_MODEL_BAND)
    OnBandSelected();
  else if (id == IDC_MODEL_PRODUCT_TYPE)
    OnProductTypeSelected();
  else if (id == IDC_MODEL_LCD_TYPE && lcdType_.GetCurSel() >= 0)
    TheRadioSetup->lcdType = static_cast<std::uint8_t>(lcdType_.GetCurSel());
  return true;
}

void CCmModel::StoreModels() {
  // Has to run before StoreModelToImage, so that the band set-up and default channels are in place
  // when the models are written.
  if (BandChanged) {
    RadioSetup& s = *TheRadioSetup;
    s.SetupBand(s.band, AutoTxOffset, BandLowLimit, BandHighLimit, SubBandLowLimit,
                SubBandHighLimit);
    TheChannelTable->Clear();
    TheChannelTable->ApplyBandDefaults(s.band);
  }
  StoreModelToImage();
}

void CCmModel::OnCancel() {
  LoadModelFromImage();
  // Both flags are public, so after a cancel they must read as no change.
  BandChanged = ProductTypeChanged = 0;
  EndDialog(IDCANCEL);
}
