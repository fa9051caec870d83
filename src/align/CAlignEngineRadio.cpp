// Channel changes, live values, the fine-alignment dispatchers, flash page
// writes and the radio's mode changes.
#include <algorithm>

#include "align/AlignServicePort.h"
#include "align/CAlignEngine.h"
#include "model/ModelGlobals.h"
#include "model/ShellGlobals.h"
#include "serial/PagePlan.h"

namespace {
// This pair is what SubAudioCode gives for a deviation of 0 (0x58 + 0, 0x60 + 0), so sending it as
// third and fourth value means no tone deviation.
constexpr int kNoSubAudio3 = 0x58;
constexpr int kNoSubAudio4 = 0x60;
constexpr int kAnnounceTest = 0x50;
constexpr int kAnnounceClone = 0x40;
constexpr int kModeAnswerReads = 200;

int ClampByte(int v) { return std::clamp(v, 0, 255); }
// Picks the working byte for a low power level: level 2 gives byte 16, level 1 byte 15, and any
// other value falls back to byte 14.
int LowPowerByte(int level) { return level == 2 ? 16 : (level == 1 ? 15 : 14); }
}  // namespace

bool CAlignEngine::ChangeChannel(int n) {
  currentChannelNumber = n;
  currentRecord = FindChannel(n);
  // The clamp keeps the pointer inside the table for any result of FindChannel; the pointer is
  // already moved when a radio command below fails.
  currentChannel = &TheChannelTable->records[std::clamp(currentRecord, 0, kChannelRecords - 1)];
  if (!port_->TransmitOff()) return false;
  // The caller reports a failure: one message for the user, not two.
  if (!port_->SelectTestChannel(0, currentRecord & 0xFF)) return false;
  // Pending edits must reach the image before LoadFromImage reads it again, otherwise the reload
  // would replace them with the old values.
  if (changed) {
    StoreToImage(image);
    changed = 0;
  }
  LoadFromImage(image);
  return true;
}

// Sends a value while the user is still adjusting it, without storing anything. The result is 0
// when handled and 1 for an unknown page or item, or a refused single command. PrepareItem sets up
// the matching radio state first.
int CAlignEngine::SendLiveValue(int page, int item, int v) {
  if (page == kAlignPageVco) return item == 9 && port_->SendCmd3B(v, 0, 0) ? 0 : 1;
  if (page != kAlignPageTxPwr) return 1;
  int third = 0, fourth = 0;
  switch (item) {
    case 0:
    case 1:
    case 2:
    case 3:
      return port_->SetDacValue(v, Test(1).txVcv) ? 0 : 1;
    case 4:
    case 5:
    case 6: {
      static const int kChannel[3] = {13, 16, 22}, kByte[3] = {18, 19, 23};
      const int k = item - 4;
      // For these items v is the balance, so the deviation beside it is rebuilt from the test
      // channel plus its working byte. Item 5 gives k = 1, hence test channel 16 and working byte
      // 19.
      const int dev = ClampByte(Test(kChannel[k]).maxDeviation + work[kByte[k]]);
      port_->SetDacQuad(dev, v, kNoSubAudio3, kNoSubAudio4);
      return 0;
    }
    case 10:
    case 11:
    case 12: {
      static const int kChannel[3] = {1, 4, 10};
      port_->SetDacQuad(v, Test(kChannel[item - 10]).modBalance, kNoSubAudio3, kNoSubAudio4);
      return 0;
    }
    case 13:
    case 14:
      // Here v is the tone deviation and goes into the third and fourth values, while main
      // deviation and balance stay as stored. Item 14 uses working byte 19 and test channel 25.
      SubAudioCode(v, third, fourth);
      port_->SetDacQuad(ClampByte(work[18 + item - 13]), Test(24 + item - 13).modBalance, third,
                        fourth);
      return 0;
    case 15:
    case 16:
      DcsDeviationCode(v, third, fourth);
      port_->SetDacQuad(ClampByte(work[18 + item - 15]), Test(26 + item - 15).modBalance, third,
                        fourth);
      return 0;
    case 17:
      return port_->SendCmd3B(0, work[38], v) ? 0 : 1;
    case 18:
      return port_->SendCmd3B(0, v, 0) ? 0 : 1;
    default:
      return 1;
  }
}

