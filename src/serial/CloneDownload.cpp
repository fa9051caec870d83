/*
 * Writes the current radio image to the connected radio. DownloadWorker opens the port, then
 * PreDownload reads the radio, checks that the two images fit and carries the radio's own data
 * into the new image. Download then sends the EEPROM words and flash pages from a copy.
 * RewriteAdjustHeader links the two steps: it tells Download whether the adjustment header must be
 * written as well. A marker word brackets the write, so PreDownload must succeed before the marker
 * is touched.
 */
#include "serial/CloneDownload.h"

#include <cstring>
#include <vector>

#include "dialogs/210_serial.h"
#include "model/ChannelBlock.h"
#include "model/ChannelTable.h"
#include "model/ChannelTableAccessors.h"
#include "model/Codecs.h"
#include "model/KeyFunctions.h"
#include "model/ModelGlobals.h"
#include "model/ModelPasses.h"
#include "model/OtarAccessors.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "model/ShellGlobals.h"
#include "model/ToneTableConversion.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/UiMessageQueue.h"
#include "serial/ByteIo.h"
#include "serial/CloneHandshake.h"
#include "serial/NarrowbandRule.h"
#include "serial/PagePlan.h"
#include "serial/RadioReader.h"
#include "serial/SerialGlobals.h"
#include "serial/ServiceFrames.h"
#include "serial/TransferMessages.h"
#include "serial/TransferStatus.h"
#include "serial/WorkerLink.h"

namespace {
// Pieces of the adjustment header and where the radio keeps their backup.
struct HeaderPiece {
  int header, backup, length;
};
// The pieces fill header bytes 6 to 39 except 21 and 25, which have no backup and keep the value
// read from the radio.
constexpr HeaderPiece kHeaderPieces[] = {
    {6, 416, 15}, {22, 431, 3}, {26, 434, 6}, {32, 0, 5}, {37, 15, 3}};

unsigned HeaderChecksum(const std::uint8_t* image) { return WordSum16(image + 6, 17); }

bool Warn(WindowHandle w, unsigned id) {
  SendMessageBoxRequest(w, id, MB_OK, MB_ICONWARNING);
  return true;
}

// Word n lies at byte 2n, so word 222 is at byte 444. A failed write is tried once more, and the
// second status counts.
int WriteWord(std::uint8_t* image, unsigned word) {
  int st = EepromWrite(word, image + 2 * word);
  if (st != kTransferOk) st = EepromWrite(word, image + 2 * word);
  return st;
}

// Words s..221 of the download, then the serial-number words.
bool WriteWords(TransferBlock& b, unsigned first) {
  auto one = [&](unsigned word) {
    if (CancelPending()) return false;
    if (IsDownloadWord(word)) {
      int st = WriteWord(b.image, word);
      if (st != kTransferOk) return ReportStatus(b.window, st, IDS_PORT_PROBLEM);
    }
    // Skipped words advance the position too, so the bar moves evenly over the gaps.
    b.position += 2;
    PostPosition(b);
    return true;
  };
  for (unsigned word = first; word <= 221; ++word)
    if (!one(word)) return false;
  if (SerialNumberMode == 3 && SerialNumberWrite == 1)
    for (unsigned word : {253u, 254u})
      if (!one(word)) return false;
  return true;
}
// Shown over the main window, not through the progress dialog.
int ShowNarrowbandQuestion(const std::string& text) {
  return static_cast<int>(
      InvokeOnUiThread([&] { return LRESULT(ShowMessageBox(text, MB_YESNO | MB_ICONWARNING)); }));
}
}  // namespace

