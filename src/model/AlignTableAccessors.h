#pragma once
#include <cstdint>

#include "model/RadioImage.h"

// The frequency-point alignment table: 16 entries of 24 bytes, a 16-bit
// frequency point (100 kHz units) and 22 value columns.
constexpr int kAlignPoints = 16;
constexpr int kAlignEntrySize = 24;
constexpr int kAlignTableOffset = 31634;  // mobile; status and alignment area

enum AlignColumn {
  AlignRxCorrection,  // table A
  AlignTxCorrection,  // table B
  AlignTxPowerHigh,
  AlignTxPowerLow0,
  AlignTxPowerLow1,
  AlignTxPowerLow2,
  AlignMaxDevWide,
  AlignMaxDevNarrow,
  AlignMaxDevSuperNarrow,
  AlignMaxDevP25Wide,
  AlignMaxDevP25Narrow,
  AlignMaxDevP25SuperNarrow,
  AlignCtcssDeviation,
  AlignDcsDeviation,
  AlignRxVcv,
  AlignTxVcv,
  AlignModBalWide,
  AlignModBalNarrow,
  AlignModBalSuperNarrow,
  AlignModBalP25Wide,
  AlignModBalP25Narrow,
  AlignModBalP25SuperNarrow,
  kAlignColumns
};

// Columns up to the CTCSS and DCS deviations are sign-magnitude bytes, the
// others plain bytes.
constexpr bool AlignColumnSigned(int column) { return column <= AlignDcsDeviation; }

int fgetAlignPoint(const std::uint8_t* img, int i);
void fsetAlignPoint(std::uint8_t* img, int i, int v);
int fgetAlignColumn(const std::uint8_t* img, int column, int i);
void fsetAlignColumn(std::uint8_t* img, int column, int i, int v);

// One accessor pair per column.
#define KM_ALIGN_COLUMN_ACCESSOR(name)                                                            \
  inline int fget##name(const std::uint8_t* img, int i) { return fgetAlignColumn(img, name, i); } \
  inline void fset##name(std::uint8_t* img, int i, int v) { fsetAlignColumn(img, name, i, v); }
KM_ALIGN_COLUMN_ACCESSOR(AlignRxCorrection)
KM_ALIGN_COLUMN_ACCESSOR(AlignTxCorrection)
KM_ALIGN_COLUMN_ACCESSOR(AlignTxPowerHigh)
KM_ALIGN_COLUMN_ACCESSOR(AlignTxPowerLow0)
KM_ALIGN_COLUMN_ACCESSOR(AlignTxPowerLow1)
KM_ALIGN_COLUMN_ACCESSOR(AlignTxPowerLow2)
KM_ALIGN_COLUMN_ACCESSOR(AlignMaxDevWide)
KM_ALIGN_COLUMN_ACCESSOR(AlignMaxDevNarrow)
KM_ALIGN_COLUMN_ACCESSOR(AlignMaxDevSuperNarrow)
KM_ALIGN_COLUMN_ACCESSOR(AlignMaxDevP25Wide)
KM_ALIGN_COLUMN_ACCESSOR(AlignMaxDevP25Narrow)
KM_ALIGN_COLUMN_ACCESSOR(AlignMaxDevP25SuperNarrow)
KM_ALIGN_COLUMN_ACCESSOR(AlignCtcssDeviation)
KM_ALIGN_COLUMN_ACCESSOR(AlignDcsDeviation)
KM_ALIGN_COLUMN_ACCESSOR(AlignRxVcv)
KM_ALIGN_COLUMN_ACCESSOR(AlignTxVcv)
KM_ALIGN_COLUMN_ACCESSOR(AlignModBalWide)
KM_ALIGN_COLUMN_ACCESSOR(AlignModBalNarrow)
KM_ALIGN_COLUMN_ACCESSOR(AlignModBalSuperNarrow)
KM_ALIGN_COLUMN_ACCESSOR(AlignModBalP25Wide)
KM_ALIGN_COLUMN_ACCESSOR(AlignModBalP25Narrow)
KM_ALIGN_COLUMN_ACCESSOR(AlignModBalP25SuperNarrow)
#undef KM_ALIGN_COLUMN_ACCESSOR

// Linear interpolation over the points (frequency f in 10 Hz units), rounded
// half away from zero; beyond the ends the end values.
int InterpolateAlignValue(int f, const int points[kAlignPoints], const int values[kAlignPoints]);
