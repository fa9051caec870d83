#pragma once
// The shared model over a built-in default image of a mobile radio with a
// display, as the document makes it; the globals come back afterwards.
#include <cstdint>
#include <vector>

#include "ModelPointers.h"
#include "ScreenGlobalsGuard.h"
#include "model/ChannelTable.h"
#include "model/DefaultImage.h"
#include "model/FactoryImage.h"
#include "model/ModelGlobals.h"
#include "model/ModelPasses.h"
#include "model/OptionState.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "model/RadioTypeCode.h"

struct SharedModelEnv {
  SharedModelEnv() {
    FactoryImage::Copy(0, 0, image.data());
    BuildDefaultImage(0, 0, image.data());
    ModelPointers{image.data(), &setup, &table, &options, &typeCode}.Install();
    LoadModelFromImage();
    setup.lcdType = 1;
    StoreModelToImage();
    LoadModelFromImage();
  }
  SharedModelEnv(const SharedModelEnv&) = delete;
  SharedModelEnv& operator=(const SharedModelEnv&) = delete;

  // Gives the groups these counts (the rest 0) and stores them.
  void SetCounts(const std::vector<int>& counts) {
    for (int g = 0; g < kGroups; ++g)
      table.groupCounts[g] =
          static_cast<std::uint8_t>(g < static_cast<int>(counts.size()) ? counts[g] : 0);
    StoreModelToImage();
    LoadModelFromImage();
  }
  std::vector<std::uint8_t> Bytes() const { return {image.begin(), image.end()}; }

  ScreenGlobalsGuard globals;
  ImageBytes image{};
  RadioSetup setup;
  OptionState options;
  RadioTypeCode typeCode;
  ChannelTable table;
};
