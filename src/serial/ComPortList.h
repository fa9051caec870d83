#pragma once
// The serial ports present and the programming cable on each. A port is a
// device path here; the settings keep its stable name (/dev/serial/by-id).
#include <functional>
#include <string>
#include <vector>

#include "platform/SerialPortList.h"

class ComPortList {
 public:
  static constexpr int kMaxPorts = 64;

  // Cable types: 0 absent or in use, 1 any other port, 2 DRC-40,
  // 3 DRC-40 "Special" (serial-number mode only), 4 DRC-42.
  struct Entry {
    std::string name;     // short name: ttyUSB0
    std::string path;     // /dev/ttyUSB0
    std::string setting;  // the stable name kept in the settings
    int cableType = 0;
  };

  using Source = std::function<std::vector<SerialPortInfo>()>;
  // True when the port can be opened now (no other program holds it).
  using Probe = std::function<bool(const std::string& path)>;

  ComPortList();
  virtual ~ComPortList();

  // Tests give the ports and the open check.
  void SetSource(Source source) { source_ = std::move(source); }
  void SetProbe(Probe probe) { probe_ = std::move(probe); }

  int serialNumberMode = 2;  // copy of SerialNumberMode: 3 on, 2 off

  int Enumerate();
  // The cable type of port (a path or a stable name); 0 when not listed.
  int GetCableType(const std::string& port) const;
  const Entry* Find(const std::string& port) const;
  const std::vector<Entry>& Entries() const { return entries_; }

  // A device name found for a port ("<text> (<name>)"): the first entry
  // whose "(name)" occurs in text gets the type of the name rules.
  void ApplyFriendlyName(const std::string& text);
  // The device pass: overrides where its rules find a cable.
  void ApplyDeviceName(const std::string& text);

 private:
  Entry* MatchEntry(const std::string& text);

  std::vector<Entry> entries_;
  Source source_;
  Probe probe_;
};

// The one list of the run.
extern ComPortList* ComPorts;
// The start-up enumeration: the list takes the serial-number mode first.
void EnumerateComPorts(int serialNumberMode);

// "<port> (DRC-40)", "<port> (DRC-40/S)", "<port> (DRC-42)" or "<port>".
std::string PortDisplayText(const std::string& port, int cableType);
