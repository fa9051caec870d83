#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ModelTestSupport.h"
#include "model/ModelGlobals.h"
#include "model/SignalPickers.h"
#include "model/ToneGlobals.h"
#include "platform/HeadlessHost.h"

// Shared state of the signalling model tests: a local set-up and option
// state, a pseudo-random image as RadioImage, recording pickers. Every
// global is restored afterwards.
class SignalTest : public ::testing::Test {
 protected:
  SignalTest() {
    DataModified = 0;
    SetLayout(0, 1, 0);
    SetListSelectHandler([this](ListSelectRequest& r) {
      requests.push_back(r);
      if (!listAnswer) return false;
      r.selection = *listAnswer;
      return true;
    });
  }
  ~SignalTest() override {
    DataModified = 0;
    ActiveToneDecodes = nullptr;
    ActiveToneEncodes = nullptr;
    ActiveToneSystems = nullptr;
    ActiveToneFreqTables = nullptr;
    ActiveToneTiming = nullptr;
    ActiveFormatTimings = nullptr;
    SetListSelectHandler(nullptr);
    SetTonePickHandler(nullptr);
  }

  // productType, lcdType (display), family (1 2-tone, 0 5-tone).
  void SetLayout(int productType, int lcd, int family) {
    setup.productType = static_cast<std::uint8_t>(productType);
    setup.lcdType = static_cast<std::uint8_t>(lcd);
    option.signallingFamily = static_cast<std::uint8_t>(family);
  }
  std::uint8_t* img() { return image.data(); }
  // Offset of a field at mobile offset m of area a in the current layout.
  static int At(Area a, int m) { return FieldOffset(a, m); }

  ImageBytes image = PatternImage(0x1234);
  ModelScope scope{0};
  CurrentImage current{image};
  RadioSetup& setup = scope.layout.setup;
  OptionState& option = scope.options;
  std::vector<ListSelectRequest> requests;
  const int* listAnswer = nullptr;  // nullptr: the dialog is cancelled
  // Beeps reach the platform; the headless host records them.
  int Beeps() const { return static_cast<int>(host.Beeps().size()); }
  HeadlessHost host;
};
