// The engine's channel selection, image restore and display texts.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "align/CAlignEngine.h"
#include "model/AlignDataAccessors.h"
#include "model/DisplayTexts.h"
#include "model/ModelGlobals.h"
#include "model/ModelPasses.h"
#include "model/RadioSetup.h"

// Sets the half-open range groupBase to groupEnd used by FindChannel. The start comes from the
// table's current window, one-based there; the group argument only decides the length.
void CAlignEngine::SelectGroup(int group) {
  const ChannelTable& t = *TheChannelTable;
  groupBase = t.groupWindowFirst - 1;
  groupEnd = groupBase + t.groupCounts[std::clamp(group, 0, kGroups - 1)];
}

bool CAlignEngine::IsChannelUsed(int i) const { return TheChannelTable->IsUsed(groupBase + i); }

// Looks the group up by its own start, so it can ask about any group without moving the selected
// window. An empty group gives false.
bool CAlignEngine::GroupHasChannels(int group) const {
  const ChannelTable& t = *TheChannelTable;
  const int g = std::clamp(group, 0, kGroups - 1);
  const int start = t.GroupStart(g);
  for (int j = 0; j < t.groupCounts[g]; ++j)
    if (t.IsUsed(start + j)) return true;
  return false;
}

// Returns the table index of the used record number n, counted from 0. With window start 10 and
// record 11 unused, n = 1 gives 12. If there are too few used records the result is groupEnd, so
// callers must check or clamp it; failure is set only when none was counted.
int CAlignEngine::FindChannel(int n) {
  int count = 0;
  int j = groupBase;
  for (; j < groupEnd; ++j) {
    if (TheChannelTable->IsUsed(j)) ++count;
    if (count == n + 1) break;
  }
  failure = count == 0 ? 1 : 0;
  return j;
}

// An item becomes pending only from state 0 or 1. While 5 is pending, asking for 7 leaves 5 and
// asking for 5 clears it, so the caller learns from the result whether its item took effect.
int CAlignEngine::TogglePendingItem(int item) {
  if (pendingItem == 0 || pendingItem == 1)
    pendingItem = item;
  else if (pendingItem == item)
    pendingItem = 0;
  return pendingItem;
}

int CAlignEngine::ComputeDefaultChecksum() const {
  return ComputeShippingDefaultChecksum(RadioImage);
}

// Depends on the copies made by Start. The test channels are saved to AlignRefBuffer first, while
// the live table still holds them; reloading the model at the end brings the user's channels back.
void CAlignEngine::RestoreImage() {
  TheChannelTable->StoreAlignChannels(AlignRefBuffer);
  channelCopy.StoreToImage(RadioImage);
  std::memcpy(RadioImage + 60, keptBytes, sizeof keptBytes);
  std::memcpy(RadioImage + FieldOffset(Area::Settings, 640), keptBlock, sizeof keptBlock);
  std::uint8_t* block = RadioImage + FieldOffset(Area::Channel, kChannelAreaMobile);
  for (int j = 0; j < kMobileChannelRecords; ++j) {
    channelCopy.EncodeChannel(j, block, RadioImage);
    // The step depends on the record number, so the pointer has to advance with j.
    block = ChannelTable::NextBlock(block, j);
  }
  LoadModelFromImage();
  StoreModelToImage();
}

// ---- Display texts

namespace {
void Format(std::string& text, const char* fmt, double v) {
  char buf[48];
  std::snprintf(buf, sizeof buf, fmt, v);
  text = buf;
}

// The result may point into buf or to a literal, so the caller must copy it while buf exists. A
// tone missing from the vocabulary leaves just the prefix, such as "C-".
const char* ToneText(int kind, int ctcss, int dcs, char* buf, size_t size) {
  const char* t = nullptr;
  if (kind == 1) t = VocabText(VocabCtcssTones, ctcss);
  if (kind == 2) t = VocabText(VocabDcsCodes, dcs);
  if (kind != 1 && kind != 2) return "None";
  std::snprintf(buf, size, kind == 1 ? "C-%s" : "D-%s", t ? t : "");
  return buf;
}
}  // namespace

void CAlignEngine::GetBandText(std::string& text) const {
  text = failure ? "Error" : VocabText(VocabBandNames, std::clamp<int>(TheRadioSetup->band, 0, 5));
}

void CAlignEngine::GetTestChannelFreqText(int t, std::string& text) const {
  if (failure) {
    text = "Error";
    return;
  }
  // Stored frequencies count 10 Hz steps: 15500000 reads 155.00000 MHz.
  Format(text, "%9.5f MHz", Test(std::clamp(t, 0, kAlignChannels - 1)).rxFreq / 100000.0);
}
void CAlignEngine::GetLowEdgeText(std::string& text) const { GetTestChannelFreqText(0, text); }
void CAlignEngine::GetHighEdgeText(std::string& text) const { GetTestChannelFreqText(2, text); }
void CAlignEngine::GetCenterText(std::string& text) const { GetTestChannelFreqText(1, text); }

void CAlignEngine::GetChannelTxFreqText(std::string& text) const {
  if (failure)
    text = "Error";
  else
    Format(text, "%3.6f", currentChannel->txFreq / 100000.0);
}
void CAlignEngine::GetChannelRxFreqText(std::string& text) const {
  if (failure)
    text = "Error";
  else
    Format(text, "%3.6f", currentChannel->rxFreq / 100000.0);
}

void CAlignEngine::GetLowPowerText(std::string& text) const {
  text = VocabText(VocabAlignLowPowerLevels, std::clamp(currentChannel->lowPowerLevel, 0, 2));
}

void CAlignEngine::GetBandwidthText(std::string& text) const {
  const char* width = VocabText(VocabAlignBandwidths, currentChannel->bandwidth);
  // A bandwidth without a vocabulary entry shows dashes, and a failure takes precedence over both.
  text = failure ? "Error" : (width ? width : "---");
}

void CAlignEngine::GetRxToneText(std::string& text) const {
  char buf[32];
  const ChannelData& ch = *currentChannel;
  text = failure ? "Error" : ToneText(ch.rxToneKind, ch.rxCtcss, ch.rxDcs, buf, sizeof buf);
}

void CAlignEngine::GetTxToneText(std::string& text) const {
  char buf[32];
  const ChannelData& ch = *currentChannel;
  text = failure ? "Error" : ToneText(ch.txToneKind, ch.txCtcss, ch.txDcs, buf, sizeof buf);
}

void CAlignEngine::GetSubAudioKindText(std::string& text) const {
  text = VocabText(VocabAlignSubAudioKinds, std::clamp(currentChannel->txToneKind, 0, 2));
}
