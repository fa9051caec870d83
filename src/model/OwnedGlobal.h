#pragma once
#include <memory>
#include <type_traits>
#include <utility>

// The owner of the object behind one global pointer: the global only points
// at what the owner holds, and is cleared when the owner lets it go, so it
// never dangles. A global that points elsewhere (an object of a test, or a
// scope that stands in for a while) is left as it is.
template <class T>
class OwnedGlobal {
 public:
  using Pointer = std::remove_extent_t<T>*;

  explicit OwnedGlobal(Pointer& global) : global_(global) {}
  ~OwnedGlobal() { Reset(); }
  OwnedGlobal(const OwnedGlobal&) = delete;
  OwnedGlobal& operator=(const OwnedGlobal&) = delete;

  // Frees what was held, then makes the object (an array: of that many
  // zeros) and points the global at it.
  template <class... Args>
  Pointer Make(Args&&... args) {
    Reset();
    return Hold(std::make_unique<T>(std::forward<Args>(args)...));
  }
  // Frees what was held, then holds object and points the global at it.
  Pointer Set(std::unique_ptr<T> object) {
    Reset();
    return Hold(std::move(object));
  }
  // Gives up the object, clearing the global first.
  std::unique_ptr<T> Take() {
    if (owned_ && global_ == owned_.get()) global_ = nullptr;
    return std::move(owned_);
  }
  void Reset() { Take().reset(); }

 private:
  Pointer Hold(std::unique_ptr<T> object) {
    owned_ = std::move(object);
    global_ = owned_.get();
    return global_;
  }

  Pointer& global_;
  std::unique_ptr<T> owned_;
};
