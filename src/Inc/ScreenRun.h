#pragma once
// How a settings screen plugs into the main frame's commands. Each screen
// family offers one function that registers its runners by command id:
//
//   void RegisterCommonScreens(ScreenRegistrar& frame) {
//     frame.RegisterScreen(32774, [](ScreenRun& run) {
//       CCmScan screen;
//       run.result = screen.DoModal();
//     });
//   }
//
// and the program calls it once at start-up. The runner builds the screen
// on its stack, runs it modally and fills in the record: the modal result
// and, for the Hardware and Model screens, what they report changed. The
// frame does everything around it (storing the model before, decoding it
// after, the refresh mode of the command).
#include <cstdint>
#include <functional>

#include "platform/Window.h"

struct ScreenRun {
  int commandId = 0;
  Window* frame = nullptr;  // parent of the Hardware and Model screens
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

class ScreenRegistrar {
 public:
  virtual ~ScreenRegistrar() = default;
  // Sets the runner of a command (replaces an earlier one).
  virtual void RegisterScreen(int commandId, ScreenRunner runner) = 0;
};
