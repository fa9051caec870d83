#pragma once
// A screen or property sheet built without being shown, for its texts. Its
// window goes when the reader is done, whichever way the reader ends.
#include <memory>
#include <utility>

namespace report {

template <class Window>
class HiddenWindow {
 public:
  explicit HiddenWindow(std::unique_ptr<Window> made) : window_(std::move(made)) {
    created_ = window_->Create();
  }
  ~HiddenWindow() {
    if (created_) window_->DestroyWindow();
  }
  HiddenWindow(const HiddenWindow&) = delete;
  HiddenWindow& operator=(const HiddenWindow&) = delete;

  bool Created() const { return created_; }
  Window* operator->() const { return window_.get(); }
  Window& operator*() const { return *window_; }

  // Page p of a sheet, made the active page first so that its window exists.
  template <class Page>
  Page* PageAt(int p) const {
    window_->SetActivePage(p);
    return dynamic_cast<Page*>(window_->GetPage(p));
  }

 private:
  std::unique_ptr<Window> window_;
  bool created_ = false;
};

}  // namespace report
