#pragma once
// A model list a screen loads from the image and publishes through one of
// the Active* pointers the model's text functions read. The pointer goes
// with the list: no model code may reach a list that no longer exists.
#include <memory>

#include "Inc/HeldList.h"
#include "model/RadioImage.h"

template <class List>
class PublishedList : public HeldList {
 public:
  explicit PublishedList(List*& active) : active_(active) {}
  ~PublishedList() override { Free(); }
  PublishedList(const PublishedList&) = delete;
  PublishedList& operator=(const PublishedList&) = delete;

  List& Load() {
    Free();
    list_ = std::make_unique<List>();
    list_->LoadFromImage(RadioImage);
    active_ = list_.get();
    return *list_;
  }
  void Free() {
    if (list_ && active_ == list_.get()) active_ = nullptr;
    list_.reset();
  }

  void LoadHeld() override { Load(); }
  void StoreHeld(std::uint8_t* image) override {
    if (list_) list_->StoreToImage(image);
  }
  void FreeHeld() override { Free(); }

  List* get() const { return list_.get(); }
  List* operator->() const { return list_.get(); }
  List& operator*() const { return *list_; }
  explicit operator bool() const { return list_ != nullptr; }

 private:
  List*& active_;
  std::unique_ptr<List> list_;
};
