/*
 * Exchanges checksummed command frames with the radio over SerialDriver and builds the service
 * commands on them. A send empties or settles the line, writes command, length, data and sum, and
 * in most cases judges one answer byte. Commands that return data then call ReceiveFrame, which
 * must follow its own request directly, since the next send purges the input. The length byte
 * counts the data plus the sum. Failures other than a refusal mark the driver unsettled for the
 * next send.
 */
#include "serial/ServiceFrames.h"

#include <algorithm>
#include <cstring>

#include "platform/Clock.h"
#include "serial/ByteIo.h"
#include "serial/FrameReader.h"
#include "serial/SerialGlobals.h"
#include "serial/TransferStatus.h"

namespace {
constexpr int kRestReads = 10;
constexpr int kCommandCycles = 10;
constexpr int kRefusedResends = 5;
constexpr unsigned kAlignPauseMs = 25;
constexpr unsigned kNakPauseMs = 50;
constexpr unsigned kCyclePauseMs = 100;
constexpr unsigned kMaxPayload = 132;
constexpr unsigned kChunk = 16;

const LineTimes& Times() {
  static const LineTimes kReal;
  return SerialDriver ? SerialDriver->Times() : kReal;
}

// Each frame starts on empty queues; after a failed exchange, on a quiet
// line.
void StartFrame() {
  if (!SerialDriver) return;
  if (SerialDriver->Unsettled()) {
    SerialDriver->Settle(Times().quietMs, Times().settleMaxMs);
    return;
  }
  SerialDriver->PurgeTx();
  SerialDriver->PurgeRx();
}

// A failed exchange leaves the line unsettled; a refusal does not.
int Settled(int status) {
  if (SerialDriver && status != kTransferOk && status != kTransferRefused)
    SerialDriver->MarkUnsettled();
  return status;
}

// Reads the rest of count bytes from received on, in 16-byte reads.
int ReceiveRest(std::uint8_t* buffer, unsigned count, unsigned* received) {
  // A count of 40 is read as 16, 16 and 8. received grows before the status is checked, so a
  // caller can resume after a short read without losing bytes.
  while (*received < count) {
    const unsigned n = std::min(kChunk, count - *received);
    unsigned came = 0;
    const int r = ReceiveBytes(buffer + *received, n, &came);
    *received += came;
    if (r != kTransferOk) return r;
  }
  return kTransferOk;
}

// Command, length, data (the first byte alone, then 16-byte chunks), sum.
int SendFrameBody(std::uint8_t command, std::uint8_t length, const std::uint8_t* data) {
  if (SendByte(command) != kTransferOk) return kTransferError;
  std::uint8_t sum = command;
  if (SendByte(length) != kTransferOk) return kTransferError;
  sum = static_cast<std::uint8_t>(sum + length);
  unsigned sent = 0;
  // With length 1 there is no data, so data may be null. With length 3 one byte goes here and 3 -
  // 2 = 1 byte below.
  if (length > 1 && SendPayload(data, 1, &sent, &sum) != kTransferOk) return kTransferError;
  if (length > 2 && SendPayload(data + 1, length - 2u, &sent, &sum) != kTransferOk)
    return kTransferError;
  return SendByte(sum) == kTransferOk ? kTransferOk : kTransferError;
}

// Reads the answer byte in up to reads tries: 0 a byte came, else status.
int ReadAnswer(std::uint8_t* answer, int reads) {
  for (int i = 0; i < reads; ++i) {
    int r = ReadByte(answer);
    if (r == kTransferOk) return kTransferOk;
    // Only a time-out is worth another read; an error ends the wait at once.
    if (r == kTransferError) return kTransferError;
  }
  return kTransferTimeout;
}

// The radio accepts with kAck or by echoing the command byte. A refusal pauses 50 ms, so a resend
// never follows it at once. Any other byte is an error, which the callers turn into an unsettled
// line.
int JudgeAnswer(std::uint8_t command, std::uint8_t answer, bool alwaysPause) {
  if (answer == kAck || answer == command) {
    if (alwaysPause || AlignmentActive == 1) SleepMs(kAlignPauseMs);
    return kTransferOk;
  }
  if (answer == kNak) {
    SleepMs(kNakPauseMs);
    return kTransferRefused;
  }
  return kTransferError;
}

// The answer to a sent frame, judged.
int AwaitAnswer(std::uint8_t command, bool alwaysPause) {
  std::uint8_t answer = 0;
  int r = ReadAnswer(&answer, Times().answerReads);
  if (r != kTransferOk) return r;
  return JudgeAnswer(command, answer, alwaysPause);
}

bool Ok(int status) { return status == kTransferOk; }
}  // namespace

