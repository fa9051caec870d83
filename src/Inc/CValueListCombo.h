#pragma once
#include <cstdint>
#include <vector>

#include "Inc/CValueCombo.h"

// A value combo of named entries that keeps its own copy of the values and
// flags; an entry is listed when it is both available and shown.
class CValueListCombo : public CValueCombo {
 public:
  void FillNamedEntries() override;

 private:
  std::vector<std::int32_t> values_;
  std::vector<std::uint8_t> available_;
  std::vector<std::uint8_t> shown_;
};
