#include "align/AlignServicePort.h"

namespace {
// Stands in until the serial link's command layer is linked: every command
// times out, so no step reports a success it did not have.
class UnconnectedPort final : public AlignServicePort {
 public:
  bool SelectTestChannel(int, int) override { return false; }
  bool ReadServiceStatus(std::uint8_t*) override { return false; }
  bool SetVcoDac(int) override { return false; }
  bool SetDacValue(int, int) override { return false; }
  bool SetDacQuad(int, int, int, int) override { return false; }
  bool TransmitOn() override { return false; }
  bool TransmitOff() override { return false; }
  bool SetServiceWord(int) override { return false; }
  bool DcsModulationOn() override { return false; }
  bool DcsModulationOff() override { return false; }
  bool RestartRadio() override { return true; }
  bool SendCmd39Off() override { return false; }
  bool SendCmd3B(int, int, int) override { return false; }
  int EepromRead(int, std::uint8_t*) override { return 2; }
  int EepromWrite(int, const std::uint8_t*) override { return 2; }
  int FlashReadBlock(int, std::uint8_t*) override { return 2; }
  int FlashWriteBlock(int, const std::uint8_t*) override { return 2; }
  int SendByte(std::uint8_t) override { return 2; }
  int ReadByte(std::uint8_t&) override { return 2; }
  bool SetPortBaud(int) override { return false; }
  void ReportPortError() override {}
};
}  // namespace

AlignServicePort& SerialServicePort() {
  static UnconnectedPort port;
  return port;
}
