#include "common/CCmHardware.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "common/ComboLists.h"
#include "common/ModelDocument.h"
#include "model/Codecs.h"
#include "model/DisplayTexts.h"
#include "model/EmergencyData.h"
#include "model/ModelGlobals.h"
#include "model/ModelPasses.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "model/ToneDecodes.h"
#include "platform/Host.h"

namespace {
constexpr int kBandsOffered = 4;            // Low Band A and B are not offered
constexpr int kProductItems[] = {0, 2, 3};  // "Not Used" is skipped
constexpr int kMaxOscUnits = 9999000;       // 99.99 MHz
constexpr int kMaxRangeUnits = 99999999;
constexpr double kUnitsPerMHz = 100000.0;

struct EntryFormat {
  int charClass;
  int limit;
};
// Character class and length of fields 2000-2009.
constexpr EntryFormat kEntryFormats[CCmHardware::kEditCount] = {
    {1, 5}, {1, 5}, {2, 3}, {2, 3}, {1, 9}, {1, 9}, {1, 9}, {1, 9}, {6, 3}, {6, 3},
};

std::string Printf(const char* format, double v) {
  char buf[48];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}
std::string Printf(const char* format, int v) {
  char buf[48];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}

// The field text with ',' read as '.'; false when it holds no digit at all.
bool NumberText(std::string text, std::string& out) {
  std::replace(text.begin(), text.end(), ',', '.');
  if (std::none_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
    return false;
  out = text;
  return true;
}

int ParseClamped(const std::string& text, int low, int high) {
  long v = 0;
  if (std::sscanf(text.c_str(), "%ld", &v) != 1) v = 0;
  return static_cast<int>(std::clamp<long>(v, low, high));
}
}  // namespace

CCmHardware::CCmHardware(Window* parent, ModelDocument* document)
    : CCmScreen(kTemplateId, parent), document_(document) {}

CCmHardware::~CCmHardware() = default;

void CCmHardware::LoadModels() {
  hardwareLimits = HardwareLimits::FromGlobals();
  toneDecodes_ = std::make_unique<ToneDecodes>();
  toneDecodes_->LoadFromImage(RadioImage);
  emergency_ = std::make_unique<EmergencyData>();
  emergency_->LoadFromImage(RadioImage);
}

void CCmHardware::InitControls() {
  for (int i = 0; i < kComboCount; ++i) combos_[i].Subclass(*this, kFirstCombo + i);
  for (int i = 0; i < kEditCount; ++i) BindEntry(edits_[i], kFirstEdit + i);
  EnableControls(DeveloperMode);
  const std::string& modem = TheRadioSetup->modemVersion;
  ShowItem(IDC_HW_MODEM_LABEL, !modem.empty());
  ShowItem(IDC_HW_MODEM_VERSION, !modem.empty());
  if (!modem.empty()) SetDlgItemText(IDC_HW_MODEM_VERSION, modem);
  Refill();
}

void CCmHardware::Refill() {
  SetEditClasses();
  FillLists();
  UpdateControls();
}

void CCmHardware::EnableControls(int developerMode) {
  for (int id = kFirstCombo; id < kFirstCombo + kComboCount; ++id)
    Combo(id).EnableWindow(developerMode != 0 || id == IDC_HW_DISPLAY_TYPE || id == IDC_HW_BAND ||
                           id == IDC_HW_PRODUCT_TYPE);
  for (int id = kFirstEdit; id < kFirstEdit + kEditCount; ++id) {
    const bool subSquelch = id == IDC_HW_SUB_SQL_OFFSET || id == IDC_HW_SUB_SQL_DELAY;
    Edit(id).SetEditState(developerMode != 0 && !(subSquelch && TheRadioSetup->productType == 3));
  }
}

void CCmHardware::SetEditClasses() {
  for (int i = 0; i < kEditCount; ++i) {
    edits_[i].SetCharClass(kEntryFormats[i].charClass);
    edits_[i].SetMaxLength(kEntryFormats[i].limit);
  }
}

void CCmHardware::FillLists() {
  for (CEnterCombo& c : combos_) c.ResetContent();
  const RadioSetup& s = *TheRadioSetup;
  FillVocab(Combo(IDC_HW_TX_POWER), VocabTxPowerClasses);
  FillOfferedBands(Combo(IDC_HW_BAND));
  FillProductTypes(Combo(IDC_HW_PRODUCT_TYPE));
  FillVocab(Combo(IDC_HW_DISPLAY_TYPE), VocabDisplayTypes);
  FillVocab(Combo(IDC_HW_LOCAL_OFFSET), VocabLocalOffsetSides);
  FillVocab(Combo(IDC_HW_SUB_LOCAL_OFFSET), VocabLocalOffsetSides);
  // The UHF bands know only the first channel-spacing family.
  FillVocab(Combo(IDC_HW_CHAN_STEP), VocabChannelStepFamilies, s.band >= 1 && s.band <= 3 ? 1 : 3);
  for (int ms = 5; ms <= 31; ++ms) Combo(IDC_HW_SQ_DELAY).AddString(Printf("%-2d msecs", ms));
  for (int code = 0; code < 16; ++code)
    Combo(IDC_HW_NOISE_ATTACK).AddString(Printf("%-2d msecs", (code + 1) * 5));
  for (int v = 0; v < 16; ++v) Combo(IDC_HW_NOISE_HYSTERESIS).AddString(Printf("%-2d", v));
  for (int id : {IDC_HW_DCS_RX, IDC_HW_DCS_TX, IDC_HW_SUB_DCS_RX})
    FillVocab(Combo(id), VocabNormalInverted);
}

void CCmHardware::UpdateControls() {
  const RadioSetup& s = *TheRadioSetup;
  Combo(IDC_HW_TX_POWER).SetCurSel(s.txPowerMid);
  // Bands 4 and 5 show as "VHF".
  Combo(IDC_HW_BAND).SetCurSel(std::max(ItemOfData(Combo(IDC_HW_BAND), s.band), 0));
  Combo(IDC_HW_PRODUCT_TYPE).SetCurSel(s.productType == 2 ? 1 : s.productType == 3 ? 2 : 0);
  Combo(IDC_HW_DISPLAY_TYPE).SetCurSel(s.lcdType);
  Combo(IDC_HW_LOCAL_OFFSET).SetCurSel(s.localOffsetSide);
  Combo(IDC_HW_SUB_LOCAL_OFFSET).SetCurSel(s.subLocalOffsetSide);
  Combo(IDC_HW_CHAN_STEP).SetCurSel(s.spacing);
  Combo(IDC_HW_SQ_DELAY).SetCurSel(s.squelchDelay - 5);
  Combo(IDC_HW_NOISE_ATTACK).SetCurSel(s.noiseAttack);
  Combo(IDC_HW_NOISE_HYSTERESIS).SetCurSel(s.noiseHysteresis);
  Combo(IDC_HW_DCS_RX).SetCurSel((s.dcsPolarity >> 4) & 0x0F);
  Combo(IDC_HW_DCS_TX).SetCurSel(s.dcsPolarity & 0x0F);
  Combo(IDC_HW_SUB_DCS_RX).SetCurSel(s.subDcsRxPolarity);
  ShowEntries();
}

std::string CCmHardware::FormatText(int id) const {
  const RadioSetup& s = *TheRadioSetup;
  const HardwareLimits& l = hardwareLimits;
  switch (id) {
    case IDC_HW_REF_XTAL:
      return Printf("%5.2f MHz", s.masterOscMHz);
    case IDC_HW_FIRST_IF:
      return Printf("%5.2f MHz", s.firstIfMHz);
    case IDC_HW_SQ_RELEASE:
      return Printf("%-3d msecs", s.squelchRelease * 5 + 5);
    case IDC_HW_SCAN_PLL_B:
      return Printf("%-3d", s.scanPllB);
    case IDC_HW_BAND_FROM:
      return Printf("%-8.5f MHz", l.bandLow / kUnitsPerMHz);
    case IDC_HW_BAND_TO:
      return Printf("%-8.5f MHz", l.bandHigh / kUnitsPerMHz);
    case IDC_HW_SUB_BAND_FROM:
      return Printf("%-8.5f MHz", l.subBandLow / kUnitsPerMHz);
    case IDC_HW_SUB_BAND_TO:
      return Printf("%-8.5f MHz", l.subBandHigh / kUnitsPerMHz);
    case IDC_HW_SUB_SQL_OFFSET:
      return Printf("%-3d", s.subSqlOffset);
    case IDC_HW_SUB_SQL_DELAY:
      return Printf("%-3d msec", s.subSqlDelay);
    default:
      return {};
  }
}

void CCmHardware::OnRefused(int) { MessageBeep(0); }

bool CCmHardware::ApplyText(int id, const std::string& raw) {
  std::string text;
  if (!NumberText(raw, text)) return false;
  RadioSetup& s = *TheRadioSetup;
  HardwareLimits& l = hardwareLimits;
  const int range = std::min(FreqTextToUnits(text), kMaxRangeUnits);
  switch (id) {
    case IDC_HW_REF_XTAL:
    case IDC_HW_FIRST_IF: {
      const double mhz = std::min(FreqTextToUnits(text), kMaxOscUnits) / kUnitsPerMHz;
      (id == IDC_HW_REF_XTAL ? s.masterOscMHz : s.firstIfMHz) = mhz;
      HeaderChanged = 1;
      return true;
    }
    case IDC_HW_SQ_RELEASE:
      s.squelchRelease = static_cast<std::uint8_t>(ParseClamped(text, 5, 320) / 5 - 1);
      return true;
    case IDC_HW_SCAN_PLL_B:
      s.scanPllB = static_cast<std::uint8_t>(ParseClamped(text, 0, 255));
      return true;
    case IDC_HW_SUB_SQL_OFFSET:
      s.subSqlOffset = static_cast<std::uint8_t>(ParseClamped(text, 0, 255));
      return true;
    case IDC_HW_SUB_SQL_DELAY:
      s.subSqlDelay = static_cast<std::uint8_t>(ParseClamped(text, 0, 255));
      return true;
    // A range whose ends would cross is refused.
    case IDC_HW_BAND_FROM:
      if (range > l.bandHigh) return false;
      l.bandLow = range;
      return true;
    case IDC_HW_BAND_TO:
      if (range < l.bandLow) return false;
      l.bandHigh = range;
      return true;
    case IDC_HW_SUB_BAND_FROM:
      if (range > l.subBandHigh) return false;
      l.subBandLow = range;
      return true;
    case IDC_HW_SUB_BAND_TO:
      if (range < l.subBandLow) return false;
      l.subBandHigh = range;
      return true;
    default:
      return false;
  }
}

void CCmHardware::OnSelChange(int id) {
  RadioSetup& s = *TheRadioSetup;
  const auto sel = static_cast<std::uint8_t>(std::max(Combo(id).GetCurSel(), 0));
  switch (id) {
    case IDC_HW_BAND:
      OnBandSelected();
      return;
    case IDC_HW_PRODUCT_TYPE:
      OnProductTypeSelected();
      return;
    case IDC_HW_TX_POWER:
      s.txPowerMid = sel;
      break;
    case IDC_HW_DISPLAY_TYPE:
      if (sel != s.lcdType) NewModelNeeded = 1;
      s.lcdType = sel;
      break;
    case IDC_HW_LOCAL_OFFSET:
      s.localOffsetSide = sel;
      HeaderChanged = 1;
      break;
    case IDC_HW_SUB_LOCAL_OFFSET:
      s.subLocalOffsetSide = sel;
      HeaderChanged = 1;
      break;
    case IDC_HW_CHAN_STEP:
      s.spacing = sel;
      HeaderChanged = 1;
      break;
    case IDC_HW_SQ_DELAY:
      s.squelchDelay = static_cast<std::uint8_t>(sel + 5);
      break;
    case IDC_HW_NOISE_ATTACK:
      s.noiseAttack = sel;
      break;
    case IDC_HW_NOISE_HYSTERESIS:
      s.noiseHysteresis = sel;
      break;
    case IDC_HW_DCS_RX:
      s.dcsPolarity = static_cast<std::uint8_t>((s.dcsPolarity & 0x0F) | (sel ? 0x10 : 0));
      break;
    case IDC_HW_DCS_TX:
      s.dcsPolarity = static_cast<std::uint8_t>((s.dcsPolarity & 0xF0) | (sel ? 1 : 0));
      break;
    case IDC_HW_SUB_DCS_RX:
      s.subDcsRxPolarity = sel;
      break;
    default:
      return;
  }
  DataModified = 1;
}

void CCmHardware::OnBandSelected() {
  const int item = Combo(IDC_HW_BAND).GetCurSel();
  if (MessageById(IDS_CHANGE_BAND, MB_YESNO, MB_ICONEXCLAMATION) != IDYES || item < 0) {
    UpdateControls();
    return;
  }
  NewModelNeeded = 1;
  BandChanged = 1;
  RadioSetup& s = *TheRadioSetup;
  s.band = static_cast<std::uint8_t>(Combo(IDC_HW_BAND).GetItemData(item));
  HardwareLimits& l = hardwareLimits;
  s.SetupBand(s.band, l.autoTxOffset, l.bandLow, l.bandHigh, l.subBandLow, l.subBandHigh);
  Refill();
}

void CCmHardware::OnProductTypeSelected() {
  const int item = Combo(IDC_HW_PRODUCT_TYPE).GetCurSel();
  if (MessageById(IDS_CHANGE_PRODUCT_TYPE, MB_YESNO, MB_ICONEXCLAMATION) != IDYES || item < 0) {
    UpdateControls();
    return;
  }
  RadioSetup& s = *TheRadioSetup;
  const int type = static_cast<int>(Combo(IDC_HW_PRODUCT_TYPE).GetItemData(item));
  ProductTypeChanged = type != s.productType ? 1 : 0;
  if (ProductTypeChanged) {
    NewModelNeeded = 1;
    s.productType = static_cast<std::uint8_t>(type);
    s.lcdType = type == 0 ? s.mobileLcdType : s.handheldLcdType;
  }
  Refill();
}

void CCmHardware::StoreModels() {
  hardwareLimits.ToGlobals();
  toneDecodes_->format(RadioImage);
  emergency_->StoreToImage(RadioImage);
  StoreModelToImage();
  if (NewModelNeeded && document_) {
    // The document replaces RadioImage and TheRadioSetup: read them first.
    const RadioSetup& s = *TheRadioSetup;
    document_->CreateDefaultModel(s.band, s.productType, s.lcdType);
    LoadModelFromImage();
  }
}

void CCmHardware::OnCancel() {
  LoadModelFromImage();
  BandChanged = ProductTypeChanged = HeaderChanged = 0;
  EndDialog(IDCANCEL);
}

void CCmHardware::OnDestroy() {
  toneDecodes_.reset();
  emergency_.reset();
  CCmScreen::OnDestroy();
}