// Rebuilds the 34 header bytes from the backup pieces, with zeros for the two bytes that have
// none. The pieces for header bytes 32 to 39 come first, but 8 bytes is an even shift, so each
// byte keeps its partner in its 16-bit word.
unsigned AdjustBackupChecksum(const std::uint8_t* image, int base) {
  std::uint8_t seq[34];
  std::uint8_t* at = seq;
  auto take = [&](int offset, int n) {
    std::memcpy(at, image + base + offset, static_cast<std::size_t>(n));
    at += n;
  };
  take(0, 5);
  take(15, 3);
  take(416, 15);
  *at++ = 0;
  take(431, 3);
  *at++ = 0;
  take(434, 6);
  return WordSum16(seq, 17);
}

bool IsDownloadWord(unsigned w) {
  // Leaves out words 125 to 127, 160 to 191 and 194 to 221. Words above 221 pass, which lets the
  // serial-number words 253 and 254 through.
  return w < 125 || (w >= 128 && w <= 159) || w == 192 || w == 193 || w > 221;
}

bool PreDownload(TransferBlock& b, std::uint8_t* C) {
  // R is the radio's image, filled by the read below; C is the image to be downloaded. Both are
  // changed here, and R must not be the same buffer as C.
  std::uint8_t* R = b.image;
  const WindowHandle w = b.window;
  const bool developer = b.developerMode != 0;
  RewriteAdjustHeader = 0;
  if (CancelPending()) return false;
  if (!ReadRadioImage(b, kModeDownload)) return false;
  if (CancelPending()) return false;
  if ((R[39] >> 5) != (C[39] >> 5)) {
    ShowTransferError(w, IDS_BAND_MISMATCH);
    return false;
  }
  const PagePlan plan = PagePlan::Current(C);
  const int A = plan.BackupBase();
  // The stored sum at byte 4 covers bytes 6 to 39. When it is wrong, the backup is used only if
  // its own sum at offset 414 holds; otherwise the download stops.
  if (GetBE(R, 4, 2) != HeaderChecksum(R)) {
    RewriteAdjustHeader = 1;
    if (AdjustBackupChecksum(R, A) != GetBE(R, A + 414, 2)) {
      Warn(w, IDS_ADJUSTMENT_CHECKSUM_ERROR);
      return false;
    }
    Warn(w, IDS_ADJUSTMENT_FROM_BACKUP);
    for (const HeaderPiece& p : kHeaderPieces)
      std::memcpy(R + p.header, R + A + p.backup, static_cast<std::size_t>(p.length));
    // Computed anew, since bytes 21 and 25 may differ from the zeros in the backup's sum.
    SetBE(R, 4, 2, HeaderChecksum(R));
  }
  if (((R[39] >> 4) & 1) != ((C[39] >> 4) & 1)) Warn(w, IDS_PRODUCT_TYPE_MISMATCH);
  if (((R[40] >> 3) & 1) != ((C[40] >> 3) & 1)) {
    if (TheRadioSetup && TheRadioSetup->productType == 0 &&
        SendMessageBoxRequest(w, IDS_LCD_TYPE_MISMATCH, MB_YESNO, MB_ICONWARNING) != IDYES)
      return false;
    // The radio's display bit wins, whether the user agreed or was not asked.
    C[40] = static_cast<std::uint8_t>((C[40] & ~0x08) | (R[40] & 0x08));
  }
  RadioHasDisplay = (R[40] >> 3) & 1;

  const int block0 = plan.first * 128;
  const int stepR = R[block0] >> 6;
  const int stepC = C[block0] >> 6;
  if (stepR != stepC) {
    // Only a radio step of 0 against a nonzero image step can stop the download, and only if a
    // used channel has a nonzero step. Steps 2 in the radio and 1 in the image give just a
    // warning.
    if (stepC == 0 || stepR != 0) {
      Warn(w, IDS_CHANNEL_STEP_MISMATCH);
    } else {
      for (int c = 0; c < plan.used; ++c) {
        const std::uint8_t* record = C + ChannelRecordOffset(c);
        if (fgetChRxStep(record) > 0 || fgetChTxStep(record) > 0) {
          ShowTransferError(w, IDS_CHANNEL_STEP_MISMATCH);
          return false;
        }
      }
    }
  }
  if (!developer && ((R[block0 + 85] ^ C[block0 + 85]) & 0x04)) {
    R[block0 + 85] = static_cast<std::uint8_t>((R[block0 + 85] & ~0x04) | (C[block0 + 85] & 0x04));
    // Written now, because Download skips the first page outside developer mode.
    int st = FlashWriteBlock(0, R + block0);
    if (st != kTransferOk) return ReportStatus(w, st, IDS_COMMUNICATION_ERROR);
  }
  C[block0] = static_cast<std::uint8_t>((C[block0] & 0x3F) | (R[block0] & 0xC0));
  LoadModelFromImage();
  if (!developer) {
    const int modem = block0 + 128 + 103;
    // The first of these six bytes is cleared; the other five reach the new image from the radio.
    R[modem] = 0;
    std::memcpy(C + modem, R + modem, 6);
  }
  // Bytes 4 to 39 and the 512-byte backup belong to the individual radio, so its values replace
  // those of the image.
  std::memcpy(C + 4, R + 4, 36);
  std::memcpy(C + A, R + A, 512);
  if (TheChannelTable && TheChannelTable->totalChannels < 501) {
    const int page = plan.ChannelEndPage() * 128;
    std::memcpy(C + page, R + page, 128);
  }
  if (!developer) std::memcpy(C + block0, R + block0, 128);
  if (!developer) {
    const int year = CurrentLocalYear();
    if (CheckNarrowbandRule(year, C)) {
      const int answer = ShowNarrowbandQuestion(GetNarrowbandMessage(year, false));
      if (answer == IDYES) {
        NarrowRuleChannels(C);
        // BackupImage gets the same change, here and below, so the two images do not drift apart.
        if (BackupImage) NarrowRuleChannels(BackupImage);
      } else if (year >= 2013) {
        return false;
      }
    }
    fsetNarrowbandFlag(C, 1);
    if (BackupImage) fsetNarrowbandFlag(BackupImage, 1);
  }
  if (!IsToneTableCurrent(C)) ConvertToneTables(C, C);
  if (!KeyFunctions::IsGroupLockKeySupported(GetBE(R, 0, 2), C)) {
    if (SendMessageBoxRequest(0, IDS_GROUP_LOCK_KEY_FIRMWARE, MB_OKCANCEL, MB_ICONWARNING) != IDOK)
      return false;
    KeyFunctions::ClearGroupLockKey(C);
    if (BackupImage) KeyFunctions::ClearGroupLockKey(BackupImage);
  }
  // The steps above edited C directly. The model is loaded again first, because storing the old
  // one would overwrite those edits.
  LoadModelFromImage();
  StoreModelToImage();
  fsetOtarRsi(C, fgetOtarRsi(C));
  C[234] = 12;
  return !CancelPending();
}

