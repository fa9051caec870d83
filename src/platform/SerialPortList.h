#pragma once
// The serial ports present, as libserialport lists them, with what the
// system knows of each device (USB ids, product and description strings).
#include <string>
#include <vector>

struct SerialPortInfo {
  std::string path;        // /dev/ttyUSB0
  std::string stableName;  // the /dev/serial/by-id link when one exists, else path
  int usbVendor = -1;      // -1 when not a USB device
  int usbProduct = -1;
  std::string product;  // USB product string
  std::string manufacturer;
  std::string description;  // libserialport's description
};

std::vector<SerialPortInfo> ListSerialPorts();

// The /dev/serial/by-id link that points at path, or path itself.
std::string StableSerialName(const std::string& path);
// The device a stable name stands for (links resolved).
std::string ResolveSerialName(const std::string& name);
