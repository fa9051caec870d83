#pragma once
// The shared model over a built-in default image, as the document makes a
// new data set, for the export and report tests and benches; the globals
// come back afterwards. Kinds: a mobile with a display in the 2-tone or the
// 5-tone family (chosen as the Signalling Type screen does), a handheld.
#include <cstdint>
#include <string>

#include "GlobalsGuard.h"
#include "ModelPointers.h"
#include "Signal/CSgType.h"
#include "model/ChannelTable.h"
#include "model/DataFile.h"
#include "model/DefaultImage.h"
#include "model/FactoryImage.h"
#include "model/ModelGlobals.h"
#include "model/ModelPasses.h"
#include "model/OptionState.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "model/RadioTypeCode.h"
#include "model/ShellGlobals.h"

enum class ExportImage { Mobile2Tone, Mobile5Tone, Handheld };

struct ExportModelEnv {
  explicit ExportModelEnv(ExportImage which, const std::string& filePath = "/data/Fleet.K31") {
    const bool handheld = which == ExportImage::Handheld;
    const int productType = handheld ? 2 : 0;
    FactoryImage::Copy(handheld ? kKindHandheld : kKindMobile, 0, image.data());
    ModelPointers{image.data(), &setup, &table, &options, &typeCode}.Install();
    setup.productType = static_cast<std::uint8_t>(productType);
    BuildDefaultImage(0, productType, image.data());
    DataFileTrailer t;
    setup.SetupBand(0, t.autoTxOffset, t.bandLowLimit, t.bandHighLimit, t.subBandLowLimit,
                    t.subBandHighLimit);
    t.ToGlobals();
    LoadModelFromImage();
    if (!handheld) {
      setup.lcdType = 1;
      StoreModelToImage();
      LoadModelFromImage();
    }
    NormalizeOptionUnitFields();
    if (which == ExportImage::Mobile5Tone) {
      options.signallingFamily = 0;
      for (auto& record : table.records) record.dtmfAni = 0;
      CSgType::ResetSignalling(image.data());
      table.StoreToImage(image.data());
      LoadModelFromImage();
    }
    CurrentFilePath = filePath;
  }
  ExportModelEnv(const ExportModelEnv&) = delete;
  ExportModelEnv& operator=(const ExportModelEnv&) = delete;

  GlobalsGuard globals;
  ImageBytes image{};
  RadioSetup setup;
  OptionState options;
  RadioTypeCode typeCode;
  ChannelTable table;
};