// Needs an open port, since SerialDriver is used without a null check. Returning false leaves the
// radio partly written once sending has begun.
bool Download(TransferBlock& b, std::uint8_t) {
  const PagePlan plan = PagePlan::Current(b.image);
  const int head = plan.HeadEnd();
  // Word 20 is byte 40, just past the adjustment header. After a repair from the backup, writing
  // starts at word 2, byte 4, to include the header and its sum.
  const unsigned first = RewriteAdjustHeader == 1 ? 2 : 20;
  TransferTotal =
      static_cast<unsigned>((head + (plan.handheld ? 20 : 29)) * 128) + (221 - first + 1);
  PostStatusText(b.window, IDS_DOWNLOADING);
  if (CancelPending()) return false;
  SerialDriver->PurgeTx();
  SerialDriver->PurgeRx();
  if (CancelPending()) return false;
  b.position = 2;
  PostPosition(b);
  if (!WriteWords(b, first)) return false;

  for (int p = plan.first; p < head; ++p) {
    if (CancelPending()) return false;
    // The first page is sent only in developer mode 1, but its 128 bytes still count as progress.
    if (p != plan.first || b.developerMode == 1) {
      const auto block = static_cast<std::uint8_t>(plan.FlashBlock(p));
      int st = FlashWriteBlock(block, plan.Page(b.image, p));
      if (st != kTransferOk) st = FlashWriteBlock(block, plan.Page(b.image, p));
      if (st != kTransferOk) return ReportStatus(b.window, st, IDS_COMMUNICATION_ERROR);
      if (RadioHasDisplay != 1) SleepMs(SerialDriver->Times().pagePauseMs);
    }
    b.position += 128;
    PostPosition(b);
  }
  // A handheld with 510 used channels sends pages 228 to 264, 37 pages; with 511 it starts at 229
  // and sends 36.
  const int tailFirst =
      plan.handheld ? (plan.used < 511 ? 228 : 229) : (plan.used < 501 ? 214 : 215);
  const int tailLast = plan.handheld ? 264 : 246;
  for (int p = tailFirst; p <= tailLast; ++p) {
    if (CancelPending()) return false;
    int st = FlashWriteBlock(static_cast<std::uint8_t>(plan.FlashBlock(p)), plan.Page(b.image, p));
    if (st != kTransferOk) return ReportStatus(b.window, st, IDS_PORT_PROBLEM);
    b.position += 128;
    PostPosition(b);
  }
  if (CancelPending()) return false;
  RewriteAdjustHeader = 0;
  // Reached only after the last page, so a failed or cancelled download leaves the changed mark
  // standing.
  AlignedDataChanged = 0;
  return true;
}

