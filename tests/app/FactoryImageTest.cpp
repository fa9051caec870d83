/*
 * Builds the default image for each kind and band and checks that it decodes to the values the
 * model sets up for itself. The image is read twice, first through the raw field accessors and
 * then through RadioSetup and ChannelTable, which ImageScope loads after making the image current.
 * A last test pins how band and product type arguments outside the normal set are treated.
 */
#include <gtest/gtest.h>

#include "GlobalsGuard.h"
#include "KindBand.h"
#include "model/ChannelTable.h"
#include "model/DefaultImage.h"
#include "model/FactoryImage.h"
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "model/SetupAccessors.h"

namespace {
// Makes one image current: its set-up record, its channel table and its
// band limits.
struct ImageScope {
  RadioSetup setup;
  ChannelTable channels;
  // Declared last, so it is constructed before the body below changes the globals and destroyed
  // before setup and channels, which the global pointers refer to.
  GlobalsGuard globals;
  ImageScope(std::uint8_t* image, const DataFileTrailer& limits) {
    TheRadioSetup = &setup;
    TheChannelTable = &channels;
    RadioImage = image;
    // The limits are in place before either load runs, so whatever a load reads from the globals
    // belongs to this image.
    limits.ToGlobals();
    setup.LoadFromImage(image);
    channels.LoadFromImage(image);
  }
};

class FactoryImageTest : public ::testing::TestWithParam<KindBand> {};

TEST_P(FactoryImageTest, DecodesToTheModelDefaults) {
  const auto [kind, band] = GetParam();
  const int productType = kind == kKindHandheld ? 2 : 0;
  ImageBytes image;
  // Starts from a non-zero fill, so that a byte the builder leaves unwritten cannot pass for a
  // zero.
  image.fill(0xA5);
  BuildDefaultImage(band, productType, image.data());
  EXPECT_EQ(fgetProductType(image.data()), static_cast<unsigned>(productType));
  // The band field has no code for the low bands: they read back as band 0.
  const int storedBand = band < 4 ? band : 0;
  EXPECT_EQ(fgetFreqBand(image.data()), static_cast<unsigned>(storedBand));

  ImageScope scope(image.data(), FactoryImage::Trailer(kind, band));
  const RadioSetup& loaded = scope.setup;
  RadioSetup expected;
  // SetupBand fills in these limits, which are compared with the built-in trailer further down.
  DataFileTrailer t;
  expected.SetupBand(band, t.autoTxOffset, t.bandLowLimit, t.bandHighLimit, t.subBandLowLimit,
                     t.subBandHighLimit);
  EXPECT_EQ(loaded.band, storedBand);
  EXPECT_EQ(loaded.productType, productType);
  EXPECT_EQ(loaded.spacing, expected.spacing);
  EXPECT_EQ(loaded.localOffsetSide, expected.localOffsetSide);
  EXPECT_EQ(loaded.subLocalOffsetSide, expected.subLocalOffsetSide);
  EXPECT_EQ(loaded.squelchRelease, expected.squelchRelease);
  EXPECT_NEAR(loaded.masterOscMHz, expected.masterOscMHz, 0.05);
  EXPECT_NEAR(loaded.firstIfMHz, expected.firstIfMHz, 0.01);
  EXPECT_EQ(loaded.lcdType, 1);

  const DataFileTrailer built = FactoryImage::Trailer(kind, band);
  EXPECT_EQ(built.bandLowLimit, t.bandLowLimit);
  EXPECT_EQ(built.bandHighLimit, t.bandHighLimit);

  for (const FactoryImage::Model& m : FactoryImage::Models())
    EXPECT_TRUE(m.decodesUnchanged(image.data())) << m.name;
}

INSTANTIATE_TEST_SUITE_P(All, FactoryImageTest, ::testing::ValuesIn(AllKindsAndBands()),
                         [](const auto& tp) { return KindBandName(tp.param); });

TEST(FactoryImage, NoBandGivesTheMobileVhfImage) {
  ImageBytes a, b;
  // Without a band the product type 2 is disregarded too: the result equals band 0 with product
  // type 0.
  BuildDefaultImage(kNoBand, 2, a.data());
  BuildDefaultImage(0, 0, b.data());
  EXPECT_EQ(a, b);
  // Band value 17 with product type 3 must give the same image as band 1 with product type 2.
  BuildDefaultImage(0x10 | 1, 3, a.data());
  BuildDefaultImage(1, 2, b.data());
  EXPECT_EQ(a, b);
}
}  // namespace
