#pragma once
#include <cstdint>

// The service commands of the serial link as the alignment uses them: the
// radio's test-mode commands, its EEPROM words and flash blocks, and the
// single-byte I/O of the mode change. Bool results are true when the radio
// accepted the frame; int results are a TransferStatus (0 success, 1
// communication error, 2 time-out, 4 refused).
class AlignServicePort {
 public:
  virtual ~AlignServicePort() = default;

  virtual bool SelectTestChannel(int a, int b) = 0;
  // Six status bytes: 0 battery, 1 noise, 2 RSSI, 4 VCO level, 5 lock level.
  virtual bool ReadServiceStatus(std::uint8_t status[6]) = 0;
  virtual bool SetVcoDac(int v) = 0;
  virtual bool SetDacValue(int a, int b) = 0;
  virtual bool SetDacQuad(int a, int b, int c, int d) = 0;
  virtual bool TransmitOn() = 0;
  virtual bool TransmitOff() = 0;
  virtual bool SetServiceWord(int w) = 0;
  virtual bool DcsModulationOn() = 0;
  virtual bool DcsModulationOff() = 0;
  virtual bool RestartRadio() = 0;
  virtual bool SendCmd39On() = 0;
  virtual bool SendCmd39Off() = 0;
  virtual bool SendCmd3B(int a, int b, int c) = 0;
  virtual int EepromRead(int word, std::uint8_t out[2]) = 0;
  virtual int EepromWrite(int word, const std::uint8_t in[2]) = 0;
  virtual int FlashReadBlock(int block, std::uint8_t out[128]) = 0;
  virtual int FlashWriteBlock(int block, const std::uint8_t in[128]) = 0;
  virtual int SendByte(std::uint8_t b) = 0;
  virtual int ReadByte(std::uint8_t& b) = 0;
  virtual bool SetPortBaud(int speedIndex) = 0;
  // Message 81 for the configured port.
  virtual void ReportPortError() = 0;

  // Status readers over ReadServiceStatus; 0 for every byte of a failed read.
  bool ReadVcoStatus(int& level, int& lock);
  bool ReadRssiRetry(int& value, int n);
  int ReadRssi();
  int ReadBatteryLevel();
  int ReadNoiseLevel();
  // One word per two bytes, high byte first; stop at the first failure.
  int EepromReadRange(int firstWord, int count, std::uint8_t* buf);
  int EepromWriteRange(int firstWord, int count, const std::uint8_t* buf);
};

// The port of the open serial link of the running Radio command.
AlignServicePort& SerialServicePort();
