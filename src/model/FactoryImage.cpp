#include "model/FactoryImage.h"

#include <array>
#include <cstring>
#include <mutex>
#include <vector>

#include "model/ChannelSwitchTable.h"
#include "model/ChannelTable.h"
#include "model/DefaultImage.h"
#include "model/DirectChData.h"
#include "model/DsubPorts.h"
#include "model/EmergencyData.h"
#include "model/FieldProgramItems.h"
#include "model/KeyFunctions.h"
#include "model/ModelGlobals.h"
#include "model/ModelPasses.h"
#include "model/ModemData.h"
#include "model/NonStdCtcss.h"
#include "model/NonStdDcs.h"
#include "model/OptionData.h"
#include "model/OptionState.h"
#include "model/OptionUnitData.h"
#include "model/OtarData.h"
#include "model/P25SystemRecord.h"
#include "model/PowerOnPassword.h"
#include "model/ProgPassword.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "model/RadioTypeCode.h"
#include "model/SqcData.h"
#include "model/ToneDecodes.h"
#include "model/ToneEncodes.h"
#include "model/ToneFreqTables.h"
#include "model/ToneSystems.h"

namespace {
// The decode table stores through its format operation.
template <class T>
void Store(T& model, std::uint8_t* image) {
  if constexpr (requires { model.format(image); })
    model.format(image);
  else
    model.StoreToImage(image);
}

// Models whose constructor leaves the defaults to SetDefaults get them too.
template <class T>
void StoreDefaults(std::uint8_t* image) {
  T model;
  if constexpr (requires { model.SetDefaults(); }) model.SetDefaults();
  Store(model, image);
}

template <class T>
void Redecode(std::uint8_t* image) {
  T model;
  model.LoadFromImage(image);
  Store(model, image);
}

template <class T>
bool DecodesUnchanged(const std::uint8_t* image) {
  T model;
  model.LoadFromImage(image);
  ImageBytes copy;
  std::memcpy(copy.data(), image, kImageSize);
  Store(model, copy.data());
  return std::memcmp(copy.data(), image, kImageSize) == 0;
}

template <class T>
constexpr FactoryImage::Model M(const char* name) {
  return {name, &StoreDefaults<T>, &Redecode<T>, &DecodesUnchanged<T>};
}

// Every model class that owns image fields, in store order. The set-up
// record is stored by the builder itself, with the band's values.
const std::vector<FactoryImage::Model> kModels = {
    M<ChannelTable>("ChannelTable"),
    M<RadioTypeCode>("RadioTypeCode"),
    M<OptionState>("OptionState"),
    M<OptionData>("OptionData"),
    M<OptionUnitData>("OptionUnitData"),
    M<KeyFunctions>("KeyFunctions"),
    M<DsubPorts>("DsubPorts"),
    M<ChannelSwitchTable>("ChannelSwitchTable"),
    M<PowerOnPassword>("PowerOnPassword"),
    M<ProgPassword>("ProgPassword"),
    M<ModemData>("ModemData"),
    M<OtarData>("OtarData"),
    M<FieldProgramItems>("FieldProgramItems"),
    M<P25SystemRecord>("P25SystemRecord"),
    M<EmergencyData>("EmergencyData"),
    M<SqcData>("SqcData"),
    M<DirectChData>("DirectChData"),
    M<ToneDecodes>("ToneDecodes"),
    M<ToneEncodes>("ToneEncodes"),
    M<ToneSystems>("ToneSystems"),
    M<NonStdCtcss>("NonStdCtcss"),
    M<NonStdDcs>("NonStdDcs"),
};

// While an image is built, the accessors must see its layout and its
// groups: the set-up record, the channel table and the current image point
// at the ones being built.
class BuildScope {
 public:
  BuildScope(RadioSetup* setup, ChannelTable* channels, std::uint8_t* image)
      : savedSetup_(TheRadioSetup),
        savedChannels_(TheChannelTable),
        savedImage_(RadioImage),
        savedLimits_(DataFileTrailer::FromGlobals()) {
    TheRadioSetup = setup;
    TheChannelTable = channels;
    RadioImage = image;
  }
  ~BuildScope() {
    TheRadioSetup = savedSetup_;
    TheChannelTable = savedChannels_;
    RadioImage = savedImage_;
    savedLimits_.ToGlobals();
  }
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;

 private:
  RadioSetup* savedSetup_;
  ChannelTable* savedChannels_;
  std::uint8_t* savedImage_;
  DataFileTrailer savedLimits_;
};

struct Entry {
  ImageBytes image;
  DataFileTrailer trailer;
};

void Build(int kind, int band, Entry& e) {
  std::uint8_t* img = e.image.data();
  // An erased radio: EEPROM words 0, flash bytes 0xFF.
  std::memset(img, 0, kEepromBytes);
  std::memset(img + kEepromBytes, 0xFF, kImageSize - kEepromBytes);

  RadioSetup setup;
  setup.productType = kind == kKindHandheld ? 2 : 0;
  setup.band = static_cast<std::uint8_t>(band);
  setup.lcdType = 1;
  ChannelTable channels;
  BuildScope scope(&setup, &channels, img);
  ClearChannelAreas(img);
  DataFileTrailer& t = e.trailer;
  setup.SetupBand(band, t.autoTxOffset, t.bandLowLimit, t.bandHighLimit, t.subBandLowLimit,
                  t.subBandHighLimit);
  // Channel frequencies are coded against the band's limits.
  t.ToGlobals();
  setup.StoreToImage(img);
  for (const FactoryImage::Model& m : kModels) m.storeDefaults(img);
  // Bytes a model writes but does not read back (the PLL codes of unused
  // channels) take the form a load and store gives them, so that the image
  // is what any later save of it writes.
  Redecode<RadioSetup>(img);
  setup.LoadFromImage(img);
  for (const FactoryImage::Model& m : kModels) m.redecode(img);
  // Tone tables counted in the kind's tone generator unit.
  ToneFreqTables tones;
  tones.SetToneClock(kind == kKindHandheld);
  tones.StoreToImage(img);
  // The set-up record last, so no model's defaults override kind and band.
  setup.StoreToImage(img);
}

std::array<std::array<Entry, kBandCount>, 2>& Entries() {
  static std::array<std::array<Entry, kBandCount>, 2> entries;
  return entries;
}

// Each image is built when it is first asked for: a start needs one of the
// sixteen. Building points the model's globals at the image being built and
// puts them back; it runs on the thread that owns the model at the time.
const Entry& Get(int kind, int band) {
  static std::array<std::array<std::once_flag, kBandCount>, 2> built;
  if (kind < 0 || kind > 1) kind = 0;
  if (band < 0 || band >= kBandCount) band = 0;
  Entry& e = Entries()[kind][band];
  std::call_once(built[kind][band], [&] { Build(kind, band, e); });
  return e;
}
}  // namespace

void FactoryImage::Copy(int kind, int band, std::uint8_t* image) {
  std::memcpy(image, Get(kind, band).image.data(), kImageSize);
}

DataFileTrailer FactoryImage::Trailer(int kind, int band) { return Get(kind, band).trailer; }

void FactoryImage::Prepare() {
  for (int kind = 0; kind < 2; ++kind)
    for (int band = 0; band < kBandCount; ++band) Get(kind, band);
}

std::span<const FactoryImage::Model> FactoryImage::Models() { return kModels; }
