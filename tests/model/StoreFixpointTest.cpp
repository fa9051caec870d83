#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "ChannelTestEnv.h"
#include "ModelPointers.h"
#include "model/ChannelBlock.h"
#include "model/ChannelTableAccessors.h"
#include "model/FactoryImage.h"
#include "model/ModelPasses.h"
#include "model/RadioTypeCode.h"
#include "model/SetupAccessors.h"
#include "model/StorableChange.h"

// A store is a fixpoint: what a load of any image shows is what the store
// writes, and a second load and store write the same bytes.
namespace {

// RX and TX equal as typed, but the RX code cannot hold the frequency
// exactly: the offset of this first IF puts it off the 6.25 kHz grid.
TEST(StoreFixpoint, StatusBitFollowsTheCodesWritten) {
  ChannelEnv env(0, 3, 1, 2);
  env.setup.firstIfMHz = 65.235;
  env.setup.localOffsetSide = 1;
  ChannelData c;
  c.rxFreq = c.txFreq = 52000000;
  c.rxStep = 1;
  ChannelBlock b{};
  c.StoreToBlock(b.data());
  int rx = 0, tx = 0;
  ChannelData::ReadFrequencies(b.data(), env.image.data(), rx, tx);
  ASSERT_NE(rx, tx);
  EXPECT_EQ(fgetChStatusSymbol(b.data()), 1u);
  // Loaded and stored again, the bit stays.
  ChannelData again;
  again.LoadFromBlock(b.data());
  ChannelBlock b2 = b;
  again.StoreToBlock(b2.data());
  EXPECT_EQ(b2, b);
}

// The same frequency on a row whose codes hold it: nothing the user sees
// changes, and the store reads back.
TEST(StoreFixpoint, AFrequencyOffItsRowsGridMovesToARowThatHoldsIt) {
  ChannelEnv env(0, 3, 1, 2);
  env.setup.firstIfMHz = 65.235;
  env.setup.localOffsetSide = 1;
  ChannelData c;
  c.rxFreq = c.txFreq = 52000000;
  c.rxStep = 1;
  ASSERT_EQ(c.StorableMismatch(env.image.data()), ChannelData::kRxChanged);
  EXPECT_EQ(c.MakeFrequenciesStorable(env.image.data()), 0);
  EXPECT_EQ(c.rxFreq, 52000000);
  EXPECT_EQ(c.StorableMismatch(env.image.data()), 0);
}

TEST(StoreFixpoint, AScanStartPastItsGroupIsNotKept) {
  ChannelEnv env(0, 0, 1);
  ChannelTable& t = *env.table;
  for (int g = 0; g < kGroups; ++g) t.groupCounts[g] = 0;
  t.groupCounts[0] = 4;
  t.groupCounts[1] = 4;
  for (int j = 0; j < 8; ++j) t.records[j].flags = j == 2 || j == 5 ? 1 : 0;
  // Position 5 of group 1 would be channel 6, which group 2 holds.
  t.scanStart[0] = 5;
  t.FixScanStart();
  EXPECT_EQ(t.scanStart[0], 2);
}

TEST(StoreFixpoint, ARecordNoGroupUsesKeepsItsBytesUntilEdited) {
  ChannelEnv env(2, 1, 1);
  ChannelTable& t = *env.table;
  std::uint8_t* area = env.image.data() + kChannelAreaHandheld;
  for (int g = 0; g < kGroups; ++g) env.image[GroupByteOffset(60, g)] = 0;
  env.image[GroupByteOffset(60, 0)] = 16;
  std::mt19937 gen(11);
  for (int i = 0; i < kChannelBlockSize; ++i) {
    ChannelTable::GetBlock(area, 100)[i] = static_cast<std::uint8_t>(gen());
    ChannelTable::GetBlock(area, 101)[i] = static_cast<std::uint8_t>(gen());
  }
  const ImageBytes before = env.image;
  t.LoadFromImage(env.image.data());
  ASSERT_EQ(t.usedTotal, 16);
  t.records[101].tag = "EDITED      ";
  t.StoreToImage(env.image.data());
  EXPECT_TRUE(std::equal(ChannelTable::GetBlock(area, 100), ChannelTable::GetBlock(area, 101),
                         ChannelTable::GetBlock(before.data() + kChannelAreaHandheld, 100)));
  EXPECT_EQ(fgetChTag(ChannelTable::GetBlock(area, 101)), "EDITED");
}

// The read-back decodes with the first IF the image will hold. 64.85 MHz,
// as a load reads it, is a binary value just under the exact one: the
// receive code still takes the exact offset. A first IF no register holds
// would move every receive frequency at the next Open: the check sees it.
TEST(StoreFixpoint, ReadBackUsesTheFirstIfAsStored) {
  struct Case {
    const char* what;
    double firstIfMHz;
    int rx;
    int bad;
  } cases[] = {
      {"1.25 kHz grid, 64.85 MHz", 64.85, 14650125, 0},
      {"a first IF between register steps", 64.85125, 14650125, ChannelData::kRxChanged},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    ChannelEnv env(0, 0, 1, 2);
    env.setup.firstIfMHz = k.firstIfMHz;
    env.setup.localOffsetSide = 1;
    ChannelData c;
    c.rxFreq = c.txFreq = k.rx;
    double mhz = k.rx / 100000.0;
    c.rxStep = c.txStep = env.setup.SnapFrequency(mhz, 0);
    EXPECT_EQ(c.StorableMismatch(env.image.data()), k.bad);
  }
}

// Damaged images: each load and store of the document's file path, twice.
struct DamagedModel {
  ImageBytes image{};
  RadioSetup setup;
  OptionState options;
  RadioTypeCode typeCode;
  ChannelTable table;
  ModelGlobalsGuard globals;
  DamagedModel() { ModelPointers{image.data(), &setup, &table, &options, &typeCode}.Install(); }
  // Image n of a run: the factory image of its kind and band, with that
  // band's limits in force.
  void StartFromFactoryImage(int n) {
    const int kind = n % 2, band = (n / 2) % 6;
    FactoryImage::Copy(kind, band, image.data());
    double offset = 0;
    setup.GetBandLimits(band, offset, BandLowLimit, BandHighLimit, SubBandLowLimit,
                        SubBandHighLimit);
  }
  DamagedModel(const DamagedModel&) = delete;
  DamagedModel& operator=(const DamagedModel&) = delete;
};

std::vector<int> ShownFrequencies(const ChannelTable& t) {
  std::vector<int> v;
  for (int j = 0; j < t.usedTotal; ++j) {
    v.push_back(t.records[j].rxFreq);
    v.push_back(t.records[j].txFreq);
  }
  return v;
}

// Bytes a damaged file may hold wrong: channel blocks, the group and home
// bytes, the channel bitmaps, the set-up bytes and the band limits.
void Damage(std::mt19937& gen, ImageBytes& img) {
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
  const int hits = pick(1, 12);
  for (int i = 0; i < hits; ++i) {
    switch (pick(0, 6)) {
      case 0:
      case 1: {
        const int area =
            fgetProductType(img.data()) & 2 ? kChannelAreaHandheld : kChannelAreaMobile;
        img[area + ChannelBlockOffset(pick(0, 500)) + pick(0, kChannelBlockSize - 1)] =
            static_cast<std::uint8_t>(pick(0, 255));
        break;
      }
      case 2:
        img[pick(60, 155)] = static_cast<std::uint8_t>(pick(0, 255));
        break;
      case 3:
        img[pick(156, 157)] = static_cast<std::uint8_t>(pick(0, 255));
        break;
      case 4:
        img[FieldOffset(Area::Settings, 896 + pick(0, 127))] =
            static_cast<std::uint8_t>(pick(0, 255));
        break;
      case 5:
        img[pick(39, 40)] ^= static_cast<std::uint8_t>(1 << pick(0, 7));
        break;
      default: {
        RadioSetup other;
        double offset = 0;
        other.GetBandLimits(pick(0, 5), offset, BandLowLimit, BandHighLimit, SubBandLowLimit,
                            SubBandHighLimit);
        break;
      }
    }
  }
}

// The images of a test come from one sequence; each part of the test runs
// its share of them (whole rounds of both kinds and six bands), so the parts
// run side by side.
constexpr int kParts = 8;
class DamagedImages : public ::testing::TestWithParam<int> {};

TEST_P(DamagedImages, StoreToTheSameBytesTwice) {
  DamagedModel m;
  std::mt19937 gen(2718);
  constexpr int kImages = 1500;
  int tried = 0, refused = 0, changedAtOpen = 0;
  for (int n = 0; n < kImages; ++n) {
    m.StartFromFactoryImage(n);
    Damage(gen, m.image);
    if ((n / 12) % kParts != GetParam()) continue;
    ++tried;

    changedAtOpen += !LoadModelFromFileImage().empty();
    const std::vector<int> shown = ShownFrequencies(m.table);
    StoreModelToImage();
    StorableChange unstorable;
    if (!m.table.FindUnstorableChannel(m.image.data(), unstorable)) {
      ++refused;  // Save writes nothing
      continue;
    }
    const ImageBytes first = m.image;
    EXPECT_TRUE(LoadModelFromFileImage().empty()) << "image " << n;
    EXPECT_EQ(ShownFrequencies(m.table), shown) << "image " << n;
    StoreModelToImage();
    ASSERT_EQ(m.image, first) << "image " << n;
  }
  // Refusals are for values no rule fits, not the rule.
  EXPECT_LT(refused, tried / 20);
  EXPECT_GT(changedAtOpen, tried / 4) << "the damage reaches what Open corrects";
}

INSTANTIATE_TEST_SUITE_P(StoreFixpoint, DamagedImages, ::testing::Range(0, kParts));

// Band limits a damaged trailer may hold: zeroed, crossed, or any value.
void DamageLimits(std::mt19937& gen) {
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
  int* const limits[] = {&BandLowLimit, &BandHighLimit, &SubBandLowLimit, &SubBandHighLimit};
  for (int* limit : limits) {
    switch (pick(0, 11)) {
      case 0:
        *limit = 0;
        break;
      case 1:
        *limit = pick(0, 100000000);
        break;
      default:
        break;
    }
  }
  if (pick(0, 15) == 0) std::swap(BandLowLimit, BandHighLimit);
}

// After Open and Save no channel's frequency differs from what Open showed,
// and Open listed every one it moved; a screen's OK (store and reload)
// moves none either, and Save refuses nothing Open let through.
class FrequencyWords : public ::testing::TestWithParam<int> {};

TEST_P(FrequencyWords, NoFrequencyMovesWithoutAWord) {
  DamagedModel m;
  std::mt19937 gen(1414);
  constexpr int kImages = 1200;
  for (int n = 0; n < kImages; ++n) {
    m.StartFromFactoryImage(n);
    Damage(gen, m.image);
    DamageLimits(gen);
    if ((n / 12) % kParts != GetParam()) continue;

    const std::vector<StorableChange> told = LoadModelFromFileImage();
    const std::vector<int> shown = ShownFrequencies(m.table);
    for (const StorableChange& c : told) {
      if (c.kind != StorableChange::RxFrequency && c.kind != StorableChange::TxFrequency) continue;
      const std::size_t at =
          static_cast<std::size_t>(2 * (c.channel - 1) + (c.kind == StorableChange::TxFrequency));
      ASSERT_LT(at, shown.size());
      EXPECT_EQ(shown[at], c.after) << "image " << n << ": " << c.Text();
    }
    StoreModelToImage();
    StorableChange unstorable;
    EXPECT_TRUE(m.table.FindUnstorableChannel(m.image.data(), unstorable))
        << "image " << n << ": " << unstorable.Text();
    // A screen's OK, then the next Open.
    LoadModelFromImage();
    EXPECT_EQ(ShownFrequencies(m.table), shown) << "image " << n;
    StoreModelToImage();
    EXPECT_TRUE(LoadModelFromFileImage().empty()) << "image " << n;
    ASSERT_EQ(ShownFrequencies(m.table), shown) << "image " << n;
  }
}

INSTANTIATE_TEST_SUITE_P(StoreFixpoint, FrequencyWords, ::testing::Range(0, kParts));
}  // namespace
