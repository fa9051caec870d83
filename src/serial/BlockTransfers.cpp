#include "serial/BlockTransfers.h"

#include <cstring>
#include <vector>

#include "dialogs/210_serial.h"
#include "model/ChannelTable.h"
#include "model/Codecs.h"
#include "model/ModelGlobals.h"
#include "model/ModelOwner.h"
#include "model/ModelPasses.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "model/ShellGlobals.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "serial/ByteIo.h"
#include "serial/CloneDownload.h"
#include "serial/CloneHandshake.h"
#include "serial/CloneUpload.h"
#include "serial/PagePlan.h"
#include "serial/RadioReader.h"
#include "serial/SerialGlobals.h"
#include "serial/ServiceFrames.h"
#include "serial/TransferMessages.h"
#include "serial/TransferStatus.h"
#include "serial/WorkerLink.h"

namespace {
AlignStartFunction& AlignStart() {
  static AlignStartFunction start;
  return start;
}

struct PageWrite {
  int attempts = 2;
  bool pause = true;  // 30 ms after each page unless the radio has a display
  unsigned otherwise = IDS_COMMUNICATION_ERROR;  // the message of a status other than a time-out
};

bool WritePages(int first, int last, TransferBlock& b, const PageWrite& how) {
  const PagePlan plan = PagePlan::Current(b.image);
  for (int p = first; p <= last; ++p) {
    if (CancelPending()) return false;
    const auto block = static_cast<std::uint8_t>(plan.FlashBlock(p));
    int st = kTransferError;
    for (int a = 0; a < how.attempts && st != kTransferOk; ++a)
      st = FlashWriteBlock(block, plan.Page(b.image, p));
    if (st != kTransferOk) return ReportStatus(b.window, st, how.otherwise);
    if (how.pause && RadioHasDisplay != 1) SleepMs(SerialDriver->Times().pagePauseMs);
    b.position += 128;
    PostPosition(b);
  }
  return true;
}

bool WriteWords(int first, int last, TransferBlock& b, unsigned otherwise = 80) {
  for (int word = first; word <= last; ++word) {
    if (CancelPending()) return false;
    int st = EepromWrite(static_cast<unsigned>(word), b.image + 2 * word);
    if (st != kTransferOk) st = EepromWrite(static_cast<unsigned>(word), b.image + 2 * word);
    if (st != kTransferOk) return ReportStatus(b.window, st, otherwise);
    b.position += 2;
    PostRawPosition(b.window, b.position);
  }
  return true;
}

void DecodeShared(const std::uint8_t* image) {
  ModelOwner::Check();
  if (TheRadioSetup) TheRadioSetup->LoadFromImage(image);
  if (TheChannelTable) TheChannelTable->LoadFromImage(image);
}

// The alignment readers' start: the handshake, the model and password
// checks, then the EEPROM words, decoded for the page plan.
bool AlignReaderStart(TransferBlock& b, int* flashStatus) {
  if (!RadioHandshakeLong(b.window, kModeUpload)) return false;
  PostStatusText(b.window, IDS_UPLOADING);
  if (!CheckModelCode(b.window)) {
    RestartRadio();
    return false;
  }
  *flashStatus = kTransferOk;
  if (b.developerMode == 0 && !RadioPasswordStep(b, kModeUpload, flashStatus)) return false;
  if (!ReadEepromWords(0, 255, b)) return false;
  TransferTotal = ProgressScale;
  DecodeShared(b.image);
  return true;
}

bool WriterStart(TransferBlock& b) {
  PostStatusText(b.window, IDS_DOWNLOADING);
  SerialDriver->PurgeTx();
  SerialDriver->PurgeRx();
  b.position = 2;
  return true;
}

bool WriterEnd() {
  if (CancelPending()) return false;
  RewriteAdjustHeader = 0;
  AlignedDataChanged = 0;
  return true;
}

// The gauge's range and caption of a worker.
void StartGauge(WindowHandle w, unsigned scale, unsigned caption) {
  ProgressScale = scale;
  PostRange(w, ProgressScale);
  PostCaption(w, caption);
}
}  // namespace

