#pragma once
// The user steps of the common screens' edit tables: a selection, a typed
// text or a click, by control id; and the image a model change makes.
#include <cstdint>
#include <functional>
#include <string>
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

class StepScreenTest : public ScreenTest {
 protected:
  static void Do(Window& w, const Step& s) {
    switch (s.kind) {
      case Step::Select:
        Select(w, s.id, s.item);
        break;
      case Step::Type:
        Type(w, s.id, s.text);
        break;
      case Step::Click:
        Click(w, s.id);
        break;
    }
  }
  // Runs screen with the steps, then OK or Cancel; returns the result.
  int RunSteps(Window& screen, std::vector<Step> steps, bool ok) {
    return Run(screen, [steps, ok](Window& w) {
      for (const Step& s : steps) Do(w, s);
      ok ? PressOk(w) : PressCancel(w);
    });
  }
  // The image with model M loaded, changed and stored again.
  template <class M>
  static std::vector<std::uint8_t> With(std::vector<std::uint8_t> image,
                                        const std::function<void(M&)>& change) {
    M m;
    m.LoadFromImage(image.data());
    change(m);
    m.StoreToImage(image.data());
    return image;
  }
};
