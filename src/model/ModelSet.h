#pragma once
#include <cstdint>
#include <memory>

#include "model/ModelGlobals.h"
#include "model/OwnedGlobal.h"
#include "model/RadioImage.h"

// The shared model set: owns the image and the model objects that the
// globals RadioImage, TheOptionState, TheRadioTypeCode, TheRadioSetup and
// TheChannelTable point at. No global points at a freed object. Threads that
// use the globals must have been joined before the set is freed.
class ModelSet {
 public:
  ModelSet();
  ~ModelSet();
  ModelSet(const ModelSet&) = delete;
  ModelSet& operator=(const ModelSet&) = delete;

  // A fresh set (a zero image, new model objects) behind the globals.
  void Create();
  // Frees the set in the order channel table, set-up, type code, option
  // state, image. The table's memory is kept for the next Create: freeing
  // and faulting it back in costs every Open.
  void Free();

 private:
  OwnedGlobal<std::uint8_t[]> image_;
  OwnedGlobal<OptionState> options_;
  OwnedGlobal<RadioTypeCode> typeCode_;
  OwnedGlobal<RadioSetup> setup_;
  OwnedGlobal<ChannelTable> table_;
  std::unique_ptr<ChannelTable> spareTable_;
};
