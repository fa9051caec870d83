#pragma once
// A serial port by device path: the stand-in for the communications API.
// Termios does the I/O (it also serves pseudo-terminals, which libserialport
// refuses); libserialport lists the ports (SerialPortList).
#include <cstddef>
#include <cstdint>
#include <string>

enum class SerialOpenError { None, NotFound, Busy, NotPermitted, NotSerial, Other };

// "not found", "in use by another program", ... for messages.
const char* SerialOpenErrorText(SerialOpenError e);

class SerialPort {
 public:
  SerialPort() = default;
  ~SerialPort();
  SerialPort(const SerialPort&) = delete;
  SerialPort& operator=(const SerialPort&) = delete;

  // Opens path for reading and writing, exclusively (TIOCEXCL and a lock),
  // in raw mode. Another open of the same device by any program fails Busy.
  bool Open(const std::string& path);
  void Close();
  bool IsOpen() const { return fd_ >= 0; }
  SerialOpenError LastOpenError() const { return openError_; }
  const std::string& Path() const { return path_; }

  // Line settings; stopBits 1 or 2, parity 0 none, 1 odd, 2 even.
  bool SetLine(unsigned baud, int dataBits, int parity, int stopBits);
  // Modem lines; a pseudo-terminal has none and refuses (false, harmless).
  bool SetDtr(bool on);
  bool SetRts(bool on);
  void PurgeRx();
  void PurgeTx();

  // Writes all bytes within timeoutMs; returns the count written, -1 on a
  // failed write (the device went away).
  int Write(const std::uint8_t* data, std::size_t count, unsigned timeoutMs);
  // Waits up to waitMs for input and reads what is there, at most count
  // bytes: the count read (0 when none came), -1 when the device failed or
  // hung up.
  int ReadSome(std::uint8_t* buffer, std::size_t count, unsigned waitMs);
  // The wait of ReadSome ends once minimum bytes are there (1 to 255), or
  // at its time-out: a reader that expects a block wakes once for it, not
  // once for every byte.
  bool SetReadMinimum(unsigned minimum);
  // True when the driver counted framing, parity, overrun or break errors
  // since the last call (drivers without counters report none).
  bool TakeLineErrors();

 private:
  int fd_ = -1;
  std::string path_;
  SerialOpenError openError_ = SerialOpenError::None;
  std::uint64_t errorCount_ = 0;
  unsigned readMinimum_ = 1;
  std::uint64_t ReadErrorCount() const;
};