int SendFrame(std::uint8_t command, std::uint8_t length, const std::uint8_t* data) {
  StartFrame();
  if (SendFrameBody(command, length, data) != kTransferOk) return Settled(kTransferError);
  return Settled(AwaitAnswer(command, false));
}

// Sends up to three times. A time-out or refusal leads to the next attempt, success or an error
// returns at once, and otherwise the last outcome is returned. The queues are purged only before
// the first attempt.
int SendFrameRetry(std::uint8_t command, std::uint8_t length, const std::uint8_t* data) {
  StartFrame();
  int last = kTransferTimeout;
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (SendFrameBody(command, length, data) != kTransferOk) return Settled(kTransferError);
    std::uint8_t answer = 0;
    int r = ReadByte(&answer);
    // An answer that comes before the line falls quiet is this frame's: a
    // resend would meet it on the way. Without one the line is quiet for
    // the resend.
    if (r == kTransferTimeout && SerialDriver &&
        SerialDriver->ReadLateByte(&answer, Times().quietMs))
      r = kTransferOk;
    if (r == kTransferError) return Settled(kTransferError);
    if (r == kTransferTimeout) {
      last = kTransferTimeout;
      continue;
    }
    last = JudgeAnswer(command, answer, false);
    if (last != kTransferRefused) return Settled(last);
  }
  return Settled(last);
}

// Same frame layout as SendFrameBody, but each byte goes out in its own SendByte call and
// acceptance always pauses 25 ms.
int SendFrameBytewise(std::uint8_t command, std::uint8_t length, const std::uint8_t* data) {
  StartFrame();
  std::uint8_t sum = static_cast<std::uint8_t>(command + length);
  if (SendByte(command) != kTransferOk || SendByte(length) != kTransferOk)
    return Settled(kTransferError);
  for (unsigned i = 0; i + 1 < length; ++i) {
    if (SendByte(data[i]) != kTransferOk) return Settled(kTransferError);
    sum = static_cast<std::uint8_t>(sum + data[i]);
  }
  if (SendByte(sum) != kTransferOk) return Settled(kTransferError);
  return Settled(AwaitAnswer(command, true));
}

int SendFrameNoAnswer(std::uint8_t command, std::uint8_t length, const std::uint8_t* data) {
  StartFrame();
  return Settled(SendFrameBody(command, length, data));
}

int ReceiveFrame(std::uint8_t request, std::uint8_t* length, std::uint8_t* buffer,
                 unsigned bufferSize) {
  *length = 0;
  std::uint8_t frame[1 + kMaxPayload + 1];
  int r = ReadAnswer(&frame[0], Times().answerReads);
  if (r != kTransferOk) return Settled(r);
  *length = frame[0];
  // The length counts the sum too: 7 announces 6 data bytes, with the sum at frame[7]. A length of
  // 0 is taken as no data, which keeps the subtraction from wrapping.
  const unsigned count = frame[0] > 0 ? frame[0] - 1u : 0u;
  // The limit keeps the sum inside frame: 132 data bytes put it at index 133, the last one.
  if (count > kMaxPayload) return Settled(kTransferError);
  if (count > 0) {
    // A reply that pauses part-way goes on where it stopped: bytes that
    // come late, within the reads, count.
    unsigned got = 0;
    int last = kTransferTimeout;
    for (int attempt = 0; attempt < kRestReads && got < count; ++attempt) {
      last = ReceiveRest(frame + 1, count, &got);
      if (last == kTransferError) break;
    }
    if (got < count) return Settled(last == kTransferError ? kTransferError : kTransferTimeout);
  }
  r = ReadAnswer(&frame[1 + count], Times().answerReads);
  if (r != kTransferOk) return Settled(r);
  std::vector<std::uint8_t> data;
  std::size_t used = 0;
  bool good = ReadReplyFrame(request, frame, count + 2, data, used) == FrameRead::Complete;
  // The data is copied, cut to bufferSize, even when the reply check failed, so buffer counts only
  // with an OK status.
  std::memcpy(buffer, frame + 1, std::min(count, bufferSize));
  // Replies to requests below 0xF0 are answered with kAck or kNak, those from 0xF0 up are not. A
  // good reply still fails if its kAck cannot be sent.
  if (request < 0xF0) {
    if (good) return Settled(SendByte(kAck));
    SendByte(kNak);
    return Settled(kTransferError);
  }
  return Settled(good ? kTransferOk : kTransferError);
}

