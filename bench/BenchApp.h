#pragma once
// The one application object of a bench of the Qt window, offscreen unless
// the caller's environment names a platform.
#include <stdlib.h>

#include <QApplication>

inline QApplication& App() {
  static int argc = 1;
  static char name[] = "bench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return new QApplication(argc, argv);
  }();
  return *app;
}
