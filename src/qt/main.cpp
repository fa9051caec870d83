#include <fontconfig/fontconfig.h>

#include <QApplication>
#include <QTimer>
#include <thread>

#include "qt/QtProgram.h"

int main(int argc, char** argv) {
  // Reading the font configuration is a good part of the start and needs
  // nothing else: it runs while the application object and the menus are
  // made, and the window waits for it before its first text.
  std::jthread fonts([] { FcInit(); });
  QApplication app(argc, argv);
  QtProgram program(argc, argv, [&fonts] {
    if (fonts.joinable()) fonts.join();
  });
  if (!program.Start()) return program.HandedOver() ? 0 : 1;
  // Used only by the start-up test: leave after the window has been shown,
  // reporting whether it was visible.
  bool ok = false;
  int exitAfter = qEnvironmentVariableIntValue("KM31WIN_EXIT_AFTER_MS", &ok);
  if (ok && exitAfter > 0)
    QTimer::singleShot(exitAfter, &app, [&] { app.exit(program.MainWindowShown() ? 0 : 2); });
  return app.exec();
}
