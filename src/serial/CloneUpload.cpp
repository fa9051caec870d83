/*
 * Reads the radio into a private copy of RadioImage and copies it back over the current image only
 * when the read succeeded and the user agreed to overwrite unsaved changes. A failure or refusal
 * thus leaves RadioImage as it was. Every way out clears SerialNumberWrite and posts done or
 * failed to the window.
 */
#include "serial/CloneUpload.h"

#include <cstring>
#include <vector>

#include "dialogs/210_serial.h"
#include "model/ModelGlobals.h"
#include "model/RadioImage.h"
#include "model/RadioSetup.h"
#include "model/SetupAccessors.h"
#include "model/ShellGlobals.h"
#include "platform/MessageBox.h"
#include "serial/ByteIo.h"
#include "serial/CloneHandshake.h"
#include "serial/RadioReader.h"
#include "serial/ServiceFrames.h"
#include "serial/TransferMessages.h"
#include "serial/WorkerLink.h"

void SetupBandOf(const unsigned char* image) {
  if (!TheRadioSetup) return;
  TheRadioSetup->SetupBand(static_cast<int>(fgetFreqBand(image)), AutoTxOffset, BandLowLimit,
                           BandHighLimit, SubBandLowLimit, SubBandHighLimit);
}

void UploadWorker(WindowHandle w) {
  // With ChainedTransfer at 1 the port is taken as already open, and the radio is not restarted at
  // the end.
  if (ChainedTransfer != 1 && !OpenPortOrReport(w)) {
    SerialNumberWrite = 0;
    PostFailed(w);
    return;
  }
  ProgressScale = GetProductType() != 0 ? 27776 : 27520;
  PostCaption(w, IDS_UPLOAD_CAPTION);
  PostRange(w, ProgressScale);
  std::vector<std::uint8_t> work(RadioImage, RadioImage + kImageSize);
  TransferBlock block = WorkerBlock(w, work.data());
  bool accepted = ReadRadioImage(block, kModeUpload);
  if (accepted && DataModified) {
    const std::string path = CurrentFilePath;
    accepted = SendMessageBoxRequest(w, IDS_OVERWRITE_CHANGED_DATA, MB_YESNO, MB_ICONQUESTION,
                                     &path) == IDYES;
    if (accepted) DataModified = 0;
  }
  if (accepted) {
    // Must come before the copy, while RadioImage still holds the old band in the top three bits
    // of byte 39.
    if ((RadioImage[39] >> 5) != (work[39] >> 5)) SetupBandOf(work.data());
    std::memcpy(RadioImage, work.data(), kImageSize);
    CurrentFilePath = "<none>";
    SendMessageBoxRequest(w, IDS_UPLOAD_COMPLETED, MB_OK, MB_ICONINFORMATION);
    if (ChainedTransfer != 1) RestartRadio();
  }
  SerialNumberWrite = 0;
  if (accepted)
    PostDone(w);
  else
    PostFailed(w);
}
