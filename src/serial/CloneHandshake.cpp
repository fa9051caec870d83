/*
 * Brings a radio into clone mode by waiting for its byte and answering it. The two RadioHandshake
 * functions need an already open port and report to a window, while ConnectRadio opens the port
 * itself and fails silently.
 */
#include "serial/CloneHandshake.h"

#include "dialogs/210_serial.h"
#include "model/ShellGlobals.h"
#include "platform/Clock.h"
#include "serial/ByteIo.h"
#include "serial/SerialGlobals.h"
#include "serial/TransferStatus.h"
#include "serial/WorkerLink.h"

namespace {
constexpr std::uint8_t kAnnounce = 0x50;
constexpr std::uint8_t kCloneMode = 0x40;

bool Handshake(WindowHandle w, std::uint8_t mode, int reads) {
  if (CancelPending()) return false;
  if (!SerialDriver) return false;
  SerialDriver->PurgeTx();
  // Drops bytes left from earlier traffic, so that an old 0x50 or 0x40 is not taken for the
  // radio's answer.
  SerialDriver->PurgeRx();
  // The prompt shows at once: a silent radio takes seconds to time out.
  PostStatusText(w, mode == kModeUpload ? 45u : 57u);
  std::uint8_t b = 0;
  int i = 0;
  bool got = false;
  for (; i <= reads; ++i) {
    if (ReadByte(&b) == kTransferOk && (b == kAnnounce || b == kCloneMode)) {
      got = true;
      break;
    }
    if (CancelPending()) return false;
  }
  // The loop reads once more than reads, but an answer in that last pass is refused; with 20, it
  // must come within the first 20 reads.
  if (!got || i == reads) {
    ShowTransferError(w, IDS_SWITCH_RADIO_ON);
    return false;
  }
  // 0x40 means the radio is already in clone mode; only 0x50 needs the reply and the wait.
  if (b == kCloneMode) return true;
  if (SendByte(kCloneMode) != kTransferOk) {
    ReportPortError(ComPort, w);
    return false;
  }
  SleepMs(SerialDriver->Times().handshakeWaitMs);
  return true;
}
}  // namespace

bool RadioHandshake(WindowHandle w, std::uint8_t mode) { return Handshake(w, mode, 20); }
bool RadioHandshakeLong(WindowHandle w, std::uint8_t mode) { return Handshake(w, mode, 200); }

bool ConnectRadio(std::uint8_t) {
  if (!OpenPort(BaudIndex)) return false;
  SleepMs(150);
  SerialDriver->PurgeTx();
  SerialDriver->PurgeRx();
  std::uint8_t b = 0;
  for (int i = 0; i <= 20; ++i) {
    if (ReadByte(&b) != kTransferOk || (b != kAnnounce && b != kCloneMode)) continue;
    if (i == 20) return false;
    if (b == kCloneMode) return true;
    if (SendByte(kCloneMode) != kTransferOk) return false;
    SleepMs(SerialDriver->Times().handshakeWaitMs);
    return true;
  }
  return false;
}