bool SelectTestChannel(std::uint8_t a, std::uint8_t b) {
  const std::uint8_t d[] = {a, b};
  bool ok = Ok(SendFrame(0x30, 3, d));
  SleepMs(100);
  return ok;
}

// status is cleared first, so after a failure all six bytes read 0. Lengths other than 7 and 6 are
// rejected, which keeps the copy within status.
bool ReadServiceStatus(std::uint8_t status[6]) {
  std::memset(status, 0, 6);
  if (!Ok(SendFrame(0x31, 1, nullptr))) return false;
  std::uint8_t length = 0;
  std::uint8_t reply[kMaxPayload] = {};
  if (!Ok(ReceiveFrame(0x31, &length, reply, sizeof reply))) return false;
  if (length != 7 && length != 6) return false;
  // A six-byte reply carries five status bytes; the sixth reads 0.
  std::memcpy(status, reply, length - 1u);
  return true;
}

namespace {
// Runs a whole exchange for one byte; 0 can mean a failed exchange as well as a reading of 0.
std::uint8_t StatusByte(int index) {
  std::uint8_t s[6];
  return ReadServiceStatus(s) ? s[index] : 0;
}
}  // namespace

std::uint8_t ReadBatteryLevel() { return StatusByte(0); }
std::uint8_t ReadNoiseLevel() { return StatusByte(1); }
std::uint8_t ReadRssi() { return StatusByte(2); }

// Repeats whole status exchanges until one succeeds; value stays 0 if none does or attempts is not
// positive.
bool ReadRssiRetry(std::uint8_t* value, int attempts) {
  *value = 0;
  std::uint8_t s[6];
  for (int i = 0; i < attempts; ++i) {
    if (ReadServiceStatus(s)) {
      *value = s[2];
      return true;
    }
  }
  return false;
}

bool ReadVcoStatus(std::uint8_t* level, std::uint8_t* lock) {
  std::uint8_t s[6];
  bool ok = ReadServiceStatus(s);
  *level = s[4];
  *lock = s[5];
  return ok;
}

bool SetVcoDac(std::uint8_t v) {
  const std::uint8_t d[] = {0, v};
  return Ok(SendFrame(0x32, 3, d));
}

bool SetDacValue(std::uint8_t a, std::uint8_t b) {
  const std::uint8_t d[] = {a, b};
  return Ok(SendFrameRetry(0x32, 3, d));
}

// The values 1, 2, 3, 4 go out as 0x33, 5, 1, 2, 3, 4 and the sum 0x42.
bool SetDacQuad(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d4) {
  const std::uint8_t d[] = {a, b, c, d4};
  return Ok(SendFrameBytewise(0x33, 5, d));
}

bool TransmitOn() { return Ok(SendFrame(0x34, 1, nullptr)); }

bool TransmitOff() {
  bool ok = Ok(SendFrame(0x35, 1, nullptr));
  SleepMs(50);
  return ok;
}

// High byte first: 0x1234 goes out as 0x12, 0x34.
bool SetServiceWord(std::uint16_t w) {
  const std::uint8_t d[] = {static_cast<std::uint8_t>(w >> 8), static_cast<std::uint8_t>(w)};
  return Ok(SendFrame(0x36, 3, d));
}

namespace {
bool OneByteCommand(std::uint8_t command, std::uint8_t value) {
  return Ok(SendFrame(command, 2, &value));
}
}  // namespace

bool DcsModulationOn() { return OneByteCommand(0x37, 1); }
bool DcsModulationOff() { return OneByteCommand(0x37, 0); }
// The result is true even when sending fails; such a failure still marks the line unsettled.
bool RestartRadio() {
  SendFrameNoAnswer(0x38, 1, nullptr);
  return true;
}
bool SendCmd39On() { return OneByteCommand(0x39, 1); }
bool SendCmd39Off() { return OneByteCommand(0x39, 0); }

bool SendCmd3B(std::uint8_t a, std::uint8_t b, std::uint8_t c) {
  const std::uint8_t d[] = {a, b, c};
  return Ok(SendFrame(0x3B, 4, d));
}

