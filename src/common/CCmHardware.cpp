/*
 * Edits the shared radio set-up directly: an accepted entry in a table row changes TheRadioSetup
 * at once, so OnCancel has to rebuild it from the image. The range ends are the exception and wait
 * in hardwareLimits until StoreModels passes them to the globals. Band and product type bypass the
 * table and ask for confirmation first. On OK the models go into the image, and if NewModelNeeded
 * is set the document then builds a default data set that takes the place of what was just stored.
 */
#include "common/CCmHardware.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "Inc/ComboLists.h"
#include "Inc/ModelDocument.h"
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
constexpr long kMaxRangeUnits = kMaxLimitUnits;
constexpr double kUnitsPerMHz = 100000.0;

// The two overloads pair a double with %f formats and a long with %ld ones; a mismatch is
// undefined behaviour in snprintf. Text beyond 47 characters is cut.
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
  // The digit test takes unsigned char because isdigit is undefined for most negative values.
  // "12,8" passes, becomes 12.8 and yields 1280000 units; "MHz" alone is refused.
  if (std::none_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
    return std::nullopt;
  std::replace(text.begin(), text.end(), ',', '.');
  return FreqTextToUnits(text);
}
std::function<std::string(long)> ShownAs(const char* format) {
  return [format](long v) { return Printf(format, v); };
}
std::function<std::string(long)> ShownAsMHz(const char* format) {
  return [format](long units) { return Printf(format, static_cast<double>(units) / kUnitsPerMHz); };
}

// A field in MHz seen by the table in 10 Hz units.
Ref<long> InUnits(double S::*mhz, std::function<void()> changed) {
  return {[mhz](const S& s) { return static_cast<long>(FreqToUnits(s.*mhz)); },
          [mhz, changed](S& s, long units) {
            s.*mhz = static_cast<double>(units) / kUnitsPerMHz;
            changed();
          }};
}
}  // namespace

// TheRadioSetup must exist before the screen is created, since it is dereferenced here. A null
// document is allowed: StoreModels then skips the default data set.
CCmHardware::CCmHardware(Window* parent, ModelDocument* document)
    : CCmScreen(kTemplateId, parent), document_(document), fields_{*TheRadioSetup, Rows()} {}

// Defined here because the header just forward-declares ToneDecodes and EmergencyData, and
// unique_ptr needs the full types to delete them.
CCmHardware::~CCmHardware() = default;

