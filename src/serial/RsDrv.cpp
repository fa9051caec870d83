/*
 * Drives one serial port for byte exchanges with time-outs. Open copies NextLineSettings and sets
 * the line; later changes to those settings count only after another Open or ReapplyLineSettings.
 * Writes and reads stamp lastTrafficMs_, and Settle and ReadLateByte measure the quiet on the line
 * from it. Calls on a closed port fail or do nothing.
 */
#include "serial/RsDrv.h"

#include <algorithm>

#include "platform/Clock.h"
#include "serial/SerialGlobals.h"

RsDrv::RsDrv() : port_(std::make_unique<SerialPort>()) {}

RsDrv::~RsDrv() { CloseSequence(); }

bool RsDrv::Open() {
  CloseSequence();
  line_ = NextLineSettings;
  openError_ = SerialOpenError::None;
  if (!port_->Open(line_.port)) {
    openError_ = port_->LastOpenError();
    CloseSequence();
    return false;
  }
  // An override of 0 means the default constant.
  readConstantMs_ =
      readTimeoutOverride_ != 0 ? static_cast<unsigned>(readTimeoutOverride_) : kReadConstantMs;
  return ApplyLineSettings();
}

bool RsDrv::ApplyLineSettings() {
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) SleepMs(kSecondPassDelayMs);
    if (!port_->SetLine(line_.baud, line_.dataBits, line_.parity, line_.stopBits)) return false;
    // A pseudo-terminal has no modem lines; its refusal is harmless.
    port_->SetDtr(true);
    port_->SetRts(true);
  }
  return true;
}

void RsDrv::Close() { CloseSequence(); }

// Does nothing on a closed port, so Open, Close and the destructor can all call it. The control
// lines are dropped, the queues emptied and the lines raised again before the port closes.
void RsDrv::CloseSequence() {
  if (!port_->IsOpen()) return;
  port_->SetDtr(false);
  port_->SetRts(false);
  port_->PurgeRx();
  port_->PurgeTx();
  port_->SetDtr(true);
  port_->SetRts(true);
  port_->Close();
}

bool RsDrv::ReapplyLineSettings() {
  if (!IsOpen()) return false;
  // The port stays open, so its name is kept even when NextLineSettings names another.
  std::string port = line_.port;
  line_ = NextLineSettings;
  line_.port = port;
  return ApplyLineSettings();
}

bool RsDrv::WriteBytes(const std::uint8_t* bytes, unsigned count) {
  if (count > kQueueSize || !IsOpen()) return false;
  if (count == 0) return true;
  unsigned timeout = kWriteConstantMs + kWriteMultiplierMs * count;
  const bool written = port_->Write(bytes, count, timeout) == static_cast<int>(count);
  lastTrafficMs_ = TimeGetTime();
  return written;
}

// Returns the number of bytes read, fewer than count after a time-out, or -1 when the port fails.
int RsDrv::ReadWithTimeouts(std::uint8_t* buffer, unsigned count) {
  // The total time-out runs from the start; the interval one between bytes.
  const std::uint32_t start = TimeGetTime();
  const unsigned total = readConstantMs_ + kReadMultiplierMs * count;
  unsigned got = 0;
  std::uint32_t lastByte = start;
  while (got < count) {
    // What has arrived is taken before a time-out is judged: a late wake-up
    // of this thread must not turn bytes that came in time into a time-out.
    int n = port_->ReadSome(buffer + got, count - got, 0);
    if (n < 0) return -1;
    if (n > 0) {
      got += static_cast<unsigned>(n);
      lastByte = lastTrafficMs_ = TimeGetTime();
      continue;
    }
    std::uint32_t now = TimeGetTime();
    // Unsigned differences stay right when the 32-bit millisecond count wraps round.
    unsigned spent = now - start;
    if (spent >= total) break;
    unsigned wait = std::min(total - spent, kReadIntervalMs);
    // The interval limit starts with the first byte; until then only the total time-out can end
    // the wait.
    if (got > 0) {
      unsigned gap = now - lastByte;
      if (gap >= kReadIntervalMs) break;
      wait = std::min(wait, kReadIntervalMs - gap);
    }
    // One wake-up for the rest of the block, not one per byte: a busy
    // machine makes every wake-up late. The interval is judged at each
    // wake-up, at least every interval.
    port_->SetReadMinimum(count - got);
    n = port_->ReadSome(buffer + got, count - got, wait);
    if (n < 0) return -1;
    if (n > 0) {
      got += static_cast<unsigned>(n);
      lastByte = lastTrafficMs_ = TimeGetTime();
    }
  }
  return static_cast<int>(got);
}

