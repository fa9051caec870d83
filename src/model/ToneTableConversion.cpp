/*
 * Tells whether an image's tone tables are in its own kind's unit, and converts them in memory by
 * switching the tone clock and recomputing the decoder windows.
 */
#include "model/ToneTableConversion.h"

#include "model/FormatTimings.h"
#include "model/SetupAccessors.h"
#include "model/ToneAccessors.h"
#include "model/ToneFreqTables.h"

bool IsToneTableCurrent(const std::uint8_t* image) {
  const int t = static_cast<int>(fgetProductType(image));
  const unsigned u = fgetToneUnitByType(image, t);
  return u == unsigned(t == 0 ? kMobileToneUnitWord : kHandheldToneUnitWord);
}

void ConvertToneTables(const std::uint8_t* source, std::uint8_t* destination) {
  const int s = static_cast<int>(fgetProductType(source));
  const int d = static_cast<int>(fgetProductType(destination));
  // Everything needed from source is read before the first store, so writing into the same image
  // loses nothing.
  const unsigned tick = fgetDecodeTickByType(source, s);
  const unsigned width = fgetDecodeBandwidthByType(source, s);
  ToneFreqTables tables;
  FormatTimings timings;
  tables.LoadFromLayout(source, s);
  timings.LoadFormat12(source, s);
  tables.SetToneClock(d != 0);
  // Takes the tables as input, so it follows SetToneClock.
  timings.ComputeFormat12(d, tables, tick, width);
  tables.StoreToImage(destination);
  timings.StoreFormat12(destination, d);
}
