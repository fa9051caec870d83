/*
 * Checks the descriptor-driven access to bit fields, BCD numbers and texts, and the on/off items
 * built on it. A FieldCodec works directly on the caller's buffer through a table of descriptors,
 * so the tests compare the buffer after each write and read the value back. FieldProgramItems
 * chooses its descriptor offsets when constructed, which is why the layout must be selected before
 * a model is made.
 */
#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "model/FieldCodec.h"
#include "model/FieldProgramItems.h"

namespace {
FieldDescriptor Field(int kind, int byteOffset, int bitOffset, int width, int byteOrder) {
  FieldDescriptor d;
  d.kind = kind;
  d.byteOffset = byteOffset;
  d.bitOffset = bitOffset;
  d.width = width;
  d.byteOrder = byteOrder;
  return d;
}
}  // namespace

TEST(FieldCodec, ReadsAndWritesOnlyTheFieldsBits) {
  struct Case {
    const char* name;
    FieldDescriptor d;
    int value;
    std::uint8_t want[3];  // bytes 1-3 after writing value over 0xA5 0xA5 0xA5
  };
  FieldDescriptor inverted = Field(0, 1, 2, 1, 1);
  inverted.invert = 1;
  FieldDescriptor times10 = Field(0, 1, 0, 8, 1);
  times10.scaleKind = 3;
  times10.scaleAmount = 10;
  // Scale kind 2 moves the field itself: four bits at bit 0 shifted by 4 occupy the upper nibble,
  // so writing 3 gives 0x35 and the lower nibble stays 5.
  FieldDescriptor shifted = Field(0, 1, 0, 4, 1);
  shifted.scaleKind = 2;
  shifted.scaleAmount = 4;
  FieldDescriptor kept = Field(0, 1, 4, 4, 1);
  kept.keepPosition = 1;
  // The bytes are joined in the given order and bits counted from the lowest. Big-endian 0xA5A5
  // with 1 written to bits 6-8 becomes 0xA465; little-endian puts the same result down as 0x65
  // 0xA4. Scaling applies to the value seen by the caller, so 120 is stored as 12 (0x0C), while a
  // kept position means the value is passed unshifted, as 0x70 for the upper nibble.
  const Case cases[] = {
      {"3 bits at bit 6, big-endian", Field(0, 1, 6, 3, 1), 1, {0xA4, 0x65, 0xA5}},
      {"3 bits at bit 6, little-endian", Field(0, 1, 6, 3, 0), 1, {0x65, 0xA4, 0xA5}},
      {"bit offset 9 moves a byte", Field(0, 1, 9, 2, 1), 0, {0xA5, 0xA1, 0xA5}},
      {"16 bits little-endian", Field(0, 1, 0, 16, 0), 0x1234, {0x34, 0x12, 0xA5}},
      {"16 bits big-endian", Field(0, 1, 0, 16, 1), 0x1234, {0x12, 0x34, 0xA5}},
      {"inverted bit", inverted, 0, {0xA5, 0xA5, 0xA5}},
      {"scaled by 10", times10, 120, {0x0C, 0xA5, 0xA5}},
      {"field shifted up by 4", shifted, 3, {0x35, 0xA5, 0xA5}},
      {"position kept", kept, 0x70, {0x75, 0xA5, 0xA5}},
      {"BCD of width 8", Field(1, 1, 0, 8, 1), 57, {0x57, 0xA5, 0xA5}},
      {"BCD of width 12", Field(1, 1, 4, 12, 1), 321, {0x32, 0x15, 0xA5}},
  };
  for (const auto& c : cases) {
    std::uint8_t buf[5] = {0xA5, 0xA5, 0xA5, 0xA5, 0xA5};
    FieldCodec codec(&c.d, 1, buf);
    codec.SetValue(0, c.value);
    EXPECT_EQ(buf[0], 0xA5) << c.name;
    EXPECT_EQ(buf[4], 0xA5) << c.name;
    for (int k = 0; k < 3; ++k) EXPECT_EQ(buf[1 + k], c.want[k]) << c.name << " byte " << k + 1;
    EXPECT_EQ(codec.GetValue(0), c.value) << c.name;
  }
}