void SetAlignStartFunction(AlignStartFunction start) { AlignStart() = std::move(start); }

bool ReadEepromWords(int first, int last, TransferBlock& b) {
  for (int word = first; word <= last; ++word) {
    if (CancelPending()) return false;
    int st = EepromRead(static_cast<unsigned>(word), b.image + 2 * word);
    if (st != kTransferOk) return ReportStatus(b.window, st, IDS_COMMUNICATION_ERROR);
    b.position += 2;
    PostRawPosition(b.window, b.position);
  }
  return true;
}

bool ReadFlashPages(int first, int last, TransferBlock& b) {
  const PagePlan plan = PagePlan::Current(b.image);
  for (int p = first; p <= last; ++p) {
    if (CancelPending()) return false;
    int st = FlashReadBlock(static_cast<std::uint8_t>(plan.FlashBlock(p)), plan.Page(b.image, p));
    // A refused block is passed over.
    if (st == kTransferTimeout || st == kTransferError)
      return ReportStatus(b.window, st, IDS_COMMUNICATION_ERROR);
    b.position += 128;
    PostPosition(b);
  }
  return true;
}

bool WriteEepromWords(int first, int last, TransferBlock& b) { return WriteWords(first, last, b); }

bool WriteFlashPages(int first, int last, TransferBlock& b) {
  return WritePages(first, last, b, PageWrite{});
}

bool AlignStartReader(TransferBlock& b) {
  int flash1 = kTransferOk;
  if (!AlignReaderStart(b, &flash1)) return false;
  const PagePlan plan = PagePlan::Current(b.image);
  const int head = plan.HeadEndFine();
  TransferTotal = static_cast<unsigned>((head - (plan.handheld ? 21 : 10)) * 128 + 48);
  b.startPages.push_back(plan.first + 1);
  b.endPages.push_back(plan.TestChannelEnd());
  if (!ReadFlashPages(plan.first, plan.first, b) || !ReadFlashPages(plan.first + 1, head, b) ||
      !ReadFlashPages(plan.SignallingFirst(), plan.TailEnd(), b))
    return false;
  return b.developerMode != 0 || flash1 == kTransferOk;
}

bool ChFineReader(TransferBlock& b) {
  int flash1 = kTransferOk;
  if (!AlignReaderStart(b, &flash1)) return false;
  const PagePlan plan = PagePlan::Current(b.image);
  const int head = plan.HeadEnd();
  TransferTotal = static_cast<unsigned>((head - (plan.handheld ? 19 : 6)) * 128 + 35);
  const int f = plan.first;
  if (!ReadFlashPages(f, f + 1, b) || !ReadFlashPages(f + 3, f + 3, b) ||
      !ReadFlashPages(plan.ChannelStart(), head, b) ||
      !ReadFlashPages(plan.BackupFirst(), plan.TailEnd(), b))
    return false;
  return b.developerMode != 0 || flash1 == kTransferOk;
}

