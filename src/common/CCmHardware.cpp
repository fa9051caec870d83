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
  ShowItem(kModemLabel, !modem.empty());
  ShowItem(kModemVersion, !modem.empty());
  if (!modem.empty()) SetDlgItemText(kModemVersion, modem);
  Refill();
}

void CCmHardware::Refill() {
  SetEditClasses();
  FillLists();
  UpdateControls();
}

void CCmHardware::EnableControls(int developerMode) {
  for (int id = kFirstCombo; id < kFirstCombo + kComboCount; ++id)
    Combo(id).EnableWindow(developerMode != 0 || id == kDisplayType || id == kBand ||
                           id == kProductType);
  for (int id = kFirstEdit; id < kFirstEdit + kEditCount; ++id) {
    const bool subSquelch = id == kSubSqlOffset || id == kSubSqlDelay;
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
  FillVocab(Combo(kTxPower), VocabTxPowerClasses);
  FillOfferedBands(Combo(kBand));
  FillProductTypes(Combo(kProductType));
  FillVocab(Combo(kDisplayType), VocabDisplayTypes);
  FillVocab(Combo(kLocalOffset), VocabLocalOffsetSides);
  FillVocab(Combo(kSubLocalOffset), VocabLocalOffsetSides);
  // The UHF bands know only the first channel-spacing family.
  FillVocab(Combo(kChanStep), VocabChannelStepFamilies, s.band >= 1 && s.band <= 3 ? 1 : 3);
  for (int ms = 5; ms <= 31; ++ms) Combo(kSqDelay).AddString(Printf("%-2d msecs", ms));
  for (int code = 0; code < 16; ++code)
    Combo(kNoiseAttack).AddString(Printf("%-2d msecs", (code + 1) * 5));
  for (int v = 0; v < 16; ++v) Combo(kNoiseHysteresis).AddString(Printf("%-2d", v));
  for (int id : {kDcsRx, kDcsTx, kSubDcsRx}) FillVocab(Combo(id), VocabNormalInverted);
}

void CCmHardware::UpdateControls() {
  const RadioSetup& s = *TheRadioSetup;
  Combo(kTxPower).SetCurSel(s.txPowerMid);
  // Bands 4 and 5 show as "VHF".
  Combo(kBand).SetCurSel(std::max(ItemOfData(Combo(kBand), s.band), 0));
  Combo(kProductType).SetCurSel(s.productType == 2 ? 1 : s.productType == 3 ? 2 : 0);
  Combo(kDisplayType).SetCurSel(s.lcdType);
  Combo(kLocalOffset).SetCurSel(s.localOffsetSide);
  Combo(kSubLocalOffset).SetCurSel(s.subLocalOffsetSide);
  Combo(kChanStep).SetCurSel(s.spacing);
  Combo(kSqDelay).SetCurSel(s.squelchDelay - 5);
  Combo(kNoiseAttack).SetCurSel(s.noiseAttack);
  Combo(kNoiseHysteresis).SetCurSel(s.noiseHysteresis);
  Combo(kDcsRx).SetCurSel((s.dcsPolarity >> 4) & 0x0F);
  Combo(kDcsTx).SetCurSel(s.dcsPolarity & 0x0F);
  Combo(kSubDcsRx).SetCurSel(s.subDcsRxPolarity);
  ShowEntries();
}

std::string CCmHardware::FormatText(int id) const {
  const RadioSetup& s = *TheRadioSetup;
  const HardwareLimits& l = hardwareLimits;
  switch (id) {
    case kRefXtal:
      return Printf("%5.2f MHz", s.masterOscMHz);
    case kFirstIf:
      return Printf("%5.2f MHz", s.firstIfMHz);
    case kSqRelease:
      return Printf("%-3d msecs", s.squelchRelease * 5 + 5);
    case kScanPllB:
      return Printf("%-3d", s.scanPllB);
    case kBandFrom:
      return Printf("%-8.5f MHz", l.bandLow / kUnitsPerMHz);
    case kBandTo:
      return Printf("%-8.5f MHz", l.bandHigh / kUnitsPerMHz);
    case kSubBandFrom:
      return Printf("%-8.5f MHz", l.subBandLow / kUnitsPerMHz);
    case kSubBandTo:
      return Printf("%-8.5f MHz", l.subBandHigh / kUnitsPerMHz);
    case kSubSqlOffset:
      return Printf("%-3d", s.subSqlOffset);
    case kSubSqlDelay:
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
    case kRefXtal:
    case kFirstIf: {
      const double mhz = std::min(FreqTextToUnits(text), kMaxOscUnits) / kUnitsPerMHz;
      (id == kRefXtal ? s.masterOscMHz : s.firstIfMHz) = mhz;
      HeaderChanged = 1;
      return true;
    }
    case kSqRelease:
      s.squelchRelease = static_cast<std::uint8_t>(ParseClamped(text, 5, 320) / 5 - 1);
      return true;
    case kScanPllB:
      s.scanPllB = static_cast<std::uint8_t>(ParseClamped(text, 0, 255));
      return true;
    case kSubSqlOffset:
      s.subSqlOffset = static_cast<std::uint8_t>(ParseClamped(text, 0, 255));
      return true;
    case kSubSqlDelay:
      s.subSqlDelay = static_cast<std::uint8_t>(ParseClamped(text, 0, 255));
      return true;
    // A range whose ends would cross is refused.
    case kBandFrom:
      if (range > l.bandHigh) return false;
      l.bandLow = range;
      return true;
    case kBandTo:
      if (range < l.bandLow) return false;
      l.bandHigh = range;
      return true;
    case kSubBandFrom:
      if (range > l.subBandHigh) return false;
      l.subBandLow = range;
      return true;
    case kSubBandTo:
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
    case kBand:
      OnBandSelected();
      return;
    case kProductType:
      OnProductTypeSelected();
      return;
    case kTxPower:
      s.txPowerMid = sel;
      break;
    case kDisplayType:
      if (sel != s.lcdType) NewModelNeeded = 1;
      s.lcdType = sel;
      break;
    case kLocalOffset:
      s.localOffsetSide = sel;
      HeaderChanged = 1;
      break;
    case kSubLocalOffset:
      s.subLocalOffsetSide = sel;
      HeaderChanged = 1;
      break;
    case kChanStep:
      s.spacing = sel;
      HeaderChanged = 1;
      break;
    case kSqDelay:
      s.squelchDelay = static_cast<std::uint8_t>(sel + 5);
      break;
    case kNoiseAttack:
      s.noiseAttack = sel;
      break;
    case kNoiseHysteresis:
      s.noiseHysteresis = sel;
      break;
    case kDcsRx:
      s.dcsPolarity = static_cast<std::uint8_t>((s.dcsPolarity & 0x0F) | (sel ? 0x10 : 0));
      break;
    case kDcsTx:
      s.dcsPolarity = static_cast<std::uint8_t>((s.dcsPolarity & 0xF0) | (sel ? 1 : 0));
      break;
    case kSubDcsRx:
      s.subDcsRxPolarity = sel;
      break;
    default:
      return;
  }
  DataModified = 1;
}

void CCmHardware::OnBandSelected() {
  const int item = Combo(kBand).GetCurSel();
  if (MessageById(52, MB_YESNO, MB_ICONEXCLAMATION) != IDYES || item < 0) {
    UpdateControls();
    return;
  }
  NewModelNeeded = 1;
  BandChanged = 1;
  RadioSetup& s = *TheRadioSetup;
  s.band = static_cast<std::uint8_t>(Combo(kBand).GetItemData(item));
  HardwareLimits& l = hardwareLimits;
  s.SetupBand(s.band, l.autoTxOffset, l.bandLow, l.bandHigh, l.subBandLow, l.subBandHigh);
  Refill();
}

void CCmHardware::OnProductTypeSelected() {
  const int item = Combo(kProductType).GetCurSel();
  if (MessageById(53, MB_YESNO, MB_ICONEXCLAMATION) != IDYES || item < 0) {
    UpdateControls();
    return;
  }
  RadioSetup& s = *TheRadioSetup;
  const int type = static_cast<int>(Combo(kProductType).GetItemData(item));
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
