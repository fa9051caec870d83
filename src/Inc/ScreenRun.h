#pragma once
// How the screens plug into the main frame's commands. Each screen family
// offers one function that registers its screens by command id, and
// app/AllScreens.h registers every family, for the program and the tests
// alike. A settings screen or sheet registers as a ScreenKind: how it is
// built, and what the command reads of it after its modal run; the frame
// does everything around it (storing the model before, decoding it after,
// the refresh mode of the command). Every ScreenKind is also a case of the
// conformance suite. Inc/BindingTable.h shows a whole screen.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/Window.h"

class ModelDocument;

struct ScreenRun {
  int commandId = 0;
  Window* frame = nullptr;            // parent of the Hardware and Model screens
  ModelDocument* document = nullptr;  // where a screen asks for a new data set
  std::uint8_t* image = nullptr;
  int variant = 0;                        // Key Function: 1 to 4
  std::uint32_t* customColors = nullptr;  // Color of line: 16 colours
  // Filled in by the runner.
  int result = IDCANCEL;
  bool otherHardwareChanged = false;
  bool bandChanged = false;
  bool productTypeChanged = false;
};
using ScreenRunner = std::function<void(ScreenRun&)>;

// A settings screen or sheet as its command opens it.
struct ScreenKind {
  // 0: no command opens it (a page only the report and the export build
  // hidden); it is registered for the conformance suites alone.
  int commandId = 0;
  std::string name;  // short and stable ("Hardware"): names its conformance cases
  // Builds the screen, or the sheet with its pages, not yet created.
  std::function<std::unique_ptr<Window>(ScreenRun&)> make;
  // After the modal run: what the command reads of the screen (may be empty).
  std::function<void(Window&, ScreenRun&)> finish;
};

// A kind whose screen is built by its default constructor (no parent), or
// with the frame as its parent when it has no default constructor.
template <class Screen>
ScreenKind KindOf(int commandId, std::string name) {
  ScreenKind kind;
  kind.commandId = commandId;
  kind.name = std::move(name);
  kind.make = [](ScreenRun& run) -> std::unique_ptr<Window> {
    if constexpr (std::is_default_constructible_v<Screen>)
      return std::make_unique<Screen>();
    else
      return std::make_unique<Screen>(run.frame);
  };
  return kind;
}

// A sheet's kind: make builds the sheet with its pages, not yet created,
// from nothing or from the run.
template <class MakeSheet>
ScreenKind SheetKind(int commandId, std::string name, MakeSheet make) {
  ScreenKind kind;
  kind.commandId = commandId;
  kind.name = std::move(name);
  kind.make = [make = std::move(make)](ScreenRun& run) -> std::unique_ptr<Window> {
    if constexpr (std::is_invocable_v<const MakeSheet&, ScreenRun&>)
      return make(run);
    else
      return make();
  };
  return kind;
}

// Builds the kind's screen, runs it modally and finishes.
ScreenRunner RunnerOf(ScreenKind kind);

class ScreenRegistrar {
 public:
  virtual ~ScreenRegistrar() = default;
  // Sets the runner of a command (replaces an earlier one).
  virtual void RegisterScreen(int commandId, ScreenRunner runner) = 0;
  // A settings screen or sheet: its runner, and a conformance case.
  virtual void RegisterKind(ScreenKind kind);
};