void ClearAlignmentHeader(std::uint8_t* image) {
  std::memset(image + 43, 0, 6);
  // Sets the low two bits to 01 and keeps the other six: 0xFF becomes 0xFD.
  image[49] = static_cast<std::uint8_t>((image[49] & ~0x03) | 0x01);
}

void DownloadWorker(WindowHandle w) {
  if (!OpenPortOrReport(w)) {
    SerialNumberWrite = 0;
    PostDone(w);
    return;
  }
  ProgressScale = GetProductType() != 0 ? 29312 : 27520;
  PostCaption(w, IDS_DOWNLOAD_CAPTION);
  PostRange(w, ProgressScale);
  // The radio is read into this copy, so RadioImage still holds the new data when the two are
  // compared.
  std::vector<std::uint8_t> pre(RadioImage, RadioImage + kImageSize);
  TransferBlock block = WorkerBlock(w, pre.data());
  if (PreDownload(block, RadioImage)) {
    if (BackupImage) std::memcpy(BackupImage, pre.data(), 2);
    SleepMs(5);
    ClearAlignmentHeader(RadioImage);
    // The marker at word 255 is 0xFFFF while data is being sent and becomes 0xA55A only after
    // Download succeeds. An interrupted download therefore leaves 0xFFFF in the radio.
    SetBE(RadioImage, 510, 2, 0xFFFF);
    int st = EepromWrite(255, RadioImage + 510);
    if (st != kTransferOk) {
      ReportStatus(w, st, IDS_PORT_PROBLEM);
    } else {
      // From here the block points to the data to send instead of the data read. The copy keeps
      // later changes to RadioImage out of this download.
      std::vector<std::uint8_t> data(RadioImage, RadioImage + kImageSize);
      block.image = data.data();
      if (Download(block, kModeDownload)) {
        SetBE(RadioImage, 510, 2, 0xA55A);
        EepromWrite(255, RadioImage + 510);
        SetBE(RadioImage, 444, 2, 0xFFFF);
        st = EepromWrite(222, RadioImage + 444);
        SendMessageBoxRequest(w, IDS_DOWNLOAD_COMPLETED, MB_OK, MB_ICONINFORMATION);
        RestartRadio();
        if (st != kTransferOk) ReportStatus(w, st, IDS_PORT_PROBLEM);
      }
    }
  }
  // Cleared after success and failure alike, so a serial-number request serves for one attempt
  // only.
  SerialNumberWrite = 0;
  PostDone(w);
}
