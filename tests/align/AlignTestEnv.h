#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "GlobalsGuard.h"
#include "ModelPointers.h"
#include "TempDir.h"
#include "align/CAlignEngine.h"
#include "model/ChannelTable.h"
#include "model/DataFolders.h"
#include "model/DefaultImage.h"
#include "model/ModelGlobals.h"
#include "model/ModelPasses.h"
#include "model/OptionState.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "model/RadioTypeCode.h"
#include "model/ShellGlobals.h"
#include "platform/HeadlessHost.h"

// A whole current data set for the engine: the built-in image of a band and
// radio kind as RadioImage, the shared model decoded from it, a program
// folder of its own and a headless host. Restores the globals afterwards.
struct AlignEnv {
  HeadlessHost host;
  TempDir dir;
  std::unique_ptr<ImageBytes> image = std::make_unique<ImageBytes>();
  RadioSetup setup;
  RadioTypeCode typeCode;
  OptionState options;
  std::unique_ptr<ChannelTable> table = std::make_unique<ChannelTable>();
  CAlignEngine* engine = nullptr;

  std::string savedDir = DataFolders::ProgramDirectory();
  GlobalsGuard globals;

  explicit AlignEnv(int productType = 0, int band = 0) {
    BuildDefaultImage(band, productType, image->data());
    ModelPointers{image->data(), &setup, table.get(), &options, &typeCode}.Install();
    DataFolders::SetProgramDirectory(dir.Path() + "/");
    setup.productType = static_cast<std::uint8_t>(productType);
    LoadModelFromImage();
    setup.SetupBand(setup.band, AutoTxOffset, BandLowLimit, BandHighLimit, SubBandLowLimit,
                    SubBandHighLimit);
    engine = new CAlignEngine;
    AlignEngine = engine;
  }
  ~AlignEnv() {
    AlignEngine = nullptr;
    delete engine;
    DataFolders::SetProgramDirectory(savedDir);
  }
  AlignEnv(const AlignEnv&) = delete;
  AlignEnv& operator=(const AlignEnv&) = delete;

  std::uint8_t* Img() { return image->data(); }
  ChannelData& Test(int t) { return table->records[t]; }

  // Writes a reference file of the current radio kind whose 34 test
  // channels run upwards from rx (10 Hz units), 1 MHz apart, with the given
  // alignment values.
  void WriteReferenceFile(const std::string& name, int rx = 15000000) {
    auto file = std::make_unique<ImageBytes>(*image);
    ChannelTable ref;
    std::uint8_t* area = file->data() + FieldOffset(Area::Channel, kChannelAreaMobile);
    for (int j = 0; j < kAlignChannels; ++j) {
      ChannelData& c = ref.records[j];
      c.flags = 1;
      c.rxFreq = c.txFreq = rx + 100000 * j;
      ref.EncodeChannel(j, ChannelTable::GetBlock(area, j), file->data());
    }
    std::FILE* f = std::fopen(dir.File(name).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(file->data(), 1, file->size(), f);
    std::fclose(f);
  }
};
