#include "common/CCmHardware.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "common/ComboLists.h"
#include "common/ModelDocument.h"
#include "model/Codecs.h"
#include "model/EmergencyData.h"
#include "model/ModelGlobals.h"
#include "model/ModelPasses.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "model/ToneDecodes.h"
#include "platform/Host.h"

namespace {
using S = RadioSetup;
template <class T>
using Ref = FieldRef<S, T>;

constexpr long kMaxOscUnits = 9999000;  // 99.99 MHz in 10 Hz units
constexpr long kMaxRangeUnits = 99999999;
constexpr double kUnitsPerMHz = 100000.0;

std::string Printf(const char* format, double v) {
  char buf[48];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}
std::string Printf(const char* format, long v) {
  char buf[48];
  std::snprintf(buf, sizeof buf, format, v);
  return buf;
}

// MHz text ("," read as ".") in 10 Hz units; a text without a digit is refused.
std::optional<long> ParseMHz(std::string text) {
  if (std::none_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
    return std::nullopt;
  std::replace(text.begin(), text.end(), ',', '.');
  return FreqTextToUnits(text);
}
std::function<std::string(long)> ShownAs(const char* format) {
  return [format](long v) { return Printf(format, v); };
}
std::function<std::string(long)> ShownAsMHz(const char* format) {
  return [format](long units) { return Printf(format, units / kUnitsPerMHz); };
}

// A field in MHz seen by the table in 10 Hz units.
Ref<long> InUnits(double S::*mhz, std::function<void()> changed) {
  return {[mhz](const S& s) { return static_cast<long>(FreqToUnits(s.*mhz)); },
          [mhz, changed](S& s, long units) {
            s.*mhz = units / kUnitsPerMHz;
            changed();
          }};
}
}  // namespace

CCmHardware::CCmHardware(Window* parent, ModelDocument* document)
    : CCmScreen(kTemplateId, parent), document_(document) {}

CCmHardware::~CCmHardware() = default;

std::unique_ptr<BindingTable<RadioSetup>> CCmHardware::MakeFields() {
  auto header = [this](std::uint8_t S::*field) {
    return Ref<std::uint8_t>{[field](const S& s) { return s.*field; },
                             [this, field](S& s, std::uint8_t v) {
                               s.*field = v;
                               HeaderChanged = 1;
                             }};
  };
  const auto headerChanged = [this] { HeaderChanged = 1; };
  // A range end is refused when it would cross the other end.
  auto rangeEnd = [this](int id, int HardwareLimits::*end, int HardwareLimits::*other, bool low) {
    FieldBinding<S> row =
        bind::Value(id, Ref<long>{[this, end](const S&) { return long{hardwareLimits.*end}; }, {}},
                    0, kMaxRangeUnits, ParseMHz, ShownAsMHz("%-8.5f MHz"))
            .CharClass(1)
            .MaxLength(9);
    row.parse = [this, end, other, low](S&, const std::string& text) {
      const std::optional<long> v = ParseMHz(text);
      if (!v) return ParseResult::Refused;
      const int units = static_cast<int>(std::min(*v, kMaxRangeUnits));
      if (low ? units > hardwareLimits.*other : units < hardwareLimits.*other)
        return ParseResult::Refused;
      hardwareLimits.*end = units;
      return ParseResult::Accepted;
    };
    return row;
  };
  using L = HardwareLimits;
  return std::make_unique<BindingTable<S>>(
      *TheRadioSetup,
      std::vector<FieldBinding<S>>{
          bind::Choice(IDC_HW_TX_POWER, &S::txPowerMid, VocabItems(VocabTxPowerClasses)),
          bind::Choice(IDC_HW_DISPLAY_TYPE,
                       Ref<std::uint8_t>{[](const S& s) { return s.lcdType; },
                                         [this](S& s, std::uint8_t v) {
                                           if (v != s.lcdType) NewModelNeeded = 1;
                                           s.lcdType = v;
                                         }},
                       VocabItems(VocabDisplayTypes)),
          bind::Choice(IDC_HW_LOCAL_OFFSET, header(&S::localOffsetSide),
                       VocabItems(VocabLocalOffsetSides)),
          bind::Choice(IDC_HW_SUB_LOCAL_OFFSET, header(&S::subLocalOffsetSide),
                       VocabItems(VocabLocalOffsetSides)),
          bind::Choice(IDC_HW_CHAN_STEP, header(&S::spacing)),  // the list follows the band
          bind::Choice(IDC_HW_SQ_DELAY, &S::squelchDelay, nullptr, 5),
          bind::Choice(IDC_HW_NOISE_ATTACK, &S::noiseAttack),
          bind::Choice(IDC_HW_NOISE_HYSTERESIS, &S::noiseHysteresis),
          // The polarity byte: receive in the high nibble, transmit in the low one.
          bind::Choice(IDC_HW_DCS_RX,
                       Ref<int>{[](const S& s) { return (s.dcsPolarity >> 4) & 0x0F; },
                                [](S& s, int v) {
                                  s.dcsPolarity =
                                      static_cast<std::uint8_t>((s.dcsPolarity & 0x0F) | v << 4);
                                }},
                       VocabItems(VocabNormalInverted)),
          bind::Choice(IDC_HW_DCS_TX,
                       Ref<int>{[](const S& s) { return s.dcsPolarity & 0x0F; },
                                [](S& s, int v) {
                                  s.dcsPolarity =
                                      static_cast<std::uint8_t>((s.dcsPolarity & 0xF0) | v);
                                }},
                       VocabItems(VocabNormalInverted)),
          bind::Choice(IDC_HW_SUB_DCS_RX, &S::subDcsRxPolarity, VocabItems(VocabNormalInverted)),
          bind::Value(IDC_HW_REF_XTAL, InUnits(&S::masterOscMHz, headerChanged), 0, kMaxOscUnits,
                      ParseMHz, ShownAsMHz("%5.2f MHz"), Refusal::Clamp)
              .CharClass(1)
              .MaxLength(5),
          bind::Value(IDC_HW_FIRST_IF, InUnits(&S::firstIfMHz, headerChanged), 0, kMaxOscUnits,
                      ParseMHz, ShownAsMHz("%5.2f MHz"), Refusal::Clamp)
              .CharClass(1)
              .MaxLength(5),
          // Shown as code x 5 + 5 ms; a typed time rounds down to a multiple of 5.
          bind::Value(IDC_HW_SQ_RELEASE,
                      Ref<long>{[](const S& s) { return s.squelchRelease * 5L + 5; },
                                [](S& s, long ms) {
                                  s.squelchRelease = static_cast<std::uint8_t>(ms / 5 - 1);
                                }},
                      5, 320, bind::ParseDecimal, ShownAs("%-3ld msecs"), Refusal::Clamp)
              .CharClass(2)
              .MaxLength(3),
          bind::Value(IDC_HW_SCAN_PLL_B, &S::scanPllB, 0, 255, bind::ParseDecimal, ShownAs("%-3ld"),
                      Refusal::Clamp)
              .CharClass(2)
              .MaxLength(3),
          rangeEnd(IDC_HW_BAND_FROM, &L::bandLow, &L::bandHigh, true),
          rangeEnd(IDC_HW_BAND_TO, &L::bandHigh, &L::bandLow, false),
          rangeEnd(IDC_HW_SUB_BAND_FROM, &L::subBandLow, &L::subBandHigh, true),
          rangeEnd(IDC_HW_SUB_BAND_TO, &L::subBandHigh, &L::subBandLow, false),
          bind::Value(IDC_HW_SUB_SQL_OFFSET, &S::subSqlOffset, 0, 255, bind::ParseDecimal,
                      ShownAs("%-3ld"), Refusal::Clamp)
              .MaxLength(3),
          bind::Value(IDC_HW_SUB_SQL_DELAY, &S::subSqlDelay, 0, 255, bind::ParseDecimal,
                      ShownAs("%-3ld msec"), Refusal::Clamp)
              .MaxLength(3),
      });
}

void CCmHardware::LoadModels() {
  hardwareLimits = HardwareLimits::FromGlobals();
  toneDecodes_ = std::make_unique<ToneDecodes>();
  toneDecodes_->LoadFromImage(RadioImage);
  emergency_ = std::make_unique<EmergencyData>();
  emergency_->LoadFromImage(RadioImage);
}

void CCmHardware::InitControls() {
  fields_ = MakeFields();
  Bind(*fields_);
  band_.Subclass(*this, IDC_HW_BAND);
  productType_.Subclass(*this, IDC_HW_PRODUCT_TYPE);
  EnableControls(DeveloperMode);
  const std::string& modem = TheRadioSetup->modemVersion;
  ShowItem(IDC_HW_MODEM_LABEL, !modem.empty());
  ShowItem(IDC_HW_MODEM_VERSION, !modem.empty());
  if (!modem.empty()) SetDlgItemText(IDC_HW_MODEM_VERSION, modem);
  FillLists();
  UpdateControls();
}

void CCmHardware::EnableControls(int developerMode) {
  for (int id = kFirstCombo; id < kFirstCombo + kComboCount; ++id)
    Item(id).EnableWindow(developerMode != 0 || id == IDC_HW_DISPLAY_TYPE || id == IDC_HW_BAND ||
                          id == IDC_HW_PRODUCT_TYPE);
  for (int id = kFirstEdit; id < kFirstEdit + kEditCount; ++id) {
    const bool subSquelch = id == IDC_HW_SUB_SQL_OFFSET || id == IDC_HW_SUB_SQL_DELAY;
    fields_->Entry(id)->SetEditState(developerMode != 0 &&
                                     !(subSquelch && TheRadioSetup->productType == 3));
  }
}

// The lists the table does not fill: they follow the band or are counted.
void CCmHardware::FillLists() {
  for (int id : {IDC_HW_BAND, IDC_HW_PRODUCT_TYPE, IDC_HW_CHAN_STEP, IDC_HW_SQ_DELAY,
                 IDC_HW_NOISE_ATTACK, IDC_HW_NOISE_HYSTERESIS})
    Item(id).ResetContent();
  FillOfferedBands(band_);
  FillProductTypes(productType_);
  // The UHF bands know only the first channel-spacing family.
  const int band = TheRadioSetup->band;
  FillVocab(Item(IDC_HW_CHAN_STEP), VocabChannelStepFamilies, band >= 1 && band <= 3 ? 1 : -1);
  for (long ms = 5; ms <= 31; ++ms) Item(IDC_HW_SQ_DELAY).AddString(Printf("%-2ld msecs", ms));
  for (long code = 0; code < 16; ++code)
    Item(IDC_HW_NOISE_ATTACK).AddString(Printf("%-2ld msecs", (code + 1) * 5));
  for (long v = 0; v < 16; ++v) Item(IDC_HW_NOISE_HYSTERESIS).AddString(Printf("%-2ld", v));
}

void CCmHardware::UpdateControls() {
  const RadioSetup& s = *TheRadioSetup;
  // Bands 4 and 5 show as "VHF".
  band_.SetCurSel(std::max(ItemOfData(band_, s.band), 0));
  productType_.SetCurSel(std::max(ItemOfData(productType_, s.productType), 0));
  fields_->ShowAll();
}

bool CCmHardware::OnCommand(int id, unsigned code) {
  if (code == CBN_SELCHANGE && id == IDC_HW_BAND) {
    OnBandSelected();
    return true;
  }
  if (code == CBN_SELCHANGE && id == IDC_HW_PRODUCT_TYPE) {
    OnProductTypeSelected();
    return true;
  }
  return CCmScreen::OnCommand(id, code);
}

void CCmHardware::OnBandSelected() {
  const int item = band_.GetCurSel();
  if (MessageById(IDS_CHANGE_BAND, MB_YESNO, MB_ICONEXCLAMATION) != IDYES || item < 0) {
    UpdateControls();
    return;
  }
  NewModelNeeded = 1;
  BandChanged = 1;
  RadioSetup& s = *TheRadioSetup;
  s.band = static_cast<std::uint8_t>(band_.GetItemData(item));
  HardwareLimits& l = hardwareLimits;
  s.SetupBand(s.band, l.autoTxOffset, l.bandLow, l.bandHigh, l.subBandLow, l.subBandHigh);
  FillLists();
  UpdateControls();
}

void CCmHardware::OnProductTypeSelected() {
  const int item = productType_.GetCurSel();
  if (MessageById(IDS_CHANGE_PRODUCT_TYPE, MB_YESNO, MB_ICONEXCLAMATION) != IDYES || item < 0) {
    UpdateControls();
    return;
  }
  RadioSetup& s = *TheRadioSetup;
  const int type = static_cast<int>(productType_.GetItemData(item));
  ProductTypeChanged = type != s.productType ? 1 : 0;
  if (ProductTypeChanged) {
    NewModelNeeded = 1;
    s.productType = static_cast<std::uint8_t>(type);
    s.lcdType = type == 0 ? s.mobileLcdType : s.handheldLcdType;
  }
  FillLists();
  UpdateControls();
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
