#include "model/FactoryImage.h"

#include <array>
#include <cstring>
#include <mutex>
#include <vector>

#include "model/ChannelSwitchTable.h"
#include "model/DefaultImage.h"
#include "model/DsubPorts.h"
#include "model/FieldProgramItems.h"
#include "model/KeyFunctions.h"
#include "model/ModemData.h"
#include "model/OptionData.h"
#include "model/OptionState.h"
#include "model/OptionUnitData.h"
#include "model/OtarData.h"
#include "model/P25SystemRecord.h"
#include "model/PowerOnPassword.h"
#include "model/ProgPassword.h"
#include "model/RadioTypeCode.h"
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"

namespace {
// Models whose constructor leaves the defaults to SetDefaults get them too.
template <class T>
void StoreDefaults(std::uint8_t* image) {
  T model;
  if constexpr (requires { model.SetDefaults(); }) model.SetDefaults();
  model.StoreToImage(image);
}

template <class T>
bool DecodesUnchanged(const std::uint8_t* image) {
  T model;
  model.LoadFromImage(image);
  ImageBytes copy;
  std::memcpy(copy.data(), image, kImageSize);
  model.StoreToImage(copy.data());
  return std::memcmp(copy.data(), image, kImageSize) == 0;
}

template <class T>
constexpr FactoryImage::Model M(const char* name) {
  return {name, &StoreDefaults<T>, &DecodesUnchanged<T>};
}

// Every model class that owns image fields, in store order. The set-up
// record is stored by the builder itself, with the band's values.
const std::vector<FactoryImage::Model> kModels = {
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
};

// While an image is built, the accessors must see its layout: the set-up
// record and the current image point at the one being built.
class BuildScope {
 public:
  BuildScope(RadioSetup* setup, std::uint8_t* image)
      : savedSetup_(TheRadioSetup), savedImage_(RadioImage) {
    TheRadioSetup = setup;
    RadioImage = image;
  }
  ~BuildScope() {
    TheRadioSetup = savedSetup_;
    RadioImage = savedImage_;
  }
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;

 private:
  RadioSetup* savedSetup_;
  std::uint8_t* savedImage_;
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
  BuildScope scope(&setup, img);
  DataFileTrailer& t = e.trailer;
  setup.SetupBand(band, t.autoTxOffset, t.bandLowLimit, t.bandHighLimit, t.subBandLowLimit,
                  t.subBandHighLimit);
  setup.StoreToImage(img);
  for (const FactoryImage::Model& m : kModels) m.storeDefaults(img);
  // The set-up record last, so no model's defaults override kind and band.
  setup.StoreToImage(img);
}

std::array<std::array<Entry, kBandCount>, 2>& Entries() {
  static std::array<std::array<Entry, kBandCount>, 2> entries;
  return entries;
}

void BuildAll() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (int kind = 0; kind < 2; ++kind)
      for (int band = 0; band < kBandCount; ++band) Build(kind, band, Entries()[kind][band]);
  });
}

const Entry& Get(int kind, int band) {
  BuildAll();
  if (kind < 0 || kind > 1) kind = 0;
  if (band < 0 || band >= kBandCount) band = 0;
  return Entries()[kind][band];
}
}  // namespace

void FactoryImage::Copy(int kind, int band, std::uint8_t* image) {
  std::memcpy(image, Get(kind, band).image.data(), kImageSize);
}

DataFileTrailer FactoryImage::Trailer(int kind, int band) { return Get(kind, band).trailer; }

void FactoryImage::Prepare() { BuildAll(); }

std::span<const FactoryImage::Model> FactoryImage::Models() { return kModels; }
