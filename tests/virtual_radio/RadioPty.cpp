/*
 * Opens a raw pseudo-terminal pair and keeps both ends open, so that the settings the computer
 * gives the port can be read back through slave; after a failed openpty both ends are -1 and the
 * path is empty.
 */
#include "RadioPty.h"

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>

RadioPty::RadioPty() {
  char name[256] = {};
  if (openpty(&master, &slave, name, nullptr, nullptr) != 0) {
    master = slave = -1;
    return;
  }
  path_ = name;
  // Raw at once: a cooked slave would echo the radio's own bytes back.
  termios t{};
  tcgetattr(slave, &t);
  cfmakeraw(&t);
  tcsetattr(slave, TCSANOW, &t);
  fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
}

// Both ends become -1, so the destructor's Close after an earlier one does nothing.
void RadioPty::Close() {
  if (master >= 0) close(master);
  master = -1;
  if (slave >= 0) close(slave);
  slave = -1;
}

unsigned RadioPty::Baud() const {
  termios t{};
  if (slave < 0 || tcgetattr(slave, &t) != 0) return 0;
  switch (cfgetospeed(&t)) {
    case B9600:
      return 9600;
    case B19200:
      return 19200;
    case B38400:
      return 38400;
    default:
      return 1;
  }
}

std::int64_t NowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
