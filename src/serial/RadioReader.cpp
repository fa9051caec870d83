/*
 * Reads a radio into a working image and checks on the way that it is one the program accepts.
 * ReadRadioImage sets the order: handshake, password, model and firmware codes, EEPROM words, then
 * flash pages. An upload reads the used channels and the tail; a download reads just enough to
 * compare the radio with the current image. CancelPending is polled between exchanges, and
 * b.position counts the bytes for the progress display.
 */
#include "serial/RadioReader.h"

#include <cstring>

#include "dialogs/210_serial.h"
#include "model/ChannelTable.h"
#include "model/ModelGlobals.h"
#include "model/OtarAccessors.h"
#include "model/ProgPassword.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "platform/MessageBox.h"
#include "serial/CloneHandshake.h"
#include "serial/PagePlan.h"
#include "serial/ServiceFrames.h"
#include "serial/TransferMessages.h"
#include "serial/TransferStatus.h"
#include "serial/WorkerLink.h"

namespace {
constexpr std::uint8_t kKnownModels[] = {0, 3, 4, 29, 30, 140};
constexpr unsigned kKnownFirmware[] = {0x0600, 0x0330, 0x0580};

// A word or page that failed: a time-out or a communication error.
bool Failed(WindowHandle w, int status) { return ReportStatus(w, status, IDS_COMMUNICATION_ERROR); }

// Word n lands at byte 2n and last is included: 255 fills the 512 bytes of pages 0-3, 24 fills
// bytes 0-49.
bool ReadWords(TransferBlock& b, int last) {
  for (int word = 0; word <= last; ++word) {
    if (CancelPending()) return false;
    int st = EepromRead(static_cast<unsigned>(word), b.image + 2 * word);
    if (st != kTransferOk) return Failed(b.window, st);
    b.position += 2;
    PostRawPosition(b.window, b.position);
  }
  return true;
}
}  // namespace

void SetExpectedRadioPassword(const std::uint8_t* image) {
  static const char kDigits[] = "0123456789ABCD*#";
  ProgPassword p;
  p.LoadFromImage(image);
  ExpectedRadioPassword.clear();
  for (std::uint8_t d : p.digits) ExpectedRadioPassword += kDigits[d & 0x0F];
}

bool RadioPasswordStep(TransferBlock& b, std::uint8_t mode, int* flashStatus) {
  if (CancelPending()) return false;
  const PagePlan plan = PagePlan::Current(b.image);
  // Block 1, page 5 or 17 by layout, must be in the image before the password is decoded from it.
  int st = FlashReadBlock(1, plan.Page(b.image, plan.first + 1));
  if (flashStatus) *flashStatus = st;
  ProgPassword radio;
  radio.LoadFromImage(b.image);
  if (radio.enabled != 1) return true;
  // A download goes on unasked when the current image already has the radio's password.
  if (mode == kModeDownload && RadioImage) {
    ProgPassword mine;
    mine.LoadFromImage(RadioImage);
    if (std::memcmp(mine.digits, radio.digits, sizeof radio.digits) == 0) return true;
  }
  SetExpectedRadioPassword(b.image);
  int answer = 0;
  // An answer of 0 is asked again, up to three times in all; 1 lets the read go on, and anything
  // else, like a third 0, restarts the radio.
  for (int attempt = 0; attempt < 3 && answer == 0; ++attempt) {
    if (CancelPending()) return false;
    answer = AskRadioPassword(b.window);
  }
  if (answer == 1) return true;
  RestartRadio();
  return false;
}

bool CheckModelCode(std::uint8_t* option, WindowHandle w) {
  // The first byte is the model code, the second the option byte that CheckFirmwareType and
  // CheckEncryption test later.
  std::uint8_t word[2];
  int st = EepromRead(1, word);
  if (st != kTransferOk) return Failed(w, st);
  *option = word[1];
  for (std::uint8_t m : kKnownModels)
    if (word[0] == m) return true;
  ShowTransferError(w, IDS_MODEL_MISMATCH);
  return false;
}

bool CheckModelCode(WindowHandle w) {
  std::uint8_t option = 0;
  return CheckModelCode(&option, w);
}

bool CheckFirmwareCode(unsigned* firmware, WindowHandle w) {
  // High byte first: 0x05 and 0x80 make 0x0580.
  std::uint8_t word[2];
  int st = EepromRead(251, word);
  if (st != kTransferOk) return Failed(w, st);
  *firmware = word[0] * 256u + word[1];
  for (unsigned f : kKnownFirmware)
    if (*firmware == f) return true;
  ShowTransferError(w, IDS_MODEL_MISMATCH);
  return false;
}

// An image with OTAR enabled needs a radio whose option byte has bit 0x02 set; without a current
// image the check passes.
bool CheckFirmwareType(unsigned, std::uint8_t option, WindowHandle w) {
  if (RadioImage && fgetOtarEnable(RadioImage) && !(option & 0x02)) {
    ShowTransferError(w, IDS_FIRMWARE_TYPE_MISMATCH);
    return false;
  }
  return true;
}

