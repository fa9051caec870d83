/*
 * Lists the serial ports and works out the programming cable on each from the names the system
 * gives the device. Enumerate fills the entries in natural order, lets the friendly name set a
 * type, lets the product and maker strings override it, and last sets ports that cannot be opened
 * to 0. Find and GetCableType search that result, so they find nothing before Enumerate has run.
 * EnumerateComPorts sets the serial-number mode first because the name rules read it.
 */
#include "serial/ComPortList.h"

#include <algorithm>
#include <cctype>

#include "platform/SerialPort.h"

ComPortList* ComPorts = nullptr;

namespace {
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool Contains(const std::string& text, const char* part) {
  return Lower(text).find(Lower(part)) != std::string::npos;
}

std::string BaseName(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// ttyUSB10 after ttyUSB2: the name without its trailing digits, then the number.
bool NaturalLess(const std::string& a, const std::string& b) {
  // ttyUSB10 splits into "ttyUSB" and 10, so the numbers are compared as numbers and 2 comes
  // before 10.
  auto split = [](const std::string& s) {
    std::size_t d = s.size();
    while (d > 0 && std::isdigit(static_cast<unsigned char>(s[d - 1]))) --d;
    std::string digits = s.substr(d);
    // No digits, or more than nine, give -1, which sorts ahead of numbered names with the same
    // stem. Nine digits fit a 32-bit long, so std::stol cannot overflow.
    long n = digits.empty() || digits.size() > 9 ? -1 : std::stol(digits);
    return std::make_pair(s.substr(0, d), n);
  };
  return split(a) < split(b);
}

bool ProbePort(const std::string& path) {
  SerialPort port;
  return port.Open(path);
}
}  // namespace

ComPortList::ComPortList() : source_(ListSerialPorts), probe_(ProbePort) {}
ComPortList::~ComPortList() = default;

ComPortList::Entry* ComPortList::MatchEntry(const std::string& text) {
  // The brackets are part of the match, so ttyUSB1 is not found in "(ttyUSB10)".
  const std::string lower = Lower(text);
  for (Entry& e : entries_)
    if (lower.find("(" + Lower(e.name) + ")") != std::string::npos) return &e;
  return nullptr;
}

void ComPortList::ApplyFriendlyName(const std::string& text) {
  Entry* e = MatchEntry(text);
  if (!e) return;
  if (Contains(text, "DRC-40/A"))
    e->cableType = 2;
  else if (Contains(text, "DRC-40/Special"))
    e->cableType = serialNumberMode == 3 ? 3 : 2;
  else if (Contains(text, "DRC-42"))
    e->cableType = 4;
  else
    e->cableType = 1;
}

void ComPortList::ApplyDeviceName(const std::string& text) {
  Entry* e = MatchEntry(text);
  if (!e) return;
  // There is no fallback to 1 here, so a string that names no cable keeps the type already set.
  // "Special" is tested before "DRC-40" because "DRC-40/Special" holds both.
  if (Contains(text, "DRC-42"))
    e->cableType = 4;
  else if (Contains(text, "Special"))
    e->cableType = serialNumberMode == 3 ? 3 : 2;
  else if (Contains(text, "DRC-40"))
    e->cableType = 2;
}

int ComPortList::Enumerate() {
  entries_.clear();
  std::vector<SerialPortInfo> ports = source_ ? source_() : std::vector<SerialPortInfo>{};
  // The cap comes before the sort, so it keeps the first 64 ports in the source's order.
  if (ports.size() > static_cast<std::size_t>(kMaxPorts)) ports.resize(kMaxPorts);
  std::stable_sort(ports.begin(), ports.end(),
                   [](const auto& a, const auto& b) { return NaturalLess(a.path, b.path); });
  for (const auto& p : ports)
    entries_.push_back({BaseName(p.path), p.path, p.stableName.empty() ? p.path : p.stableName, 0});
  // The system's names of each device: its description first, then the
  // USB product and maker strings, which override.
  for (const auto& p : ports) {
    const std::string tag = " (" + BaseName(p.path) + ")";
    ApplyFriendlyName((p.description.empty() ? BaseName(p.path) : p.description) + tag);
    if (!p.product.empty()) ApplyDeviceName(p.product + tag);
    if (!p.manufacturer.empty()) ApplyDeviceName(p.manufacturer + tag);
  }
  for (Entry& e : entries_)
    if (probe_ && !probe_(e.path)) e.cableType = 0;
  return static_cast<int>(entries_.size());
}

const ComPortList::Entry* ComPortList::Find(const std::string& port) const {
  if (port.empty()) return nullptr;
  for (const Entry& e : entries_)
    if (e.setting == port || e.path == port) return &e;
  // A port given under another alias still matches once both names are resolved.
  const std::string resolved = ResolveSerialName(port);
  for (const Entry& e : entries_)
    if (ResolveSerialName(e.path) == resolved) return &e;
  return nullptr;
}

int ComPortList::GetCableType(const std::string& port) const {
  const Entry* e = Find(port);
  return e ? e->cableType : 0;
}

void EnumerateComPorts(int serialNumberMode) {
  if (!ComPorts) return;
  ComPorts->serialNumberMode = serialNumberMode;
  ComPorts->Enumerate();
}

std::string PortDisplayText(const std::string& port, int cableType) {
  switch (cableType) {
    case 2:
      return port + " (DRC-40)";
    case 3:
      return port + " (DRC-40/S)";
    case 4:
      return port + " (DRC-42)";
    default:
      return port;
  }
}