// Puts the radio into the state in which a fine item of the current channel can be judged. The
// calls are chained with &&, so the first refused command ends the sequence and later ones are not
// sent. SendFineValue then changes one value within that state.
void CAlignEngine::PrepareFineItem(int item) {
  const ChannelData& ch = *currentChannel;
  const bool digital = ch.p25TxMode != 0;
  const int bw = ch.bandwidth;
  const int off = ch.maxDeviation;
  int third = 0, fourth = 0;
  switch (item) {
    case 0:
      if (port_->TransmitOff() && port_->SetDacValue(ch.rxTune, ch.rxVcv))
        rssiReading = static_cast<std::uint8_t>(port_->ReadRssi());
      return;
    case 1:
    case 2: {
      // The channel's power value is an offset to a working byte: byte 17 for high power, bytes 14
      // to 16 for low power by level.
      const int v = item == 1 ? ch.txPowerHigh + work[17]
                              : ch.txPowerLow + work[LowPowerByte(ch.lowPowerLevel)];
      if (port_->TransmitOff() && port_->TransmitOn()) port_->SetDacValue(v, ch.txVcv);
      return;
    }
    case 3: {
      // A P25 transmit channel takes byte 23 whatever its bandwidth; otherwise bandwidth 0 takes
      // 19, 3 takes 20 and the rest 18. SendFineValue repeats this choice, so change both
      // together.
      const int b = digital ? 23 : (bw == 0 ? 19 : (bw == 3 ? 20 : 18));
      const int dev = ClampByte(off + work[b]);
      if (port_->TransmitOff() && port_->TransmitOn() && port_->SetDacValue(work[15], ch.txVcv) &&
          port_->SendCmd3B(work[37], 0, 0) &&
          port_->SetDacQuad(dev, ch.modBalance, kNoSubAudio3, kNoSubAudio4) &&
          port_->SetServiceWord(0x0D55))
        port_->SendCmd39Off();
      return;
    }
    case 4: {
      const int dev = DeviationOf(ch, true, true);
      const int word = IsHandheld() && (bw == 0 || bw == 1) ? 0x1400 : 0x0D55;
      if (port_->TransmitOff() && port_->TransmitOn() && port_->SetDacValue(work[15], ch.txVcv) &&
          port_->SetDacQuad(dev & 0xFF, ch.modBalance, kNoSubAudio3, kNoSubAudio4) &&
          port_->SendCmd3B(work[37], 0xFF, 0) && !digital)
        port_->SetServiceWord(word);
      return;
    }
    case 5:
      // Tone kind 1 is coded as a sub-audio tone, any other kind as DCS. The two use different
      // working bytes: bandwidth 3 takes byte 26 for a tone but 29 for DCS.
      if (ch.txToneKind == 1) {
        const int dev = ClampByte(DeviationOf(ch, false, false));
        SubAudioCode(ch.toneDeviation + work[bw == 0 ? 27 : 26], third, fourth);
        if (port_->TransmitOff() && port_->TransmitOn() && port_->SetDacValue(work[15], ch.txVcv))
          port_->SetDacQuad(dev, ch.modBalance, third, fourth);
      } else {
        const int dev = DeviationOf(ch, false, true);
        DcsDeviationCode(ch.toneDeviation + work[bw == 0 || bw == 3 ? 29 : 28], third, fourth);
        // DCS modulation is switched on last, once the D/A values it will use have been accepted.
        if (port_->TransmitOff() && port_->TransmitOn() && port_->SetDacValue(work[15], ch.txVcv) &&
            port_->SetDacQuad(dev & 0xFF, ch.modBalance, third, fourth))
          port_->DcsModulationOn();
      }
      return;
    default:
      return;
  }
}

