#include "qt/LockKeys.h"

#include <QGuiApplication>

// Kept apart: the X11 headers define names (Window) that the platform uses.
#ifdef KM_HAVE_X11
#include <X11/XKBlib.h>
#endif

LockKeys LockKeys::Read() {
  LockKeys s;
#ifdef KM_HAVE_X11
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 && x11->display() && QGuiApplication::platformName() == QLatin1String("xcb")) {
    unsigned state = 0;
    if (XkbGetIndicatorState(x11->display(), XkbUseCoreKbd, &state) == 0) {
      s.caps = state & 1;
      s.num = state & 2;
      s.scroll = state & 4;
    }
  }
#endif
  return s;
}