bool RecoverReader(TransferBlock& b) {
  if (!RadioHandshake(b.window, kModeUpload)) return false;
  PostStatusText(b.window, IDS_UPLOADING);
  if (!ReadEepromWords(0, 45, b) || !ReadEepromWords(223, 254, b)) return false;
  TransferTotal = ProgressScale;
  PagePlan plan;
  int head = 0;
  if (b.image[39] == 0xFF) {
    // An erased header: the radio's kind comes from its production code.
    const auto readCode = [&b](const PagePlan& kind, int& status) {
      const int page = kind.ProductionCodePage();
      status = FlashReadBlock(static_cast<std::uint8_t>(kind.FlashBlock(page)),
                              kind.Page(b.image, page));
      return kind.Page(b.image, page)[28];
    };
    int st = kTransferOk;
    const PagePlan handheld = PagePlan::Of(true);
    const std::uint8_t handheldCode = readCode(handheld, st);
    if (st != kTransferOk) return ReportStatus(b.window, st, IDS_COMMUNICATION_ERROR);
    if (handheldCode == 4) {
      if (TheRadioSetup) TheRadioSetup->productType = 2;
      plan = handheld;
      head = plan.ChannelEndPage();
    } else {
      plan = PagePlan::Of(false);
      const std::uint8_t code = readCode(plan, st);
      if (st != kTransferOk) return ReportStatus(b.window, st, IDS_COMMUNICATION_ERROR);
      if (code != 0 && code != 3) {
        SendMessageBoxRequest(b.window, IDS_ADJUSTMENT_DEFECTED, MB_OK, MB_ICONWARNING);
        return false;
      }
      if (TheRadioSetup) TheRadioSetup->productType = 0;
      head = plan.ChannelEndPage();
    }
  } else {
    DecodeShared(b.image);
    plan = PagePlan::Current(b.image);
    head = plan.HeadEnd();
  }
  TransferTotal = static_cast<unsigned>((head - (plan.handheld ? 20 : 9)) * 128);
  return ReadFlashPages(plan.first, plan.first + 1, b) &&
         ReadFlashPages(plan.ChannelStart(), head, b) &&
         ReadFlashPages(plan.BackupFirst(), plan.TailEnd(), b);
}

bool HardwareDataReader(TransferBlock& b) {
  if (!RadioHandshake(b.window, kModeUpload)) return false;
  PostStatusText(b.window, IDS_UPLOADING);
  if (!ReadEepromWords(0, 255, b)) return false;
  TransferTotal = ProgressScale;
  if (TheRadioSetup) TheRadioSetup->LoadFromImage(b.image);
  return true;
}

bool AlignStartWriter(TransferBlock& b) {
  WriterStart(b);
  const PagePlan plan = PagePlan::Current(b.image);
  TransferTotal = 1664;
  const int f = plan.first;
  return WriteFlashPages(f + 1, f + 1, b) && WriteFlashPages(f + 3, f + 3, b) &&
         WriteFlashPages(plan.ChannelStart(), plan.TestChannelEnd(), b) && WriterEnd();
}

bool ChFineWriter(TransferBlock& b) {
  WriterStart(b);
  const PagePlan plan = PagePlan::Current(b.image);
  const int head = plan.HeadEnd();
  TransferTotal = static_cast<unsigned>((head - plan.ChannelStart()) * 128);
  return WriteFlashPages(plan.ChannelStart(), head, b) && WriterEnd();
}

bool AlignEndWriter(TransferBlock& b) {
  WriterStart(b);
  const PagePlan plan = PagePlan::Current(b.image);
  const int head = plan.HeadEndFine();
  TransferTotal = static_cast<unsigned>((head - (plan.handheld ? 21 : 10)) * 128 + 49);
  const int f = plan.first;
  return WriteEepromWords(2, 19, b) && WriteFlashPages(f + 1, f + 1, b) &&
         WriteFlashPages(f + 3, f + 3, b) && WriteFlashPages(plan.ChannelStart(), head, b) &&
         WriteFlashPages(plan.BackupFirst(), plan.TailEnd(), b) && WriterEnd();
}

bool RecoverWriter(TransferBlock& b, int kind) {
  WriterStart(b);
  const PagePlan plan = PagePlan::Current(b.image);
  const int head = plan.HeadEnd();
  TransferTotal =
      static_cast<unsigned>((head - (plan.handheld ? 22 : 11)) * 128 + (kind == 0 ? 44 : 256));
  // Word 255, the radio's download marker, is never read by the recovery:
  // the radio keeps its own.
  const bool words =
      kind == 0 ? WriteWords(2, 19, b) && WriteWords(223, 249, b) && WriteWords(251, 254, b)
                : WriteWords(0, 254, b);
  return words && WritePages(plan.ChannelStart(), head - 1, b, PageWrite{2, false, 82}) &&
         WritePages(plan.BackupFirst(), plan.TailEnd(), b, PageWrite{1, false, 80}) && WriterEnd();
}

