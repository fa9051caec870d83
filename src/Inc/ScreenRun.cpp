/*
 * Turns a ScreenKind into a runner that builds a screen, runs it modally and destroys it after
 * finish has read it.
 */
#include "Inc/ScreenRun.h"

ScreenRunner RunnerOf(ScreenKind kind) {
  return [kind = std::move(kind)](ScreenRun& run) {
    const std::unique_ptr<Window> screen = kind.make(run);
    run.result = screen->DoModal();
    if (kind.finish) kind.finish(*screen, run);
  };
}

void ScreenRegistrar::RegisterKind(ScreenKind kind) {
  // Read before kind is moved from.
  const int id = kind.commandId;
  if (id == 0) return;
  RegisterScreen(id, RunnerOf(std::move(kind)));
}