TEST(FieldCodec, CutsWideValuesAndRefusesBadIndexes) {
  std::uint8_t buf[4] = {0xFF, 0xFF, 0xFF, 0xFF};
  FieldDescriptor table[3] = {Field(0, 0, 0, 3, 1), Field(0, 1, 2, 3, 0), Field(2, 2, 0, 8, 1)};
  table[2].readOnly = 1;
  FieldCodec codec(table, 3, buf);
  codec.SetRaw(0, 11);
  EXPECT_EQ(buf[0], 0xFB);  // 11 cut to 3 bits: 3
  codec.SetRaw(1, 0);
  codec.SetRaw(1, 0xFF);
  EXPECT_EQ(buf[1], 0xFF);           // no spill beside the field
  EXPECT_EQ(codec.GetValue(2), -1);  // unknown kind
  codec.SetRaw(2, 0);
  EXPECT_EQ(buf[2], 0xFF);  // read-only
  // An index outside the table, negative ones included, gives -1 from the numeric getters and an
  // empty text from GetText, and a write to it is ignored.
  EXPECT_EQ(codec.GetRaw(3), -1);
  EXPECT_EQ(codec.GetRaw(-1), -1);
  EXPECT_EQ(codec.GetDefault(3), -1);
  codec.SetRaw(3, 0);
  EXPECT_EQ(codec.GetText(3), "");
  EXPECT_EQ(FieldCodec::SwapBytes(0x12345678u), 0x78563412u);
}

TEST(FieldCodec, TextsStopAtZeroAndArePadded) {
  std::uint8_t buf[8] = {'A', 'B', 0, 'C', 'x', 'x', 'x', 'x'};
  FieldDescriptor text = Field(0, 0, 0, 6, 0);
  // For texts this member holds the fill character, and the width counts characters instead of
  // bits.
  text.scaleKind = '_';
  FieldCodec codec(&text, 1, buf);
  EXPECT_EQ(codec.GetText(0), "AB");
  codec.SetText(0, "XYZ");
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), 8), "XYZ___xx");
  codec.SetText(0, "TOOLONGTEXT");
  EXPECT_EQ(codec.GetText(0), "TOOLON");
  EXPECT_EQ(buf[6], 'x');
}

TEST(FieldProgramItems, DefaultsAndPlaces) {
  FieldProgramItems items;
  for (int i = 0; i < FieldProgramItems::kItems; ++i) EXPECT_EQ(items.GetItem(i), 1) << i;

  const struct {
    int item, byte, bit;
  } places[] = {{0, 758, 0}, {2, 759, 2}, {7, 758, 4}, {11, 760, 0}, {18, 761, 7}, {19, 759, 3}};
  for (int pt : kBothLayouts) {
    for (const auto& p : places) {
      LayoutGuard guard(pt);
      FieldProgramItems model;
      ImageBytes img = PatternImage();
      int off = FieldOffset(Area::Settings, p.byte);
      // Loading with just this bit set and then with just this bit clear pins the item to one
      // place: a neighbouring bit would give the opposite answer both times.
      img[off] = static_cast<std::uint8_t>(1u << p.bit);
      model.LoadFromImage(img.data());
      EXPECT_EQ(model.GetItem(p.item), 1) << p.item;
      img[off] = static_cast<std::uint8_t>(~(1u << p.bit));
      model.LoadFromImage(img.data());
      EXPECT_EQ(model.GetItem(p.item), 0) << p.item;
    }
  }
  LayoutGuard handheld(3);
  // Handheld settings lie 1536 bytes higher, so byte 761 becomes 2297.
  EXPECT_EQ(FieldProgramItems().descriptors[18].byteOffset, 2297);
}

TEST(FieldProgramItems, LoadStoreKeepsOtherBits) {
  // The masks add up to 8 + 4 + 7 + 1 = 20 bits, one per item; the unowned bits of 759, 760 and
  // 761 must survive a store.
  ExpectOnlyOwnedBitsWritten<FieldProgramItems>({{Area::Settings, 758, 1, 0xFF},
                                                 {Area::Settings, 759, 1, 0x0F},
                                                 {Area::Settings, 760, 1, 0x7F},
                                                 {Area::Settings, 761, 1, 0x80}},
                                                PlainLoad, PlainStore);
  ExpectValidValuesRoundTrip<FieldProgramItems>(
      [](FieldProgramItems& m) {
        for (int i = 0; i < FieldProgramItems::kItems; i += 3) m.SetItem(i, 0);
      },
      PlainLoad, PlainStore);
}
