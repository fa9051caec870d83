/*
 * Wraps SerialDriver for the transfers: opens and retunes the port, moves bytes, and turns driver
 * results into ok, timeout or error codes. The payload functions are built on SendBytes and
 * ReceiveBytes and keep a running checksum for the caller. Line settings pass through the shared
 * NextLineSettings, which must be filled before the driver opens or reapplies them. With a null
 * SerialDriver a call fails instead of dereferencing it.
 */
#include "serial/ByteIo.h"

#include <algorithm>
#include <cstring>

#include "dialogs/210_serial.h"
#include "model/ShellGlobals.h"
#include "platform/MessageBox.h"
#include "serial/SerialGlobals.h"
#include "serial/TransferMessages.h"
#include "serial/TransferStatus.h"

namespace {
constexpr unsigned kChunk = 16;
constexpr unsigned kPayloadMax = 132;
}  // namespace

// The index is clamped, so a stored value such as 7 opens at the last speed and a negative one at
// the first.
bool OpenPort(int baudIndex) {
  if (!SerialDriver) return false;
  NextLineSettings.port = ComPort;
  NextLineSettings.baud = kLineSpeeds[std::clamp(baudIndex, 0, 2)];
  NextLineSettings.dataBits = 8;
  NextLineSettings.parity = 0;
  NextLineSettings.stopBits = 2;
  return SerialDriver->Open();
}

int SendByte(std::uint8_t byte) {
  if (!SerialDriver) return kTransferError;
  return SerialDriver->WriteEcho(&byte, 1) ? kTransferOk : kTransferError;
}

int SendBytes(const std::uint8_t* bytes, unsigned count) {
  if (!SerialDriver || count > RsDrv::kQueueSize) return kTransferError;
  // Works on a copy, so the caller's bytes stay as they are whatever the driver does with its
  // buffer. The count check above keeps the copy within the array.
  std::uint8_t local[RsDrv::kQueueSize];
  std::memcpy(local, bytes, count);
  return SerialDriver->WriteEcho(local, count) ? kTransferOk : kTransferError;
}

int ReadByte(std::uint8_t* byte) {
  if (!SerialDriver) return kTransferError;
  unsigned count = 0;
  const RsDrv::ReadResult r = SerialDriver->ReadByte(byte, &count);
  if (r == RsDrv::ReadResult::LineError) return kTransferError;
  // A read that succeeds but brings no byte is a timeout too, so callers can tell a silent line
  // from a line error.
  if (r == RsDrv::ReadResult::Failed || count == 0) return kTransferTimeout;
  return kTransferOk;
}

int ReceiveBytes(std::uint8_t* buffer, unsigned count, unsigned* received) {
  // Cleared before the driver check, so the caller reads 0 even when there is no driver.
  if (received) *received = 0;
  if (!SerialDriver) return kTransferError;
  const RsDrv::ReadResult r = SerialDriver->ReadBytes(buffer, count, received);
  if (r == RsDrv::ReadResult::LineError) return kTransferError;
  return r == RsDrv::ReadResult::Ok ? kTransferOk : kTransferTimeout;
}

int SendPayload(const std::uint8_t* bytes, unsigned count, unsigned* sent, std::uint8_t* sum) {
  *sent = 0;
  if (count > kPayloadMax) return kTransferError;
  std::uint8_t block[kPayloadMax];
  std::memcpy(block, bytes, count);
  // 132 bytes go out as eight chunks of 16 and one of 4. The sum wraps at 256 and continues from
  // the caller's value, so the caller sets its start. A failed chunk is counted neither in sent
  // nor in sum.
  for (unsigned at = 0; at < count; at += kChunk) {
    unsigned n = std::min(kChunk, count - at);
    if (SendBytes(block + at, n) != kTransferOk) return kTransferError;
    for (unsigned i = 0; i < n; ++i) *sum = static_cast<std::uint8_t>(*sum + block[at + i]);
    *sent += n;
  }
  return kTransferOk;
}

int ReceivePayload(std::uint8_t* destination, unsigned count, unsigned* received,
                   std::uint8_t* sum) {
  *received = 0;
  if (count > kPayloadMax) return kTransferError;
  std::uint8_t block[kPayloadMax];
  for (unsigned at = 0; at < count; at += kChunk) {
    unsigned n = std::min(kChunk, count - at);
    int r = ReceiveBytes(block + at, n);
    if (r != kTransferOk) {
      // If the third chunk fails, at is 32: the first 32 bytes are delivered, and received and sum
      // cover exactly those.
      std::memcpy(destination, block, at);
      return r == kTransferTimeout ? kTransferTimeout : kTransferError;
    }
    for (unsigned i = 0; i < n; ++i) *sum = static_cast<std::uint8_t>(*sum + block[at + i]);
    *received += n;
  }
  std::memcpy(destination, block, count);
  return kTransferOk;
}

bool SetPortBaud(int baudIndex) {
  NextLineSettings.baud = kLineSpeeds[std::clamp(baudIndex, 0, 2)];
  return SerialDriver && SerialDriver->ReapplyLineSettings();
}

std::string PortErrorDetail(const std::string& port) {
  std::string name = port.empty() ? std::string("(no port configured)") : port;
  SerialOpenError e = SerialDriver ? SerialDriver->LastOpenError() : SerialOpenError::Other;
  if (e == SerialOpenError::None) return name;
  return name + ": " + SerialOpenErrorText(e);
}

void ReportPortError(const std::string& port, WindowHandle window) {
  SendMessageBoxRequest(window, IDS_CHECK_LEAD, MB_OK, MB_ICONSTOP, nullptr, nullptr,
                        PortErrorDetail(port));
}

bool OpenPortOrReport(WindowHandle window) {
  if (OpenPort(BaudIndex)) return true;
  SendMessageBoxRequest(window, IDS_PORT_PROBLEM, MB_OK, MB_ICONSTOP, nullptr, nullptr,
                        PortErrorDetail(ComPort));
  return false;
}
