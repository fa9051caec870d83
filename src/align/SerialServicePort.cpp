/*
 * Forwards the alignment code's port interface to the global serial functions. It keeps no state
 * of its own: arguments are narrowed to the width the command takes, and results are passed back
 * unchanged. The one shared object is handed out by SerialServicePort.
 */
#include "align/AlignServicePort.h"
#include "model/ShellGlobals.h"
#include "serial/ByteIo.h"
#include "serial/ServiceFrames.h"

namespace {
using u8 = std::uint8_t;

// The service commands of the open serial link (SerialDriver).
class SerialLinkPort final : public AlignServicePort {
 public:
  // The leading :: is needed here and below: without it the name would find this member again and
  // the call would recurse.
  bool SelectTestChannel(int a, int b) override {
    return ::SelectTestChannel(static_cast<u8>(a), static_cast<u8>(b));
  }
  bool ReadServiceStatus(u8* status) override { return ::ReadServiceStatus(status); }
  // The cast keeps the low eight bits, so 256 arrives as 0 and -1 as 255; callers must hold values
  // to 0-255 themselves.
  bool SetVcoDac(int v) override { return ::SetVcoDac(static_cast<u8>(v)); }
  bool SetDacValue(int a, int b) override {
    return ::SetDacValue(static_cast<u8>(a), static_cast<u8>(b));
  }
  bool SetDacQuad(int a, int b, int c, int d) override {
    return ::SetDacQuad(static_cast<u8>(a), static_cast<u8>(b), static_cast<u8>(c),
                        static_cast<u8>(d));
  }
  bool TransmitOn() override { return ::TransmitOn(); }
  bool TransmitOff() override { return ::TransmitOff(); }
  // Sixteen bits are kept here, so 65536 would arrive as 0.
  bool SetServiceWord(int w) override { return ::SetServiceWord(static_cast<std::uint16_t>(w)); }
  bool DcsModulationOn() override { return ::DcsModulationOn(); }
  bool DcsModulationOff() override { return ::DcsModulationOff(); }
  bool RestartRadio() override { return ::RestartRadio(); }
  bool SendCmd39On() override { return ::SendCmd39On(); }
  bool SendCmd39Off() override { return ::SendCmd39Off(); }
  bool SendCmd3B(int a, int b, int c) override {
    return ::SendCmd3B(static_cast<u8>(a), static_cast<u8>(b), static_cast<u8>(c));
  }
  int EepromRead(int word, u8* out) override {
    return ::EepromRead(static_cast<unsigned>(word), out);
  }
  int EepromWrite(int word, const u8* in) override {
    return ::EepromWrite(static_cast<unsigned>(word), in);
  }
  int FlashReadBlock(int block, u8* out) override {
    return ::FlashReadBlock(static_cast<u8>(block), out);
  }
  int FlashWriteBlock(int block, const u8* in) override {
    return ::FlashWriteBlock(static_cast<u8>(block), in);
  }
  int SendByte(u8 b) override { return ::SendByte(b); }
  int ReadByte(u8& b) override { return ::ReadByte(&b); }
  bool SetPortBaud(int speedIndex) override { return ::SetPortBaud(speedIndex); }
  // ComPort is read at the time of the call, so the report names the port then set.
  void ReportPortError() override { ::ReportPortError(ComPort, 0); }
};
}  // namespace

// The port is created on the first call and lasts until the program ends, so callers keep the
// reference but never delete it.
AlignServicePort& SerialServicePort() {
  static SerialLinkPort port;
  return port;
}