// A time-out shows as Ok with a count of 0, whereas ReadBytes gives Failed for a short block and
// tells in received how much came.
RsDrv::ReadResult RsDrv::ReadByte(std::uint8_t* byte, unsigned* count) {
  *count = 0;
  if (!IsOpen()) return ReadResult::Failed;
  if (port_->TakeLineErrors()) return ReadResult::LineError;
  int n = ReadWithTimeouts(byte, 1);
  if (n < 0) return ReadResult::Failed;
  *count = static_cast<unsigned>(n);
  return ReadResult::Ok;
}

RsDrv::ReadResult RsDrv::ReadBytes(std::uint8_t* buffer, unsigned count, unsigned* received) {
  if (received) *received = 0;
  if (!IsOpen()) return ReadResult::Failed;
  if (port_->TakeLineErrors()) return ReadResult::LineError;
  int n = ReadWithTimeouts(buffer, count);
  if (received && n > 0) *received = static_cast<unsigned>(n);
  return n == static_cast<int>(count) ? ReadResult::Ok : ReadResult::Failed;
}

void RsDrv::Settle(unsigned quietMs, unsigned maxMs) {
  unsettled_ = false;
  if (!IsOpen()) return;
  // ReadWithTimeouts may have left a higher minimum, under which a single byte might not end the
  // wait early.
  port_->SetReadMinimum(1);
  const std::uint32_t start = TimeGetTime();
  std::uint8_t drop[64];
  for (;;) {
    // What is queued already counts as traffic now.
    int n = port_->ReadSome(drop, sizeof drop, 0);
    if (n < 0) break;
    const std::uint32_t now = TimeGetTime();
    if (n > 0) {
      lastTrafficMs_ = now;
      continue;
    }
    const unsigned quiet = now - lastTrafficMs_;
    const unsigned spent = now - start;
    if (quiet >= quietMs || spent >= maxMs) break;
    // With quietMs 50 and the last traffic 30 ms ago, this waits 20 ms at most.
    n = port_->ReadSome(drop, sizeof drop, std::min(quietMs - quiet, maxMs - spent));
    if (n < 0) break;
    if (n > 0) lastTrafficMs_ = TimeGetTime();
  }
  port_->PurgeTx();
  port_->PurgeRx();
}

// Quiet is counted from the last traffic, not from the call, so the time may already be up; a byte
// in the queue is still taken first.
bool RsDrv::ReadLateByte(std::uint8_t* byte, unsigned quietMs) {
  if (!IsOpen()) return false;
  port_->SetReadMinimum(1);
  for (;;) {
    int n = port_->ReadSome(byte, 1, 0);
    if (n < 0) return false;
    const std::uint32_t now = TimeGetTime();
    if (n > 0) {
      lastTrafficMs_ = now;
      return true;
    }
    const unsigned quiet = now - lastTrafficMs_;
    if (quiet >= quietMs) return false;
    n = port_->ReadSome(byte, 1, quietMs - quiet);
    if (n < 0) return false;
    if (n > 0) {
      lastTrafficMs_ = TimeGetTime();
      return true;
    }
  }
}

// The echo overwrites buffer and is not compared here, so a caller that wants to check it must
// keep a copy.
bool RsDrv::WriteEcho(std::uint8_t* buffer, unsigned count) {
  if (!WriteBytes(buffer, count)) return false;
  return ReadBytes(buffer, count) == ReadResult::Ok;
}

void RsDrv::PurgeRx() {
  if (IsOpen()) port_->PurgeRx();
}
void RsDrv::PurgeTx() {
  if (IsOpen()) port_->PurgeTx();
}
