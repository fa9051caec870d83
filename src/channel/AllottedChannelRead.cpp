/*
 * Connects to the radio, checks that it matches the loaded image, reads the flash blocks that hold
 * the new channels into a scratch area, and decodes the records whose blocks arrived. The notice
 * and the driver are scope objects, so each return path removes the notice and puts the previous
 * SerialDriver back. Messages come after the notice is closed, and once a connection exists the
 * radio is restarted on the way out.
 */
#include "channel/AllottedChannelRead.h"

#include <memory>
#include <vector>

#include "Inc/CBusyNoticeDlg.h"
#include "channel/GroupAllocation.h"
#include "dialogs/210_serial.h"
#include "model/ChannelTable.h"
#include "model/RadioImage.h"
#include "model/ShellGlobals.h"
#include "platform/MessageBox.h"
#include "platform/StringTable.h"
#include "serial/ByteIo.h"
#include "serial/CloneHandshake.h"
#include "serial/RsDrv.h"
#include "serial/SerialGlobals.h"
#include "serial/ServiceFrames.h"
#include "serial/TransferStatus.h"

namespace {
constexpr int kMaxFailedReads = 6;
constexpr int kTypeWord = 19;  // its low byte is image byte 39

// The driver of this read; the one before it comes back afterwards.
class DriverScope {
 public:
  DriverScope() : saved_(SerialDriver) { SerialDriver = driver_.get(); }
  // The global is put back before driver_ is destroyed, so it does not point at a dead driver.
  ~DriverScope() { SerialDriver = saved_; }
  DriverScope(const DriverScope&) = delete;
  DriverScope& operator=(const DriverScope&) = delete;

 private:
  std::unique_ptr<RsDrv> driver_ = std::make_unique<RsDrv>();
  RsDrv* saved_;
};

// The busy notice for the whole read; it goes before the radio restarts.
class BusyNotice {
 public:
  explicit BusyNotice(Window* parent) : dlg_(parent) {
    dlg_.Create(parent);
    dlg_.SetWindowText("Update Channels");
    dlg_.SetDlgItemText(CBusyNoticeDlg::kTextId, "Now Channel Data Uploading...");
    dlg_.ShowWindow(true);
    dlg_.UpdateWindow();
  }
  ~BusyNotice() { Close(); }
  BusyNotice(const BusyNotice&) = delete;
  BusyNotice& operator=(const BusyNotice&) = delete;
  // May be called more than once: the explicit calls come first and the destructor's call then
  // finds open_ false.
  void Close() {
    if (open_) dlg_.DestroyWindow();
    open_ = false;
  }

 private:
  CBusyNoticeDlg dlg_;
  bool open_ = true;
};

constexpr std::uint8_t kProductTypeBits = 0x18, kBandBits = 0xE0;  // of image byte 39

// The program's message for what kept the channels from being read; the
// allocation is stored all the same.
void Tell(unsigned id, const std::string& detail = {}) {
  const std::string text = LoadStr(id);
  ShowMessageBox(detail.empty() ? text : text + "\n" + detail, MB_OK | MB_ICONSTOP, 0, id);
}

unsigned StatusMessage(int status) {
  return status == kTransferTimeout ? IDS_COMMUNICATION_TIME_OUT : IDS_COMMUNICATION_ERROR;
}
}  // namespace

AllottedRead ReadAllottedChannels(ChannelTable& table, int oldUsed, int newUsed, Window* parent) {
  // An allotment that did not grow needs no reading and counts as success without opening the
  // port.
  if (newUsed <= oldUsed) return AllottedRead::Read;
  // Shown and painted before the connect: a silent radio keeps the
  // user-interface thread waiting for seconds.
  BusyNotice notice(parent);
  DriverScope driver;
  if (!ConnectRadio(kModeUpload)) {
    notice.Close();
    // An open port means the radio did not answer; otherwise the port itself is reported.
    if (SerialDriver->IsOpen())
      Tell(IDS_SWITCH_RADIO_ON);
    else
      Tell(IDS_PORT_PROBLEM, PortErrorDetail(ComPort));
    return AllottedRead::NoRadio;
  }
  std::uint8_t word[2] = {};
  const int typeRead = EepromRead(kTypeWord, word);
  // XOR leaves just the bits that differ: 0x28 against 0x48 gives 0x60, which touches only the
  // band bits. If both groups differ, the product type is reported.
  const auto differs = static_cast<std::uint8_t>(word[1] ^ RadioImage[39]);
  if (typeRead != kTransferOk || (differs & (kProductTypeBits | kBandBits))) {
    notice.Close();
    RestartRadio();
    if (typeRead != kTransferOk)
      Tell(StatusMessage(typeRead));
    else
      Tell(differs & kProductTypeBits ? IDS_PRODUCT_TYPE_MISMATCH : IDS_BAND_MISMATCH);
    return AllottedRead::NoRadio;
  }
  const int firstBlock = IsHandheldLayout() ? 9 : 10;
  std::vector<std::uint8_t> area(kImageSize, 0);
  std::vector<bool> came(kImageSize / kPageSize + 1, false);
  int failed = 0;
  int lastStatus = kTransferOk;
  for (int block : ChannelFlashBlocks(oldUsed, newUsed, firstBlock)) {
    // The area starts at firstBlock, so on the handheld layout block 11 gives n = 2 and lands two
    // pages into it.
    const int n = block - firstBlock;
    if ((n + 1) * kPageSize > kImageSize) break;
    // The failure count is shared by all blocks, not restarted for each: five failures on one
    // block leave the next with a single one before the reading ends.
    while (failed < kMaxFailedReads) {
      lastStatus = FlashReadBlock(static_cast<std::uint8_t>(block), area.data() + n * kPageSize);
      if (lastStatus == kTransferOk) {
        came[n] = true;
        break;
      }
      ++failed;
    }
    if (failed >= kMaxFailedReads) break;
  }
  for (int k = oldUsed; k < newUsed && k < kChannelRecords; ++k) {
    // A record can straddle a page boundary, so the pages of its first and its last byte must both
    // have come; otherwise zeros from the scratch area would be decoded as channel data.
    const int first = ChannelBlockOffset(k) / kPageSize;
    const int last = (ChannelBlockOffset(k) + kChannelBlockSize - 1) / kPageSize;
    if (!came[first] || !came[last]) continue;  // the reading stopped before it
    table.records[k].LoadFromBlock(ChannelTable::GetBlock(area.data(), k));
  }
  notice.Close();
  RestartRadio();
  if (failed < kMaxFailedReads) return AllottedRead::Read;
  Tell(StatusMessage(lastStatus));
  return AllottedRead::Interrupted;
}