namespace {
// One EEPROM request with its reply of R = 3, in cycles 100 ms apart; a
// refused request is sent again up to five times within a cycle.
int EepromCycles(std::uint8_t command, const std::uint8_t* request, std::uint8_t requestLength,
                 std::uint8_t out[2]) {
  int status = kTransferError;
  // At most 10 cycles of 5 sends, 50 in all. A cycle is used up by five refusals, another failure
  // or a bad reply; the last status is returned.
  for (int cycle = 0; cycle < kCommandCycles; ++cycle) {
    if (cycle > 0) SleepMs(kCyclePauseMs);
    for (int send = 0; send < kRefusedResends; ++send) {
      status = SendFrame(command, requestLength, request);
      if (status != kTransferRefused) break;
    }
    if (status != kTransferOk) continue;
    std::uint8_t length = 0;
    std::uint8_t reply[kMaxPayload];
    status = ReceiveFrame(command, &length, reply, sizeof reply);
    if (status == kTransferOk && length != 3) status = kTransferError;
    if (status == kTransferOk) {
      if (out) std::memcpy(out, reply, 2);
      return kTransferOk;
    }
  }
  return status;
}
}  // namespace

// bytes is cleared first and filled only on success. Word 0x105 is requested as 0x05.
int EepromRead(unsigned wordAddress, std::uint8_t bytes[2]) {
  bytes[0] = bytes[1] = 0;
  const std::uint8_t request[] = {static_cast<std::uint8_t>(wordAddress)};
  return EepromCycles(0xF0, request, 2, bytes);
}

int EepromWrite(unsigned wordAddress, const std::uint8_t bytes[2]) {
  const std::uint8_t request[] = {static_cast<std::uint8_t>(wordAddress), bytes[0], bytes[1]};
  return EepromCycles(0xF1, request, 4, nullptr);
}

// A refusal uses up a cycle here, without the immediate resends of EepromCycles. Length 0x81 is
// 128 data bytes and the sum.
int FlashReadBlock(std::uint8_t block, std::uint8_t bytes[128]) {
  int status = kTransferError;
  for (int cycle = 0; cycle < kCommandCycles; ++cycle) {
    if (cycle > 0) SleepMs(kCyclePauseMs);
    status = SendFrame(0xF2, 2, &block);
    if (status != kTransferOk) continue;
    std::uint8_t length = 0;
    std::uint8_t reply[kMaxPayload];
    status = ReceiveFrame(0xF2, &length, reply, sizeof reply);
    if (status == kTransferOk && length != 0x81) status = kTransferError;
    if (status == kTransferOk) {
      std::memcpy(bytes, reply, 128);
      return kTransferOk;
    }
  }
  return status;
}

// Length 0x82 is the block number, 128 bytes and the sum. The answer byte alone decides success;
// no reply frame is read.
int FlashWriteBlock(std::uint8_t block, const std::uint8_t bytes[128]) {
  int status = kTransferError;
  for (int cycle = 0; cycle < kCommandCycles; ++cycle) {
    if (cycle > 0) SleepMs(kCyclePauseMs);
    std::uint8_t data[129];
    data[0] = block;
    std::memcpy(data + 1, bytes, 128);
    status = SendFrame(0xF3, 0x82, data);
    if (status == kTransferOk) return kTransferOk;
  }
  // A refusal in the last cycle is reported as an error, so callers do not get kTransferRefused.
  return status == kTransferRefused ? kTransferError : status;
}

// Six bytes are three words; an odd count leaves out its last byte, so 5 reads two words. The
// first failure ends the loop.
int EepromReadRange(unsigned firstWord, unsigned byteCount, std::uint8_t* buffer) {
  for (unsigned i = 0; i * 2 + 1 < byteCount; ++i) {
    int r = EepromRead(firstWord + i, buffer + 2 * i);
    if (r != kTransferOk) return r;
  }
  return kTransferOk;
}

// Stops at the first failure; the words before it stay written in the radio.
int EepromWriteRange(unsigned firstWord, unsigned byteCount, const std::uint8_t* buffer) {
  for (unsigned i = 0; i * 2 + 1 < byteCount; ++i) {
    int r = EepromWrite(firstWord + i, buffer + 2 * i);
    if (r != kTransferOk) return r;
  }
  return kTransferOk;
}
