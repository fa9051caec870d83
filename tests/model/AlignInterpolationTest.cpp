/*
 * Checks how alignment values are derived from a frequency. The first test calls the interpolation
 * directly with small arrays; the second fills the channel table and reads single results from
 * ChannelData after an RX or TX computation; the third stores the tables in an image and loads
 * them into a fresh ChannelTable. Frequencies are passed in 10 Hz units, while table points count
 * tenths of a MHz.
 */
#include <gtest/gtest.h>

#include "ChannelTestEnv.h"
#include "model/AlignTableAccessors.h"

namespace {
// Adding 0.5 before the cast keeps a product that lands just below a whole number from losing a
// unit. This rounds correctly for non-negative input only.
int Units(double mhz) { return static_cast<int>(mhz * 100000 + 0.5); }

TEST(AlignInterpolation, AtBetweenAndBeyondThePoints) {
  int points[kAlignPoints], rising[kAlignPoints], sign[kAlignPoints];
  for (int i = 0; i < kAlignPoints; ++i) {
    points[i] = 1400 + 100 * i;  // 140.0 MHz, then every 10 MHz
    rising[i] = 10 * (i + 1);
    sign[i] = 0;
  }
  // A fall from 10 to -10 between 140 and 150 MHz brings negative results and both signs of a
  // half.
  sign[0] = 10;
  sign[1] = -10;
  // Halves round away from zero: 142.5 MHz gives 12.5 and so 13, while 146.25 MHz gives -2.5 and
  // so -3. Outside the points the end value holds: 139 MHz gives 10 and 300 MHz gives 160.
  struct Case {
    const int* values;
    double mhz;
    int expected;
  } cases[] = {
      {rising, 145.0, 15}, {rising, 142.5, 13},  {rising, 139.0, 10},  {rising, 140.0, 10},
      {rising, 160.0, 30}, {rising, 290.0, 160}, {rising, 300.0, 160}, {sign, 147.5, -5},
      {sign, 143.75, 3},   {sign, 146.25, -3},   {sign, 150.0, -10},
  };
  for (const Case& c : cases)
    EXPECT_EQ(InterpolateAlignValue(Units(c.mhz), points, c.values), c.expected) << c.mhz;
}

TEST(AlignInterpolation, ChannelValuesFromTheTables) {
  ChannelEnv env;
  ChannelTable& t = *env.table;
  for (int i = 0; i < kAlignPoints; ++i) {
    t.alignPoints[i] = 1400 + 100 * i;
    // The value encodes its column and point, so a result shows which column was read: 150.0 MHz
    // is point 1 and gives c + 10, 145.0 MHz lies halfway and gives c + 5.
    for (int c = 0; c < kAlignColumns; ++c) t.alignTable[c][i] = c + 10 * i;
  }
  // The slope counts per 10 MHz from the reference at 150.0 MHz. At 160 MHz the tune is 100 + 50,
  // at 130 MHz it is 100 - 2 * 50, and at 300 MHz the 850 is cut to 255.
  t.rxSensFreq[0] = 1500, t.rxSensValue[0] = 100, t.rxSensSlopeAbove[0] = 50,
  t.rxSensSlopeBelow[0] = 50;
  // The sub-band line works the same way: 470 MHz is 10 MHz above 460.0, so 200 + 10 gives 210.
  t.subVcoFreq = 4600, t.subVcoValue = 200, t.subVcoSlopeAbove = 10, t.subVcoSlopeBelow = 0;

  struct Case {
    const char* what;
    // May be null, in which case the channel keeps its defaults.
    void (*set)(ChannelData&);
    bool rx;
    double mhz;
    int ChannelData::*field;
    int expected;
  } cases[] = {
      {"tune above the reference", nullptr, true, 160.0, &ChannelData::rxTune, 150},
      {"tune below the reference", nullptr, true, 130.0, &ChannelData::rxTune, 0},
      {"tune held at 255", nullptr, true, 300.0, &ChannelData::rxTune, 255},
      {"RX VCV from its column", nullptr, true, 145.0, &ChannelData::rxVcv, AlignRxVcv + 5},
      {"RX correction from table A", nullptr, true, 150.0, &ChannelData::rxCorrection,
       AlignRxCorrection + 10},
      {"sub band: no RX correction", [](ChannelData& c) { c.subBand = 1; }, true, 150.0,
       &ChannelData::rxCorrection, 0},
      {"sub band: VCV from the sub-band line", [](ChannelData& c) { c.subBand = 1; }, true, 470.0,
       &ChannelData::rxVcv, 210},
      {"TX correction from table B", nullptr, false, 150.0, &ChannelData::txCorrection,
       AlignTxCorrection + 10},
      {"no tone: no tone deviation", nullptr, false, 150.0, &ChannelData::toneDeviation, 0},
      {"DCS tone deviation", [](ChannelData& c) { c.txToneKind = 2; }, false, 150.0,
       &ChannelData::toneDeviation, AlignDcsDeviation + 10},
      {"W5 analog deviation", nullptr, false, 150.0, &ChannelData::maxDeviation,
       AlignMaxDevWide + 10},
      {"narrow P25 deviation",
       [](ChannelData& c) {
         c.bandwidth = 0;
         c.p25TxMode = 1;
       },
       false, 150.0, &ChannelData::maxDeviation, AlignMaxDevP25Narrow + 10},
      {"SN modulation balance", [](ChannelData& c) { c.bandwidth = 3; }, false, 150.0,
       &ChannelData::modBalance, AlignModBalSuperNarrow + 10},
      {"low power level 2", [](ChannelData& c) { c.lowPowerLevel = 2; }, false, 150.0,
       &ChannelData::txPowerLow, AlignTxPowerLow2 + 10},
  };
  for (const Case& k : cases) {
    // A new channel for each case keeps one case's settings from reaching the next.
    ChannelData c;
    if (k.set) k.set(c);
    if (k.rx)
      c.ComputeRxAlignment(Units(k.mhz));
    else
      c.ComputeTxAlignment(Units(k.mhz));
    EXPECT_EQ(c.*k.field, k.expected) << k.what;
  }
}

TEST(AlignInterpolation, TablesInTheImage) {
  for (int pt : {0, 2}) {
    ChannelEnv env(pt);
    ChannelTable& t = *env.table;
    for (int i = 0; i < kAlignPoints; ++i) {
      t.alignPoints[i] = 1000 + i;
      for (int c = 0; c < kAlignColumns; ++c)
        t.alignTable[c][i] = AlignColumnSigned(c) ? -i : 200 + i;
    }
    t.StoreAlignTables(env.image.data());
    // Entries are 24 bytes apart, so entry 1 starts at 31658 under type 0. Its point takes two
    // bytes and the columns follow from the third, one byte each.
    const int entry1 = (pt ? 33938 : 31634) + 24;
    EXPECT_EQ(env.image[entry1 + 1], 1001 & 0xFF);
    EXPECT_EQ(env.image[entry1 + 2], 0x81);  // table A, sign-magnitude
    EXPECT_EQ(env.image[entry1 + 2 + AlignRxVcv], 201);
    // Loading into a separate table means its values can only match by way of the image.
    ChannelTable u;
    u.LoadAlignTables(env.image.data());
    for (int i = 0; i < kAlignPoints; ++i)
      for (int c = 0; c < kAlignColumns; ++c) EXPECT_EQ(u.alignTable[c][i], t.alignTable[c][i]);
  }
}
}  // namespace
