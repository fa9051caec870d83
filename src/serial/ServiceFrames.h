#pragma once
// Service command frames on SerialDriver: the frame primitives with their
// answer, retry and pause rules, the test-mode commands, the EEPROM word
// and 128-byte flash block commands.
#include <cstdint>

// Frame primitives; data holds length - 1 bytes. Results are TransferStatus.
int SendFrame(std::uint8_t command, std::uint8_t length, const std::uint8_t* data);
int SendFrameRetry(std::uint8_t command, std::uint8_t length, const std::uint8_t* data);
int SendFrameBytewise(std::uint8_t command, std::uint8_t length, const std::uint8_t* data);
int SendFrameNoAnswer(std::uint8_t command, std::uint8_t length, const std::uint8_t* data);
// Receives a reply to request; buffer takes at most bufferSize data bytes
// (length tells what the radio announced). A reply announcing more than a
// payload can carry ends at once with 1.
int ReceiveFrame(std::uint8_t request, std::uint8_t* length, std::uint8_t* buffer,
                 unsigned bufferSize);

// Test-mode commands.
bool SelectTestChannel(std::uint8_t a, std::uint8_t b);
bool ReadServiceStatus(std::uint8_t status[6]);
std::uint8_t ReadBatteryLevel();
std::uint8_t ReadNoiseLevel();
std::uint8_t ReadRssi();
bool ReadRssiRetry(std::uint8_t* value, int attempts);
bool ReadVcoStatus(std::uint8_t* level, std::uint8_t* lock);
bool SetVcoDac(std::uint8_t v);
bool SetDacValue(std::uint8_t a, std::uint8_t b);
bool SetDacQuad(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d);
bool TransmitOn();
bool TransmitOff();
bool SetServiceWord(std::uint16_t w);
bool DcsModulationOn();
bool DcsModulationOff();
bool RestartRadio();
bool SendCmd39On();
bool SendCmd39Off();
bool SendCmd3B(std::uint8_t a, std::uint8_t b, std::uint8_t c);

// EEPROM words (only the low 8 bits of the address are sent) and flash
// blocks; results are TransferStatus.
int EepromRead(unsigned wordAddress, std::uint8_t bytes[2]);
int EepromWrite(unsigned wordAddress, const std::uint8_t bytes[2]);
int FlashReadBlock(std::uint8_t block, std::uint8_t bytes[128]);
int FlashWriteBlock(std::uint8_t block, const std::uint8_t bytes[128]);
// Words first, first + 1, ... to or from buffer (count in bytes, even).
int EepromReadRange(unsigned firstWord, unsigned byteCount, std::uint8_t* buffer);
int EepromWriteRange(unsigned firstWord, unsigned byteCount, const std::uint8_t* buffer);