bool RecoverFlashWriter(TransferBlock& b) {
  WriterStart(b);
  const PagePlan plan = PagePlan::Current(b.image);
  TransferTotal = plan.handheld ? 33920 : 31616;
  return WritePages(plan.first, plan.TailEnd(), b, PageWrite{2, false, 82}) && WriterEnd();
}

void AlignStartRestore(TransferBlock& b) {
  SendMessageBoxRequest(b.window, IDS_ADJUSTMENT_DOWNLOAD_FAILED, MB_OK, MB_ICONSTOP);
  PostStatusText(b.window, IDS_DOWNLOADING);
  unsigned pages = 0;
  for (std::size_t i = 0; i < b.startPages.size() && i < b.endPages.size(); ++i)
    pages += static_cast<unsigned>(b.endPages[i] - b.startPages[i] + 1);
  TransferTotal = 128 * pages;
  if (CancelPending()) return;
  SerialDriver->Close();
  if (!OpenPortOrReport(b.window)) return;
  if (!RadioHandshakeLong(b.window, kModeDownload)) return;
  SerialDriver->PurgeTx();
  SerialDriver->PurgeRx();
  if (CancelPending()) return;
  b.position = 0;
  for (std::size_t i = 0; i < b.startPages.size() && i < b.endPages.size(); ++i)
    if (!WriteFlashPages(b.startPages[i], b.endPages[i], b)) return;
  RestartRadio();
}

void AlignStartWorker(WindowHandle w) {
  if (!OpenPortOrReport(w)) {
    PostDone(w);
    return;
  }
  StartGauge(w, 26624, 90);
  std::vector<std::uint8_t> work(RadioImage, RadioImage + kImageSize);
  TransferBlock b = WorkerBlock(w, work.data());
  if (!AlignStartReader(b)) {
    PostFailed(w);
    return;
  }
  std::vector<std::uint8_t> asRead = work;
  SetupBandOf(work.data());
  std::memcpy(RadioImage, work.data(), kImageSize);
  LoadModelFromImage();
  std::string referenceFile;
  if (!AlignStart() || !AlignStart()(referenceFile)) {
    SendMessageBoxRequest(w, IDS_ALIGNMENT_FILE_MISSING, MB_OK, MB_ICONSTOP, &referenceFile);
    PostDone(w);
    return;
  }
  StoreModelToImage();
  ClearAlignmentHeader(RadioImage);
  PostCaption(w, IDS_DOWNLOAD_CAPTION);
  std::memcpy(work.data(), RadioImage, kImageSize);
  if (AlignStartWriter(b)) {
    AlignmentStarted = 1;
  } else {
    b.image = asRead.data();
    AlignStartRestore(b);
  }
  PostDone(w);
}

namespace {
// The writers that rely on the port of the command's previous operation.
void RunWriter(WindowHandle w, unsigned scale, bool (*writer)(TransferBlock&), bool clearSerial) {
  StartGauge(w, scale, 91);
  ClearAlignmentHeader(RadioImage);
  std::vector<std::uint8_t> work(RadioImage, RadioImage + kImageSize);
  TransferBlock b = WorkerBlock(w, work.data());
  if (writer(b)) RestartRadio();
  if (clearSerial) SerialNumberWrite = 0;
  PostDone(w);
}

void RunRecoverWrite(WindowHandle w, int operation) {
  const bool handheld = GetProductType() != 0;
  StartGauge(w, operation == 7 || !handheld ? 27520 : 29312, 91);
  ClearAlignmentHeader(RadioImage);
  if (operation == 8) RadioImage[444] = 0xFF;
  if (SecondImage) {
    TransferBlock b = WorkerBlock(w, SecondImage);
    if (operation == 9)
      RecoverFlashWriter(b);
    else
      RecoverWriter(b, operation == 7 ? 0 : 1);
  }
  PostDone(w);
}
}  // namespace