int CAlignEngine::SendFineValue(int item, int v) {
  const ChannelData& ch = *currentChannel;
  int third = 0, fourth = 0;
  switch (item) {
    case 0:
      // The reading must follow the new D/A value, so that rssiReading belongs to the setting just
      // sent.
      if (!port_->SetDacValue(v, ch.rxVcv)) return 1;
      rssiReading = static_cast<std::uint8_t>(port_->ReadRssi());
      return 0;
    case 1:
    case 2:
      return port_->SetDacValue(v, ch.txVcv) ? 0 : 1;
    case 3: {
      const int b =
          ch.p25TxMode != 0 ? 23 : (ch.bandwidth == 0 ? 19 : (ch.bandwidth == 3 ? 20 : 18));
      port_->SetDacQuad((ch.maxDeviation + work[b]) & 0xFF, v, kNoSubAudio3, kNoSubAudio4);
      return 0;
    }
    case 4:
      port_->SetDacQuad(v, ch.modBalance, kNoSubAudio3, kNoSubAudio4);
      return 0;
    case 5:
      if (ch.txToneKind == 1) {
        // Tone deviation codes end at 51, so larger values are cut before coding.
        SubAudioCode(std::min(v, 51), third, fourth);
        port_->SetDacQuad(ClampByte(DeviationOf(ch, false, false)), ch.modBalance, third, fourth);
      } else {
        DcsDeviationCode(v, third, fourth);
        port_->SetDacQuad(DeviationOf(ch, false, true) & 0xFF, ch.modBalance, third, fourth);
      }
      return 0;
    default:
      return 1;
  }
}

// ---- Flash pages and mode changes

namespace {
// The page number locates the data in RadioImage, while the radio counts blocks from blockOffset:
// with an offset of 4, page 10 is written as block 6. The first failed write ends the loop.
void WritePages(AlignServicePort& port, int firstPage, int lastPage, int blockOffset) {
  for (int page = firstPage; page <= lastPage; ++page)
    if (port.FlashWriteBlock(page - blockOffset, RadioImage + page * kPageSize) != 0) return;
}
}  // namespace

void CAlignEngine::WriteTestChannelPages() {
  // The pages are sent from RadioImage, so the engine's test channels have to be stored there
  // first.
  StoreToImage(RadioImage);
  const PagePlan plan = PagePlan::Of(IsHandheld());
  WritePages(*port_, plan.ChannelStart(), plan.TestChannelEnd(), plan.first);
}

// Sends RadioImage as it stands, so a caller must have stored its tables there beforehand, as
// SaveVcoToRadio does.
void CAlignEngine::WriteAlignmentPages() {
  const PagePlan plan = PagePlan::Of(IsHandheld());
  WritePages(*port_, plan.BackupFirst(), plan.TailEnd(), plan.first);
}

// Reads single bytes until the radio announces itself; the last byte read,
// or -1 when none came.
int CAlignEngine::ReadModeAnswer() {
  int last = -1;
  for (int i = 0; i < kModeAnswerReads; ++i) {
    std::uint8_t b = 0;
    // A failed read still uses up one of the 200 attempts, which bounds the wait for a silent
    // radio.
    if (port_->ReadByte(b) != 0) continue;
    last = b;
    if (b == kAnnounceTest || b == kAnnounceClone) break;
  }
  return last;
}

void CAlignEngine::ReenterTestMode() {
  // A radio restarts unkeyed.
  port_->TransmitOff();
  port_->RestartRadio();
  Wait(150);
  // The mode byte is sent only after the test announcement 0x50; after the clone announcement
  // 0x40, or no answer, nothing is sent.
  if (ReadModeAnswer() == kAnnounceTest && port_->SendByte(kTestMode) != 0)
    port_->ReportPortError();
}

void CAlignEngine::ChangeMode(int mode) {
  port_->RestartRadio();
  // The port changes rate after the restart command has gone out and before the announcement is
  // read. Test mode uses rate index 0, other modes the configured BaudIndex.
  if (!port_->SetPortBaud(mode == kTestMode ? 0 : BaudIndex)) return;
  if (ReadModeAnswer() == kAnnounceTest && port_->SendByte(static_cast<std::uint8_t>(mode)) != 0)
    port_->ReportPortError();
}
