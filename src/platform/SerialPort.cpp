/*
 * Runs one serial line through termios on a non-blocking descriptor, so reads and writes return at
 * once and the waiting is done in poll with a time limit. Open claims the device and puts it in
 * raw mode; SetLine, which needs the open port, then sets rate and framing. A descriptor of -1
 * marks the port closed. The read minimum is remembered beside the driver's own setting so that
 * SetLine can put it back, and the error count is the baseline TakeLineErrors compares with.
 */
#include "platform/SerialPort.h"

#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/Clock.h"
#include "platform/LineOrder.h"

namespace {
// B0 stands for a rate not in the table. As a termios speed it would mean hang up, so SetLine
// refuses it before touching the line.
speed_t SpeedCode(unsigned baud) {
  switch (baud) {
    case 1200:
      return B1200;
    case 2400:
      return B2400;
    case 4800:
      return B4800;
    case 9600:
      return B9600;
    case 19200:
      return B19200;
    case 38400:
      return B38400;
    case 57600:
      return B57600;
    case 115200:
      return B115200;
    default:
      return B0;
  }
}

SerialOpenError FromErrno(int e) {
  switch (e) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
      return SerialOpenError::NotFound;
    case EBUSY:
    case EWOULDBLOCK:
      return SerialOpenError::Busy;
    case EACCES:
    case EPERM:
      return SerialOpenError::NotPermitted;
    case ENOTTY:
      return SerialOpenError::NotSerial;
    default:
      return SerialOpenError::Other;
  }
}

// TIOCMBIS and TIOCMBIC change just the lines in the mask, so setting DTR leaves RTS as it was.
bool ModemLine(int fd, int bit, bool on) {
  if (fd < 0) return false;
  return ioctl(fd, on ? TIOCMBIS : TIOCMBIC, &bit) == 0;
}
}  // namespace

const char* SerialOpenErrorText(SerialOpenError e) {
  switch (e) {
    case SerialOpenError::None:
      return "no error";
    case SerialOpenError::NotFound:
      return "no such port";
    case SerialOpenError::Busy:
      return "in use by another program";
    case SerialOpenError::NotPermitted:
      return "permission denied; the user must be in the dialout group";
    case SerialOpenError::NotSerial:
      return "not a serial port";
    case SerialOpenError::Other:
      break;
  }
  return "cannot be opened";
}

SerialPort::~SerialPort() { Close(); }

// The port held before is closed first, even when the new one then fails. The member descriptor is
// set only after the last check, so IsOpen stays false after a failure.
bool SerialPort::Open(const std::string& path) {
  Close();
  path_ = path;
  openError_ = SerialOpenError::None;
  // O_NOCTTY keeps the port from becoming the controlling terminal, O_NONBLOCK keeps open from
  // waiting for a carrier, and O_CLOEXEC keeps the descriptor from programs started later.
  int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    openError_ = FromErrno(errno);
    return false;
  }
  // The lock keeps out other programs that lock (and root, whom TIOCEXCL
  // does not stop); TIOCEXCL keeps out those that do not.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0 || ioctl(fd, TIOCEXCL) != 0) {
    // ENOTTY comes from TIOCEXCL on something that is no terminal, such as a plain file, which can
    // be locked all the same.
    openError_ = errno == ENOTTY ? SerialOpenError::NotSerial : SerialOpenError::Busy;
    ::close(fd);
    return false;
  }
  termios t{};
  if (tcgetattr(fd, &t) != 0) {
    openError_ = SerialOpenError::NotSerial;
    ::close(fd);
    return false;
  }
  cfmakeraw(&t);
  t.c_cflag |= CLOCAL | CREAD;
  t.c_cc[VMIN] = 1;
  t.c_cc[VTIME] = 0;
  tcsetattr(fd, TCSANOW, &t);
  fd_ = fd;
  readMinimum_ = 1;
  // Errors counted before this open become the baseline and are not reported. The count is read
  // through the member descriptor, which must be set by now.
  errorCount_ = ReadErrorCount();
  return true;
}

void SerialPort::Close() {
  if (fd_ < 0) return;
  // The exclusive mark belongs to the terminal, not to this descriptor, so it is taken off while
  // the descriptor is still valid.
  ioctl(fd_, TIOCNXCL);
  ::close(fd_);
  fd_ = -1;
}