bool CheckEncryption(unsigned, std::uint8_t option, WindowHandle w) {
  std::uint8_t word[2];
  int st = EepromRead(24, word);
  if (st != kTransferOk) return Failed(w, st);
  // The second byte of word 24 is image byte 49, so both sides are taken from the same two bits.
  // Type 0 needs no further check.
  const int radioType = (word[1] >> 2) & 3;
  if (radioType == 0) return true;
  if (radioType != ((RadioImage[49] >> 2) & 3) &&
      SendMessageBoxRequest(w, IDS_ENCRYPTION_TYPE_MISMATCH, MB_OKCANCEL, MB_ICONWARNING) != IDOK)
    return false;
  if (option & 0x02) return true;
  // Words 128-191 are image bytes 256-383. The first difference asks the user, whose answer
  // settles the check.
  for (int i = 0; i < 64; ++i) {
    st = EepromRead(128u + static_cast<unsigned>(i), word);
    if (st != kTransferOk) return Failed(w, st);
    if (word[0] != RadioImage[256 + 2 * i] || word[1] != RadioImage[257 + 2 * i])
      return SendMessageBoxRequest(w, IDS_ENCRYPTION_TABLE_MISMATCH, MB_OKCANCEL, MB_ICONWARNING) ==
             IDOK;
  }
  return true;
}

bool ReadRadioImage(TransferBlock& b, std::uint8_t mode) {
  std::uint8_t* image = b.image;
  const WindowHandle w = b.window;
  if (CancelPending()) return false;
  if (ChainedTransfer != 1 && !RadioHandshake(w, mode)) return false;
  PostStatusText(w, mode == kModeUpload ? 99u : 98u);
  if (b.developerMode == 0 && !RadioPasswordStep(b, mode)) return false;
  if (CancelPending()) return false;
  std::uint8_t option = 0;
  if (!CheckModelCode(&option, w)) return false;
  if (CancelPending()) return false;
  unsigned firmware = 0;
  if (!CheckFirmwareCode(&firmware, w)) return false;
  if (mode == kModeDownload &&
      (!CheckFirmwareType(firmware, option, w) || !CheckEncryption(firmware, option, w)))
    return false;
  if (CancelPending()) return false;
  if (!ReadWords(b, mode == kModeUpload ? 255 : 24)) return false;
  TransferTotal = ProgressScale;

  int last = kTransferOk;
  // Reads page; a refusal is passed over, other failures report when asked.
  auto readPage = [&](const PagePlan& plan, int page, bool report, bool refusedFails) {
    if (CancelPending()) return false;
    last = FlashReadBlock(static_cast<std::uint8_t>(plan.FlashBlock(page)), plan.Page(image, page));
    if (last == kTransferTimeout || last == kTransferError ||
        (refusedFails && last == kTransferRefused)) {
      if (report) Failed(w, last);
      return false;
    }
    b.position += 128;
    PostPosition(b);
    return true;
  };

  if (mode == kModeUpload) {
    // From here the radio's kind and used count govern the plan.
    if (TheRadioSetup) TheRadioSetup->LoadFromImage(image);
    if (TheChannelTable) TheChannelTable->LoadFromImage(image);
    const PagePlan plan = PagePlan::Current(image);
    const int head = plan.HeadEnd();
    const int tailNominal = plan.handheld ? 229 : 214;
    TransferTotal =
        static_cast<unsigned>(((head - plan.first) + (plan.TailEnd() - tailNominal)) * 128);
    PostPosition(b);
    for (int p = plan.first; p <= head; ++p)
      if (!readPage(plan, p, true, false)) return false;
    // With the channel area full, the head loop has already read page 214 (228 on a handheld): 501
    // mobile channels give a head end of 216. The tail then starts one page later.
    const int tailStart =
        plan.handheld ? (plan.used < 511 ? 228 : 229) : (plan.used < 501 ? 214 : 215);
    for (int p = tailStart; p <= plan.TailEnd(); ++p)
      if (!readPage(plan, p, false, false)) return false;
    // Refused pages on the way are passed over, but last keeps the status of the final page, so a
    // refusal there fails the read.
    return last == kTransferOk;
  }

  // The group counts at bytes 60-91 lie beyond the words read for a download, so used comes from
  // what the caller's image held.
  const PagePlan plan = PagePlan::Current(image);
  for (int p = plan.first; p <= plan.first + 1; ++p)
    if (!readPage(plan, p, false, false)) return false;
  RadioSetup radio;
  radio.LoadFromImage(image);
  if (TheRadioSetup && radio.band != TheRadioSetup->band) {
    ShowTransferError(w, IDS_BAND_MISMATCH);
    return false;
  }
  // Differing types pass as long as neither is 0: 1 against 2 is accepted, 0 against 1 is not.
  if (TheRadioSetup && radio.productType != TheRadioSetup->productType &&
      (radio.productType == 0 || TheRadioSetup->productType == 0)) {
    ShowTransferError(w, IDS_PRODUCT_TYPE_MISMATCH);
    return false;
  }
  if (!plan.FullChannelArea()) {
    const int page = plan.ChannelEndPage();
    if (CancelPending()) return false;
    // Here a refusal is reported as a failure too, unlike in readPage.
    last = FlashReadBlock(static_cast<std::uint8_t>(plan.FlashBlock(page)), plan.Page(image, page));
    if (last != kTransferOk) return Failed(w, last);
  }
  b.position += 128;
  PostPosition(b);
  for (int p = plan.BackupFirst(); p <= plan.TailEnd(); ++p)
    if (!readPage(plan, p, false, false)) return false;
  return last == kTransferOk;
}
