#pragma once
// A current document image and its shared model, a virtual radio holding a
// slightly different image of the same kind, and the driver of a command,
// whose time-outs hold while the radio's thread lags.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "HeadlessTest.h"
#include "HoldClock.h"
#include "ModelPointers.h"
#include "QuickLine.h"
#include "VirtualRadio.h"
#include "dialogs/210_serial.h"
#include "model/ChannelTable.h"
#include "model/Codecs.h"
#include "model/FactoryImage.h"
#include "model/ModelGlobals.h"
#include "model/ModelPasses.h"
#include "model/OptionState.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "model/RadioTypeCode.h"
#include "model/ShellGlobals.h"
#include "serial/CAccessGaugeDlg.h"
#include "serial/NarrowbandRule.h"
#include "serial/SerialGlobals.h"
#include "serial/TransferGlobals.h"
#include "serial/TransferMessages.h"
#include "serial/TransferOperations.h"

class TransferTest : public HeadlessTest {
 protected:
  // kind 0 mobile, 1 handheld.
  void Start(int kind, int baudIndex = 2, std::uint8_t announce = 0x40) {
    static bool prepared = false;
    if (!prepared) FactoryImage::Prepare();
    prepared = true;
    image.assign(kImageSize, 0);
    FactoryImage::Copy(kind, 0, image.data());
    ModelPointers{image.data(), &setup, &channels, &options, &typeCode}.Install();
    LoadModelFromImage();
    setup.SetupBand(0, AutoTxOffset, BandLowLimit, BandHighLimit, SubBandLowLimit,
                    SubBandHighLimit);
    SetGroupCounts(RadioImage, 12);
    // Narrow channels keep the narrow-band question out of the way.
    NarrowRuleChannels(RadioImage);
    LoadModelFromImage();
    StoreModelToImage();

    radio = std::make_unique<VirtualRadio>(kind == 0 ? 4 : 16);
    auto& m = radio->Memory();
    std::memcpy(m.data(), RadioImage, kImageSize);
    m[0] = 0x01;  // firmware version 1.50
    m[1] = 0x50;
    m[2] = 0;  // model byte
    SetBE(m.data(), 502, 2, 0x0600);
    SetBE(m.data(), 4, 2, WordSum16(m.data() + 6, 17));
    // Every page from the channel area on differs from the current image,
    // so a page not moved shows.
    for (int p = kind == 0 ? 14 : 25; p < kImagePages; ++p) m[p * 128 + 127] ^= 0x5A;
    m[2 * 120] ^= 0x11;  // an EEPROM word the upload reads, the download writes
    radio->PowerOn(announce);
    clock.HoldWhile([this] { return radio->Behind(); });

    savedPort = ComPort;
    ComPort = radio->Path();
    BaudIndex = baudIndex;
    driver = std::make_unique<RsDrv>();
    MakeLineQuick(*driver);
    SerialDriver = driver.get();
    DeveloperMode = 0;
    DataModified = 0;
    host.SetModalTimeout(60000);
  }

  static void SetGroupCounts(std::uint8_t* img, int used) {
    std::memset(img + 60, 0, 32);
    img[60] = static_cast<std::uint8_t>(used);
  }

  // Runs operation behind the progress dialog, served by the headless host.
  int Run(int operation, std::function<void(Window&)> script = nullptr) {
    host.ExpectModal(IDD_ACCESS_GAUGE, std::move(script));
    return RunTransferOperation(operation);
  }

  void TearDown() override {
    clock.HoldWhile(nullptr);
    SerialDriver = nullptr;
    driver.reset();
    radio.reset();
    ComPort = savedPort;
    BaudIndex = 0;
    ModelPointers{}.Install();
    BackupImage = nullptr;
    HeadlessTest::TearDown();
  }

  bool PageEquals(const std::uint8_t* a, const std::uint8_t* b, int page) {
    return std::memcmp(a + page * 128, b + page * 128, 128) == 0;
  }

  std::vector<std::uint8_t> image;
  RadioSetup setup;
  ChannelTable channels;
  OptionState options;
  RadioTypeCode typeCode;
  HoldClock clock;  // the link's time-outs wait for a radio the scheduler holds up
  std::unique_ptr<VirtualRadio> radio;
  std::unique_ptr<RsDrv> driver;
  std::string savedPort;
};
