/*
 * Builds the single-value status readers and the EEPROM range transfers from the port's virtual
 * commands.
 */
#include "align/AlignServicePort.h"

namespace {
// A failed read gives 0, which the caller cannot tell from a real reading of 0.
int StatusByte(AlignServicePort& port, int k) {
  std::uint8_t s[6] = {};
  return port.ReadServiceStatus(s) ? s[k] : 0;
}
}  // namespace

bool AlignServicePort::ReadVcoStatus(int& level, int& lock) {
  std::uint8_t s[6] = {};
  const bool ok = ReadServiceStatus(s);
  level = ok ? s[4] : 0;
  lock = ok ? s[5] : 0;
  return ok;
}

bool AlignServicePort::ReadRssiRetry(int& value, int n) {
  value = 0;
  for (int i = 0; i < n; ++i) {
    std::uint8_t s[6] = {};
    if (ReadServiceStatus(s)) {
      value = s[2];
      return true;
    }
  }
  return false;
}

int AlignServicePort::ReadRssi() { return StatusByte(*this, 2); }
int AlignServicePort::ReadBatteryLevel() { return StatusByte(*this, 0); }
int AlignServicePort::ReadNoiseLevel() { return StatusByte(*this, 1); }

int AlignServicePort::EepromReadRange(int firstWord, int count, std::uint8_t* buf) {
  // Moves whole words only: count 5 transfers bytes 0 to 3 and leaves the fifth alone; count 0 or
  // 1 does nothing and returns 0.
  for (int i = 0; i + 1 < count; i += 2)
    if (int st = EepromRead(firstWord + i / 2, buf + i); st != 0) return st;
  return 0;
}

int AlignServicePort::EepromWriteRange(int firstWord, int count, const std::uint8_t* buf) {
  // Words written before a failure stay written.
  for (int i = 0; i + 1 < count; i += 2)
    if (int st = EepromWrite(firstWord + i / 2, buf + i); st != 0) return st;
  return 0;
}
