#pragma once
// The user steps of the screens' edit tables: a selection, a typed text or a
// click, by control id; and the image a model change makes.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ScreenTest.h"

struct Step {
  enum Kind { Select, Type, Click } kind;
  int id;
  int item = 0;
  std::string text;
};
inline Step Pick(int id, int item) { return {Step::Select, id, item, ""}; }
inline Step Enter(int id, std::string text) { return {Step::Type, id, 0, std::move(text)}; }
inline Step Press(int id) { return {Step::Click, id, 0, ""}; }

// The image with a model loaded from it, changed and stored back.
template <class Model>
std::vector<std::uint8_t> WithModel(std::vector<std::uint8_t> image,
                                    const std::function<void(Model&)>& change) {
  Model m;
  m.LoadFromImage(image.data());
  change(m);
  m.StoreToImage(image.data());
  return image;
}

// A screen fixture that can play steps: Base is ScreenTest or one made from it.
template <class Base>
class WithSteps : public Base {
 protected:
  static void Do(Window& w, const Step& s) {
    switch (s.kind) {
      case Step::Select:
        Base::Select(w, s.id, s.item);
        break;
      case Step::Type:
        Base::Type(w, s.id, s.text);
        break;
      case Step::Click:
        Base::Click(w, s.id);
        break;
    }
  }
  // The script that plays the steps, then presses OK or Cancel.
  static std::function<void(Window&)> Steps(std::vector<Step> steps, bool ok) {
    return [steps = std::move(steps), ok](Window& w) {
      for (const Step& s : steps) Do(w, s);
      ok ? Base::PressOk(w) : Base::PressCancel(w);
    };
  }
  // Runs screen with the steps, then OK or Cancel; returns the result.
  int RunSteps(Window& screen, std::vector<Step> steps, bool ok) {
    return this->Run(screen, Steps(std::move(steps), ok));
  }
  template <class Model>
  static std::vector<std::uint8_t> With(std::vector<std::uint8_t> image,
                                        const std::function<void(Model&)>& change) {
    return WithModel<Model>(std::move(image), change);
  }
};

using StepScreenTest = WithSteps<ScreenTest>;