void AlignEndWorker(WindowHandle w) { RunWriter(w, 26624, AlignEndWriter, true); }
void ChFineWriteWorker(WindowHandle w) { RunWriter(w, 26624, ChFineWriter, false); }

void ChFineReadWorker(WindowHandle w) {
  if (!OpenPortOrReport(w)) {
    PostFailed(w);
    return;
  }
  StartGauge(w, 26624, 90);
  std::vector<std::uint8_t> work(RadioImage, RadioImage + kImageSize);
  TransferBlock b = WorkerBlock(w, work.data());
  const bool ok = ChFineReader(b);
  if (ok) {
    std::memcpy(RadioImage, work.data(), kImageSize);
    LoadModelFromImage();
  }
  SerialNumberWrite = 0;
  if (ok)
    PostDone(w);
  else
    PostFailed(w);
}

void RecoverReadWorker(WindowHandle w) {
  if (!OpenPortOrReport(w) || !SecondImage) {
    PostFailed(w);
    return;
  }
  StartGauge(w, GetProductType() != 0 ? 34432 : 32128, 90);
  TransferBlock b = WorkerBlock(w, SecondImage);
  if (!RecoverReader(b)) {
    PostFailed(w);
    return;
  }
  SerialNumberWrite = 0;
  PostDone(w);
}

void RecoverWrite0Worker(WindowHandle w) { RunRecoverWrite(w, 7); }
void RecoverWrite1Worker(WindowHandle w) { RunRecoverWrite(w, 8); }
void RecoverFlashWriteWorker(WindowHandle w) { RunRecoverWrite(w, 9); }

void RawWriteWorker(WindowHandle w) {
  if (!OpenPortOrReport(w)) {
    PostDone(w);
    return;
  }
  std::vector<std::uint8_t> work(RadioImage, RadioImage + kImageSize);
  TransferBlock b = WorkerBlock(w, work.data());
  // A failure or a cancel leaves the dialog for the user to close.
  if (!RadioHandshake(w, kModeDownload)) return;
  PostStatusText(w, IDS_DOWNLOADING);
  const PagePlan plan = PagePlan::Current(work.data());
  StartGauge(w, plan.handheld ? 34432 : 32128, 91);
  TransferTotal = 0;
  const unsigned sum = WordSum16(work.data() + 6, 17);
  SetBE(work.data(), 4, 2, sum);
  SetBE(work.data(), plan.BackupBase() + 414, 2, sum);
  SerialDriver->PurgeTx();
  SerialDriver->PurgeRx();
  if (!WriteWords(0, 254, b)) return;
  if (!WritePages(plan.first, plan.TailEnd(), b, PageWrite{1, false, 80})) return;
  SendMessageBoxRequest(w, IDS_DOWNLOAD_COMPLETED, MB_OK, MB_ICONINFORMATION);
  RestartRadio();
  PostDone(w);
}

void FlashBlock0Worker(WindowHandle w) {
  if (CancelPending()) return;
  if (!SecondImage) {
    PostFailed(w);
    return;
  }
  const PagePlan plan = PagePlan::Current(SecondImage);
  const int st = FlashWriteBlock(0, plan.Page(SecondImage, plan.first));
  if (st != kTransferOk) {
    ReportStatus(w, st, IDS_PORT_PROBLEM);
    PostFailed(w);
    return;
  }
  PostDone(w);
}

void HardwareDataReadWorker(WindowHandle w) {
  if (!OpenPortOrReport(w) || !SecondImage) {
    PostFailed(w);
    return;
  }
  StartGauge(w, 510, 90);
  TransferBlock b = WorkerBlock(w, SecondImage);
  if (!HardwareDataReader(b)) {
    PostFailed(w);
    return;
  }
  PostDone(w);
}
