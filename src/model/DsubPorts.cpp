/*
 * Keeps the connector pin functions together with flags telling which functions are taken. The
 * flags are not stored in the image; loading rebuilds them from the pins.
 */
#include "model/DsubPorts.h"

#include <algorithm>

#include "model/DsubAccessors.h"

void DsubPorts::SetDefaults() {
  std::fill(std::begin(inputs), std::end(inputs), 0);
  std::fill(std::begin(outputs), std::end(outputs), 0);
  std::fill(std::begin(inputInUse), std::end(inputInUse), 0);
  std::fill(std::begin(outputInUse), std::end(outputInUse), 0);
}

void DsubPorts::LoadFromImage(const std::uint8_t* img) {
  // Clears flags left from an earlier load, since the loop below only sets them.
  SetDefaults();
  for (int i = 0; i < kPins; ++i) {
    inputs[i] = ToByte(fgetDsubInput(img, i));
    outputs[i] = ToByte(fgetDsubOutput(img, i));
  }
  for (int i = 0; i < kPins; ++i) {
    // Function 0 means none and has no flag.
    if (inputs[i]) inputInUse[inputs[i] - 1] = 1;
    if (outputs[i]) outputInUse[outputs[i] - 1] = 1;
  }
}

void DsubPorts::StoreToImage(std::uint8_t* img) const {
  for (int i = 0; i < kPins; ++i) {
    fsetDsubInput(img, i, inputs[i]);
    fsetDsubOutput(img, i, outputs[i]);
  }
}

void DsubPorts::ClearFiveToneOutputs() {
  for (auto& f : outputs) {
    if (f >= 10 && f <= 13) {
      // The flag must be cleared before f is lost.
      outputInUse[f - 1] = 0;
      f = 0;
    }
  }
}