std::vector<FieldBinding<RadioSetup>> CCmHardware::Rows() {
  auto header = [this](std::uint8_t S::*field) {
    return Ref<std::uint8_t>{[field](const S& s) { return s.*field; },
                             [this, field](S& s, std::uint8_t v) {
                               s.*field = v;
                               HeaderChanged = 1;
                             }};
  };
  const auto headerChanged = [this] { HeaderChanged = 1; };
  // Outside developer mode only the display type (and the band and product
  // type, which are not rows) can be changed.
  const auto developer = [](const S&) { return DeveloperMode != 0; };
  const auto subSquelch = [](const S& s) { return DeveloperMode != 0 && s.productType != 3; };
  // A frequency in MHz, capped at max; a text without a digit is refused.
  auto mhzUpTo = [](long max) {
    // A value above max is lowered, not refused: 120 typed for IDC_HW_REF_XTAL is 12000000 units
    // and becomes 9999000, or 99.99 MHz.
    return [max](const std::string& text) -> std::optional<long> {
      const std::optional<long> v = ParseMHz(text);
      if (!v) return std::nullopt;
      return std::min(*v, max);
    };
  };
  // A range end is refused when the range would hold no band (its ends meet
  // or cross, or it lies below 1 MHz): Open would mend it.
  auto rangeEnd = [this, developer, mhzUpTo](int id, int HardwareLimits::*end,
                                             int HardwareLimits::*other, bool low) {
    // The setter stays empty because these ends live in hardwareLimits, not in RadioSetup; the
    // parse function below stores the value itself.
    FieldBinding<S> row =
        bind::Value(id, Ref<long>{[this, end](const S&) { return long{hardwareLimits.*end}; }, {}},
                    0, kMaxRangeUnits, mhzUpTo(kMaxRangeUnits), ShownAsMHz("%-8.5f MHz"))
            .CharClass(CharClass::Decimal)
            .MaxLength(9)
            .Beeps()
            .EnabledWhen(developer);
    row.parse = [this, end, other, low, parse = mhzUpTo(kMaxRangeUnits)](S&,
                                                                         const std::string& text) {
      const std::optional<long> v = parse(text);
      if (!v) return ParseResult::Refused;
      const int units = static_cast<int>(*v);
      const int otherEnd = hardwareLimits.*other;
      // The flag low puts the typed end in its place in the pair. With an upper end of 430 MHz, a
      // typed lower end of 440 MHz gives a crossed pair and is refused, leaving the old limit.
      if (!LimitsHoldBand(low ? units : otherEnd, low ? otherEnd : units))
        return ParseResult::Refused;
      hardwareLimits.*end = units;
      return ParseResult::Accepted;
    };
    return row;
  };
  auto combo = [developer](FieldBinding<S> row) { return std::move(row).EnabledWhen(developer); };
  using L = HardwareLimits;
  return {
      combo(bind::Choice(IDC_HW_TX_POWER, &S::txPowerMid, VocabItems(VocabTxPowerClasses))),
      bind::Choice(IDC_HW_DISPLAY_TYPE,
                   Ref<std::uint8_t>{[](const S& s) { return s.lcdType; },
                                     [this](S& s, std::uint8_t v) {
                                       // Compared before the assignment, so picking the type
                                       // already set asks for no new data set. The row does not
                                       // reset the flag: going to another type and back still
                                       // leaves it set.
                                       if (v != s.lcdType) NewModelNeeded = 1;
                                       s.lcdType = v;
                                     }},
                   VocabItems(VocabDisplayTypes)),
      combo(bind::Choice(IDC_HW_LOCAL_OFFSET, header(&S::localOffsetSide),
                         VocabItems(VocabLocalOffsetSides))),
      combo(bind::Choice(IDC_HW_SUB_LOCAL_OFFSET, header(&S::subLocalOffsetSide),
                         VocabItems(VocabLocalOffsetSides))),
      // The UHF bands know only the first channel-spacing family.
      combo(bind::List(IDC_HW_CHAN_STEP, header(&S::spacing),
                       [] {
                         // Read when the list is built, not when the rows are made, because
                         // OnBandSelected can change the band while the screen is open.
                         const int band = TheRadioSetup->band;
                         return VocabList(VocabChannelStepFamilies,
                                          band >= 1 && band <= 3 ? 1 : -1)();
                       })),
      combo(bind::List(IDC_HW_SQ_DELAY, &S::squelchDelay, NumberList(5, 31, 1, "%-2ld msecs", 5))),
      combo(bind::List(IDC_HW_NOISE_ATTACK, &S::noiseAttack, NumberList(5, 80, 5, "%-2ld msecs"))),
      combo(
          bind::List(IDC_HW_NOISE_HYSTERESIS, &S::noiseHysteresis, NumberList(0, 15, 1, "%-2ld"))),
      // The polarity byte: receive in the high nibble, transmit in the low one.
      combo(bind::Choice(IDC_HW_DCS_RX,
                         Ref<int>{[](const S& s) { return (s.dcsPolarity >> 4) & 0x0F; },
                                  [](S& s, int v) {
                                    // Replaces the high nibble and keeps the low one: 0x01 with
                                    // receive set to 1 becomes 0x11.
                                    s.dcsPolarity =
                                        static_cast<std::uint8_t>((s.dcsPolarity & 0x0F) | v << 4);
                                  }},
                         VocabItems(VocabNormalInverted))),
      combo(bind::Choice(IDC_HW_DCS_TX,
                         Ref<int>{[](const S& s) { return s.dcsPolarity & 0x0F; },
                                  [](S& s, int v) {
                                    s.dcsPolarity =
                                        static_cast<std::uint8_t>((s.dcsPolarity & 0xF0) | v);
                                  }},
                         VocabItems(VocabNormalInverted))),
      combo(bind::Choice(IDC_HW_SUB_DCS_RX, &S::subDcsRxPolarity, VocabItems(VocabNormalInverted))),
      bind::Value(IDC_HW_REF_XTAL, InUnits(&S::masterOscMHz, headerChanged), 0, kMaxOscUnits,
                  mhzUpTo(kMaxOscUnits), ShownAsMHz("%5.2f MHz"), Refusal::Beep)
          .CharClass(CharClass::Decimal)
          .MaxLength(5)
          .EnabledWhen(developer),
      bind::Value(IDC_HW_FIRST_IF, InUnits(&S::firstIfMHz, headerChanged), 0, kMaxOscUnits,
                  mhzUpTo(kMaxOscUnits), ShownAsMHz("%5.2f MHz"), Refusal::Beep)
          .CharClass(CharClass::Decimal)
          .MaxLength(5)
          .EnabledWhen(developer),
      // Shown as code x 5 + 5 ms; a typed time rounds down to a multiple of 5.
      bind::Value(IDC_HW_SQ_RELEASE,
                  Ref<long>{[](const S& s) { return s.squelchRelease * 5L + 5; },
                            [](S& s, long ms) {
                              // 23 ms gives 23 / 5 - 1 = 3, shown again as 20 ms. The range 5 to
                              // 320 maps to codes 0 to 63; a time below 5 would give -1 and wrap
                              // in the byte.
                              s.squelchRelease = static_cast<std::uint8_t>(ms / 5 - 1);
                            }},
                  5, 320, bind::ParseDecimal, ShownAs("%-3ld msecs"), Refusal::Clamp)
          .CharClass(CharClass::SignedInt)
          .MaxLength(3)
          .EnabledWhen(developer),
      bind::Value(IDC_HW_SCAN_PLL_B, &S::scanPllB, 0, 255, bind::ParseDecimal, ShownAs("%-3ld"),
                  Refusal::Clamp)
          .CharClass(CharClass::SignedInt)
          .MaxLength(3)
          .EnabledWhen(developer),
      rangeEnd(IDC_HW_BAND_FROM, &L::bandLow, &L::bandHigh, true),
      rangeEnd(IDC_HW_BAND_TO, &L::bandHigh, &L::bandLow, false),
      rangeEnd(IDC_HW_SUB_BAND_FROM, &L::subBandLow, &L::subBandHigh, true),
      rangeEnd(IDC_HW_SUB_BAND_TO, &L::subBandHigh, &L::subBandLow, false),
      bind::Value(IDC_HW_SUB_SQL_OFFSET, &S::subSqlOffset, 0, 255, bind::ParseDecimal,
                  ShownAs("%-3ld"), Refusal::Clamp)
          .MaxLength(3)
          .EnabledWhen(subSquelch),
      bind::Value(IDC_HW_SUB_SQL_DELAY, &S::subSqlDelay, 0, 255, bind::ParseDecimal,
                  ShownAs("%-3ld msec"), Refusal::Clamp)
          .MaxLength(3)
          .EnabledWhen(subSquelch),
      bind::Label<S>(IDC_HW_MODEM_VERSION,
                     [](const S& s) { return s.modemVersion.empty() ? "00.00" : s.modemVersion; })
          .ShownWhen([](const S& s) { return !s.modemVersion.empty(); })
          .WithLabel(IDC_HW_MODEM_LABEL),
  };
}

