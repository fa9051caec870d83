/*
 * Keeps five small settings values and moves them between memory and the radio image. One table
 * gives each item its byte, bit, width and default; the constructor turns it into descriptors that
 * loading and storing share, so both use the same places.
 */
#include "channel/CP25EmergencyItems.h"

#include "model/FieldCodec.h"
#include "model/RadioImage.h"

namespace {
struct ItemPlace {
  int byte;  // settings area, mobile offset
  int bit;
  int width;
  int defaultValue;
};
// Fields sharing a byte must not overlap: in byte 762, widths 3, 3 and 1 start at bits 4, 1 and 0.
constexpr ItemPlace kPlaces[CP25EmergencyItems::kItems] = {
    {762, 4, 3, 0}, {762, 1, 3, 0}, {762, 0, 1, 0}, {763, 3, 3, 11}, {763, 1, 2, 3}};
}  // namespace

CP25EmergencyItems::CP25EmergencyItems() {
  for (int i = 0; i < kItems; ++i) {
    FieldDescriptor& f = fields_[i];
    f.kind = 0;
    f.byteOffset = FieldOffset(Area::Settings, kPlaces[i].byte);
    f.bitOffset = kPlaces[i].bit;
    f.width = kPlaces[i].width;
    f.defaultValue = kPlaces[i].defaultValue;
    f.defaultText[0] = ' ';
    f.byteOrder = 1;
  }
  // Only defaults are read here, so no image is needed.
  FieldCodec codec(fields_, kItems, nullptr);
  for (int i = 0; i < kItems; ++i) values_[i] = codec.GetDefault(i);
}

void CP25EmergencyItems::LoadFromImage(const std::uint8_t* img) {
  // The codec only reads here.
  const FieldCodec codec(fields_, kItems, const_cast<std::uint8_t*>(img));
  for (int i = 0; i < kItems; ++i) values_[i] = codec.GetValue(i);
}

void CP25EmergencyItems::StoreToImage(std::uint8_t* img) const {
  FieldCodec codec(fields_, kItems, img);
  for (int i = 0; i < kItems; ++i) codec.SetValue(i, values_[i]);
}
