/*
 * Moves twenty one-bit switches between the image and an int array by way of FieldCodec. The
 * constructor turns each place into a descriptor and sets the defaults, all 1; load and store then
 * build a short-lived codec over the same descriptors, so the two cannot disagree about a
 * position.
 */
#include "model/FieldProgramItems.h"

#include "model/FieldCodec.h"
#include "model/RadioImage.h"

namespace {
struct ItemPlace {
  int byte;  // mobile offset in the settings area
  int bit;
};
// In the order of the screen's check boxes.
constexpr ItemPlace kPlaces[FieldProgramItems::kItems] = {
    {758, 0}, {758, 1}, {759, 2}, {758, 2}, {758, 3}, {758, 6}, {758, 7},
    {758, 4}, {758, 5}, {759, 0}, {759, 1}, {760, 0}, {760, 1}, {760, 2},
    {760, 3}, {760, 4}, {760, 5}, {760, 6}, {761, 7}, {759, 3},
};
}  // namespace

FieldProgramItems::FieldProgramItems() {
  for (int i = 0; i < kItems; ++i) {
    FieldDescriptor& d = descriptors[i];
    d.kind = 0;
    // Fixed here, so the object fits only images of this layout.
    d.byteOffset = FieldOffset(Area::Settings, kPlaces[i].byte);
    d.bitOffset = kPlaces[i].bit;
    d.width = 1;
    d.defaultValue = 1;
    d.byteOrder = 1;
  }
  SetDefaults();
}

void FieldProgramItems::SetDefaults() {
  for (int i = 0; i < kItems; ++i) values[i] = descriptors[i].defaultValue;
}

void FieldProgramItems::LoadFromImage(const std::uint8_t* img) {
  // The codec only reads through the pointer here.
  FieldCodec codec(descriptors, kItems, const_cast<std::uint8_t*>(img));
  for (int i = 0; i < kItems; ++i) values[i] = codec.GetValue(i);
}

void FieldProgramItems::StoreToImage(std::uint8_t* img) const {
  FieldCodec codec(descriptors, kItems, img);
  // Only the lowest bit of a value is written, so 2 would be stored as 0; neighbouring bits stay.
  for (int i = 0; i < kItems; ++i) codec.SetValue(i, values[i]);
}
