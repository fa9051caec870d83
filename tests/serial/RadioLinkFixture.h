#pragma once
// A driver opened on a virtual radio's pseudo-terminal at 38400 bit/s, the
// radio already in clone mode. The protocol's fixed pauses cost no time here;
// the read time-outs run in real time, held while the radio's thread lags.
#include <gtest/gtest.h>

#include <memory>

#include "SkipClock.h"
#include "VirtualRadio.h"
#include "model/ShellGlobals.h"
#include "serial/ByteIo.h"
#include "serial/SerialGlobals.h"

class RadioLinkFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    radio = std::make_unique<VirtualRadio>();
    savedPort = ComPort;
    ComPort = radio->Path();
    driver = std::make_unique<RsDrv>();
    // 0: the default read time-out; a short one (within the default)
    // keeps the paths that wait for a time-out short.
    driver->SetReadTimeout(readTimeoutMs);
    SerialDriver = driver.get();
    clock.HoldWhile([this] { return radio->Behind(); });
    ASSERT_TRUE(OpenPort(2));
    radio->EnterCloneMode();
  }
  void TearDown() override {
    clock.HoldWhile(nullptr);
    SerialDriver = nullptr;
    driver.reset();
    radio.reset();
    ComPort = savedPort;
  }
  int readTimeoutMs = 0;
  SkipClock clock;
  std::unique_ptr<VirtualRadio> radio;
  std::unique_ptr<RsDrv> driver;
  std::string savedPort;
};
