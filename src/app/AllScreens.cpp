/*
 * Runs every screen family's registration against one registrar, either the real frame or a
 * collector that only gathers the settings screens.
 */
#include "app/AllScreens.h"

#include "Signal/SignalScreens.h"
#include "app/ChannelScreens.h"
#include "app/ShellScreens.h"
#include "channel/ChannelSheets.h"
#include "common/CommonScreens.h"

void RegisterAllScreens(ScreenRegistrar& frame) {
  RegisterShellScreens(frame);
  RegisterChannelScreens(frame);
  RegisterCommonScreens(frame);
  RegisterChannelSheets(frame);
  RegisterSignalScreens(frame);
}

std::vector<ScreenKind> SettingsScreenKinds() {
  struct Collector : ScreenRegistrar {
    void RegisterScreen(int, ScreenRunner) override {}
    void RegisterKind(ScreenKind kind) override { kinds.push_back(std::move(kind)); }
    std::vector<ScreenKind> kinds;
  } collector;
  RegisterAllScreens(collector);
  // A member is not moved implicitly on return; without std::move the list would be copied.
  return std::move(collector.kinds);
}
