#pragma once
// Every global of the model and the layers below it, taken when the guard is
// made and put back when it goes: a test may point the shared pointers at its
// own objects and change any setting, and the next test finds them as they
// were. A test of a higher layer takes the guard of its layer.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <type_traits>

#include "model/Codecs.h"
#include "model/DisplayTexts.h"
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"
#include "model/ShellGlobals.h"
#include "model/ToneGlobals.h"

class ModelGlobalsGuard {
 public:
  ModelGlobalsGuard() = default;
  ModelGlobalsGuard(const ModelGlobalsGuard&) = delete;
  ModelGlobalsGuard& operator=(const ModelGlobalsGuard&) = delete;

 protected:
  // One global (an array: all its elements), put back on destruction.
  template <class T>
  class Kept {
   public:
    explicit Kept(T& global) : global_(global) { Copy(global_, saved_); }
    ~Kept() { Copy(saved_, global_); }
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;

   private:
    static void Copy(const T& from, T& to) {
      if constexpr (std::is_array_v<T>)
        std::copy(std::begin(from), std::end(from), std::begin(to));
      else
        to = from;
    }
    T& global_;
    T saved_{};
  };

 private:
  // The shared model and the current data set.
  Kept<std::uint8_t*> radioImage_{RadioImage};
  Kept<RadioSetup*> radioSetup_{TheRadioSetup};
  Kept<OptionState*> optionState_{TheOptionState};
  Kept<RadioTypeCode*> radioTypeCode_{TheRadioTypeCode};
  Kept<ChannelTable*> channelTable_{TheChannelTable};
  Kept<int> bandLowLimit_{BandLowLimit};
  Kept<int> bandHighLimit_{BandHighLimit};
  Kept<int> subBandLowLimit_{SubBandLowLimit};
  Kept<int> subBandHighLimit_{SubBandHighLimit};
  Kept<double> autoTxOffset_{AutoTxOffset};
  Kept<int> dataModified_{DataModified};
  Kept<int> optionUnitChanged_{OptionUnitChanged};
  Kept<int[kItemGroupCount]> itemVisible_{ItemVisible};
  Kept<std::uint8_t> useDefaultFile_{UseDefaultFile};
  Kept<std::uint8_t> imageFromRadio_{ImageFromRadio};
  Kept<int> developerMode_{DeveloperMode};
  Kept<int> editionK_{EditionK};
  Kept<int> editionF_{EditionF};
  Kept<int> serialNumberMode_{SerialNumberMode};
  Kept<int> extendedMdcMode_{ExtendedMdcMode};
  Kept<const char* const*> displayTexts_{DisplayTexts};
  Kept<std::uint8_t[128]> charConvTable_{CharConvTable};

  // The signalling screens' lists.
  Kept<ToneDecodes*> activeToneDecodes_{ActiveToneDecodes};
  Kept<ToneEncodes*> activeToneEncodes_{ActiveToneEncodes};
  Kept<ToneSystems*> activeToneSystems_{ActiveToneSystems};
  Kept<ToneFreqTables*> activeToneFreqTables_{ActiveToneFreqTables};
  Kept<ToneTiming*> activeToneTiming_{ActiveToneTiming};
  Kept<FormatTimings*> activeFormatTimings_{ActiveFormatTimings};
  Kept<ToneEncodes*> scratchToneEncodes_{ScratchToneEncodes};
  Kept<ToneDecodes*> scratchToneDecodes_{ScratchToneDecodes};
  Kept<ToneSystems*> scratchToneSystems_{ScratchToneSystems};

  // The application shell's settings and document state.
  Kept<std::string> comPort_{ComPort};
  Kept<int> baudIndex_{BaudIndex};
  Kept<std::string[8]> charConvRows_{CharConvRows};
  Kept<int> startProductType_{StartProductType};
  Kept<int> startBand_{StartBand};
  Kept<int> startLcdType_{StartLcdType};
  Kept<std::uint32_t> lineColor_{LineColor};
  Kept<int> fixedColumns_{FixedColumns};
  Kept<std::string> printerName_{PrinterName};
  Kept<std::string> helpFilePath_{HelpFilePath};
  Kept<std::string> currentFilePath_{CurrentFilePath};
  Kept<std::string> previousFilePath_{PreviousFilePath};
  Kept<int> serialNumberWrite_{SerialNumberWrite};
  Kept<int> printingActive_{PrintingActive};
};
