/*
 * Lists the serial ports libserialport finds and pairs each with its link in /dev/serial/by-id, a
 * name that outlasts renumbering of the devices. Links are matched by resolving both sides to the
 * real device path.
 */
#include "platform/SerialPortList.h"

#include <libserialport.h>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {
std::string Text(const char* s) { return s ? s : ""; }
}  // namespace

// A name that cannot be resolved, such as that of an unplugged device, comes back unchanged.
std::string ResolveSerialName(const std::string& name) {
  std::error_code ec;
  fs::path p = fs::canonical(name, ec);
  return ec ? name : p.string();
}

std::string StableSerialName(const std::string& path) {
  const std::string target = ResolveSerialName(path);
  std::error_code ec;
  for (const auto& e : fs::directory_iterator("/dev/serial/by-id", ec)) {
    // Its own error code lets a dangling link be passed over without ending the search.
    std::error_code ec2;
    fs::path p = fs::canonical(e.path(), ec2);
    if (!ec2 && p.string() == target) return e.path().string();
  }
  return path;
}

std::vector<SerialPortInfo> ListSerialPorts() {
  std::vector<SerialPortInfo> out;
  sp_port** ports = nullptr;
  if (sp_list_ports(&ports) != SP_OK || !ports) return out;
  for (int i = 0; ports[i]; ++i) {
    sp_port* p = ports[i];
    SerialPortInfo info;
    info.path = Text(sp_get_port_name(p));
    info.stableName = StableSerialName(info.path);
    info.description = Text(sp_get_port_description(p));
    if (sp_get_port_transport(p) == SP_TRANSPORT_USB) {
      int vid = -1, pid = -1;
      if (sp_get_port_usb_vid_pid(p, &vid, &pid) == SP_OK) {
        info.usbVendor = vid;
        info.usbProduct = pid;
      }
      info.product = Text(sp_get_port_usb_product(p));
      info.manufacturer = Text(sp_get_port_usb_manufacturer(p));
    }
    out.push_back(std::move(info));
  }
  // The strings were copied by Text, so they outlive the list freed here.
  sp_free_port_list(ports);
  return out;
}
