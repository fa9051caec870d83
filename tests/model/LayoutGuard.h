#pragma once
#include "model/ModelGlobals.h"
#include "model/RadioSetup.h"

// Makes a set-up record of the given product type the layout selector for
// the life of the guard.
struct LayoutGuard {
  RadioSetup setup;
  RadioSetup* saved = TheRadioSetup;
  explicit LayoutGuard(int pt) {
    setup.productType = static_cast<std::uint8_t>(pt);
    TheRadioSetup = &setup;
  }
  ~LayoutGuard() { TheRadioSetup = saved; }
  LayoutGuard(const LayoutGuard&) = delete;
  LayoutGuard& operator=(const LayoutGuard&) = delete;
};
