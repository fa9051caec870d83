/*
 * Turns a recorded change into text for the user. Text puts the place from Where before the old
 * and new values, with a form chosen by kind, and DescribeStorableChanges joins such lines up to a
 * limit.
 */
#include "model/StorableChange.h"

#include <cstdio>

namespace {
constexpr std::size_t kMaxLines = 20;

// 100000 units of 10 Hz make one MHz, so five decimals show every single unit: 31088000 gives
// 310.88000.
std::string Mhz(int units) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.5f", units / 100000.0);
  return buf;
}
}  // namespace

std::string StorableChange::Where() const {
  char buf[64];
  switch (kind) {
    case RxFrequency:
    case TxFrequency:
      std::snprintf(buf, sizeof buf, "Group %d, CH %d", group, channel);
      break;
    case ScanStart:
      std::snprintf(buf, sizeof buf, "Group %d", group);
      break;
    case HomeChannel:
      return "Home Channel";
    case BandLimits:
      return "Band";
    case SubBandLimits:
      return "Sub Band";
  }
  return buf;
}

// Scan starts and home channels are plain numbers and take the default branch.
std::string StorableChange::BeforeText() const {
  switch (kind) {
    case RxFrequency:
    case TxFrequency:
      return Mhz(before);
    case BandLimits:
    case SubBandLimits:
      return Mhz(before) + " - " + Mhz(beforeHigh);
    default:
      return std::to_string(before);
  }
}

std::string StorableChange::Text() const {
  char buf[128];
  switch (kind) {
    case RxFrequency:
    case TxFrequency:
      // The temporary strings behind c_str() live until the snprintf call is complete, so no
      // copies are needed.
      std::snprintf(buf, sizeof buf, "%s: %s %s -> %s MHz", Where().c_str(),
                    kind == RxFrequency ? "RX" : "TX", Mhz(before).c_str(), Mhz(after).c_str());
      break;
    case ScanStart:
      std::snprintf(buf, sizeof buf, "%s: Scan start %d -> %d", Where().c_str(), before, after);
      break;
    case HomeChannel:
      // Here group is the home channel's group before the change.
      std::snprintf(buf, sizeof buf, "%s: %d (Group %d) -> %d (Group %d)", Where().c_str(), before,
                    group, after, afterGroup);
      break;
    case BandLimits:
    case SubBandLimits:
      std::snprintf(buf, sizeof buf, "%s: %s - %s -> %s - %s MHz", Where().c_str(),
                    Mhz(before).c_str(), Mhz(beforeHigh).c_str(), Mhz(after).c_str(),
                    Mhz(afterHigh).c_str());
      break;
  }
  return buf;
}

std::string DescribeStorableChanges(const std::vector<StorableChange>& changes) {
  std::string text;
  for (std::size_t i = 0; i < changes.size() && i < kMaxLines; ++i) {
    if (i) text += "\r\n";
    text += changes[i].Text();
  }
  // The test also keeps the unsigned subtraction from wrapping; 23 changes give 20 lines and "...
  // 3 more".
  if (changes.size() > kMaxLines)
    text += "\r\n... " + std::to_string(changes.size() - kMaxLines) + " more";
  return text;
}