bool SerialPort::SetLine(unsigned baud, int dataBits, int parity, int stopBits) {
  speed_t speed = SpeedCode(baud);
  if (fd_ < 0 || speed == B0) return false;
  termios t{};
  if (tcgetattr(fd_, &t) != 0) return false;
  cfmakeraw(&t);
  cfsetispeed(&t, speed);
  cfsetospeed(&t, speed);
  // CSIZE is a mask of several bits; without clearing it the new size would mix with the old one.
  t.c_cflag &= ~(CSIZE | CSTOPB | PARENB | PARODD | CRTSCTS);
  t.c_cflag |= CLOCAL | CREAD | HUPCL;
  switch (dataBits) {
    case 5:
      t.c_cflag |= CS5;
      break;
    case 6:
      t.c_cflag |= CS6;
      break;
    case 7:
      t.c_cflag |= CS7;
      break;
    default:
      t.c_cflag |= CS8;
      break;
  }
  if (stopBits == 2) t.c_cflag |= CSTOPB;
  if (parity == 1) t.c_cflag |= PARENB | PARODD;
  if (parity == 2) t.c_cflag |= PARENB;
  t.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK | ISTRIP);
  t.c_cc[VSTART] = 0x11;
  t.c_cc[VSTOP] = 0x13;
  // cfmakeraw resets the minimum to 1; this keeps what SetReadMinimum chose.
  t.c_cc[VMIN] = static_cast<cc_t>(readMinimum_);
  t.c_cc[VTIME] = 0;
  return tcsetattr(fd_, TCSANOW, &t) == 0;
}

bool SerialPort::SetReadMinimum(unsigned minimum) {
  // The setting is a single byte: 0 becomes 1 and 300 becomes 255.
  minimum = std::clamp(minimum, 1u, 255u);
  if (fd_ < 0) return false;
  if (minimum == readMinimum_) return true;
  // A non-blocking read still takes what is there; only the poll waits
  // for the minimum.
  termios t{};
  if (tcgetattr(fd_, &t) != 0) return false;
  t.c_cc[VMIN] = static_cast<cc_t>(minimum);
  t.c_cc[VTIME] = 0;
  if (tcsetattr(fd_, TCSANOW, &t) != 0) return false;
  readMinimum_ = minimum;
  return true;
}

bool SerialPort::SetDtr(bool on) { return ModemLine(fd_, TIOCM_DTR, on); }
bool SerialPort::SetRts(bool on) { return ModemLine(fd_, TIOCM_RTS, on); }

void SerialPort::PurgeRx() {
  if (fd_ >= 0) tcflush(fd_, TCIFLUSH);
}
void SerialPort::PurgeTx() {
  if (fd_ >= 0) tcflush(fd_, TCOFLUSH);
}

int SerialPort::Write(const std::uint8_t* data, std::size_t count, unsigned timeoutMs) {
  if (fd_ < 0) return -1;
  std::size_t done = 0;
  const std::uint32_t start = TimeGetTime();
  LineOrder::Sending();
  while (done < count) {
    ssize_t n = ::write(fd_, data + done, count - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno != EAGAIN && errno != EINTR) return -1;
    // Unsigned subtraction stays right when the clock wraps: from 0xFFFFFFF0 to 0x10 is 32.
    std::uint32_t spent = TimeGetTime() - start;
    if (spent >= timeoutMs) break;
    pollfd p{fd_, POLLOUT, 0};
    if (poll(&p, 1, static_cast<int>(timeoutMs - spent)) < 0 && errno != EINTR) return -1;
    if (p.revents & (POLLERR | POLLHUP | POLLNVAL)) return -1;
  }
  return static_cast<int>(done);
}

int SerialPort::ReadSome(std::uint8_t* buffer, std::size_t count, unsigned waitMs) {
  if (fd_ < 0) return -1;
  bool hungUp = false;
  for (;;) {
    // Without blocking a read takes what is there, fewer than the read
    // minimum too; nothing there reads -1 (EAGAIN).
    ssize_t n = ::read(fd_, buffer, count);
    if (n > 0) {
      LineOrder::Received();
      return static_cast<int>(n);
    }
    if (n < 0 && errno != EAGAIN && errno != EINTR) return -1;
    // After a hang-up one more read has fetched what was still waiting; only when that is empty
    // does the caller get -1, not 0.
    if (hungUp) return -1;
    if (waitMs == 0) return 0;
    pollfd p{fd_, POLLIN, 0};
    int r = poll(&p, 1, static_cast<int>(waitMs));
    if (r < 0 && errno != EINTR) return -1;
    if (r == 0) return 0;
    if (p.revents & (POLLERR | POLLNVAL)) return -1;
    hungUp = (p.revents & POLLHUP) != 0;
    waitMs = 0;  // one more read takes what arrived
  }
}

std::uint64_t SerialPort::ReadErrorCount() const {
  serial_icounter_struct c{};
  if (fd_ < 0 || ioctl(fd_, TIOCGICOUNT, &c) != 0) return 0;
  // Widened before adding, so the sum of the counters cannot overflow.
  return static_cast<std::uint64_t>(c.frame) + c.overrun + c.parity + c.brk + c.buf_overrun;
}

// The baseline moves with each call: from 3 to 5 says true, and a next call still at 5 says false.
bool SerialPort::TakeLineErrors() {
  std::uint64_t now = ReadErrorCount();
  bool changed = now != errorCount_;
  errorCount_ = now;
  return changed;
}
