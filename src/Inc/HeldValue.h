#pragma once
// A model list a screen keeps by value (its fields and tests read it
// there): loaded from the image, stored on OK and, given an Active*
// pointer, published while the screen is open. The pointer goes with the
// list: no model code may reach a list that no longer exists.
#include <cstdint>

#include "Inc/HeldList.h"
#include "model/RadioImage.h"

template <class List>
class HeldValue : public HeldList {
 public:
  explicit HeldValue(List& list, List** active = nullptr) : list_(list), active_(active) {}
  ~HeldValue() override { FreeHeld(); }
  HeldValue(const HeldValue&) = delete;
  HeldValue& operator=(const HeldValue&) = delete;

  void LoadHeld() override {
    list_ = List();
    if constexpr (requires { list_.LoadFromImage(RadioImage); }) list_.LoadFromImage(RadioImage);
    Publish();
  }
  void StoreHeld(std::uint8_t* image) override {
    if constexpr (requires { list_.StoreToImage(image); }) list_.StoreToImage(image);
  }
  void FreeHeld() override {
    if (active_ && *active_ == &list_) *active_ = nullptr;
  }
  void Publish() {
    if (active_) *active_ = &list_;
  }

 private:
  List& list_;
  List** active_;
};
