/*
 * Lists kind and band pairs for parameterized tests, all bands of kind 0 before those of kind 1,
 * and names them, so {1, 2} becomes "handheld_band2".
 */
#pragma once
#include <string>
#include <vector>

#include "model/DefaultImage.h"

// Every radio kind and band, as named test rows.
struct KindBand {
  int kind;
  int band;
};

inline std::vector<KindBand> AllKindsAndBands() {
  std::vector<KindBand> v;
  for (int kind = 0; kind < 2; ++kind)
    for (int band = 0; band < kBandCount; ++band) v.push_back({kind, band});
  return v;
}

inline std::string KindBandName(const KindBand& kb) {
  return std::string(kb.kind ? "handheld" : "mobile") + "_band" + std::to_string(kb.band);
}