void CCmHardware::LoadModels() {
  hardwareLimits = HardwareLimits::FromGlobals();
  toneDecodes_ = std::make_unique<ToneDecodes>();
  toneDecodes_->LoadFromImage(RadioImage);
  emergency_ = std::make_unique<EmergencyData>();
  emergency_->LoadFromImage(RadioImage);
}

void CCmHardware::InitControls() {
  Bind(fields_);
  band_.Subclass(*this, IDC_HW_BAND);
  productType_.Subclass(*this, IDC_HW_PRODUCT_TYPE);
  UpdateControls();
}

// Band and product type ask first, so the table does not hold them.
void CCmHardware::UpdateControls() {
  const RadioSetup& s = *TheRadioSetup;
  // Runs again after each band or product type choice, so the lists are emptied first or their
  // items would pile up.
  band_.ResetContent();
  productType_.ResetContent();
  FillOfferedBands(band_);
  FillProductTypes(productType_);
  // Bands 4 and 5 show as "VHF".
  band_.SetCurSel(std::max(ItemOfData(band_, s.band), 0));
  // A negative result, for a type with no item, selects the first item. This changes the display
  // alone; the set-up keeps its value.
  productType_.SetCurSel(std::max(ItemOfData(productType_, s.productType), 0));
  fields_.ShowAll();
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
  // The box already shows the new choice when the question comes up. On a No, or with nothing
  // selected, UpdateControls puts the stored band back and no flag is set.
  if (MessageById(IDS_CHANGE_BAND, MB_YESNO, MB_ICONEXCLAMATION) != IDYES || item < 0) {
    UpdateControls();
    return;
  }
  NewModelNeeded = 1;
  BandChanged = 1;
  RadioSetup& s = *TheRadioSetup;
  s.band = static_cast<std::uint8_t>(band_.GetItemData(item));
  HardwareLimits& l = hardwareLimits;
  // The offset and limits passed are those of the working copy, so anything SetupBand puts there
  // reaches the globals with OK.
  s.SetupBand(s.band, l.autoTxOffset, l.bandLow, l.bandHigh, l.subBandLow, l.subBandHigh);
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
  // Confirming the type already set leaves the set-up and its display type alone. For a band, the
  // same confirmation does count as a change.
  if (ProductTypeChanged) {
    NewModelNeeded = 1;
    s.productType = static_cast<std::uint8_t>(type);
    // Each kind of radio brings its own display type: type 0 the mobile one, any other type the
    // handheld one. CreateDefaultModel receives it at OK.
    s.lcdType = type == 0 ? s.mobileLcdType : s.handheldLcdType;
  }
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
    // The data set has just been replaced, so the shared model is read again from the new image; s
    // must not be used from here on.
    LoadModelFromImage();
  }
}

void CCmHardware::OnCancel() {
  // Undoes the edits the rows made in TheRadioSetup. The edited hardwareLimits can simply be
  // dropped, as StoreModels has not passed them to the globals.
  LoadModelFromImage();
  BandChanged = ProductTypeChanged = HeaderChanged = 0;
  EndDialog(IDCANCEL);
}

void CCmHardware::OnDestroy() {
  // LoadModels creates these two afresh, so they need not outlive the window.
  toneDecodes_.reset();
  emergency_.reset();
  CCmScreen::OnDestroy();
}
