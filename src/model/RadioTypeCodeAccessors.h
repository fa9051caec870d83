#pragma once
#include <cstdint>
#include <string>

// Fields of the radio type-code record: the packed type code (bytes
// 506-509), the market application, the BCD firmware version and the model
// option bits.

// The eight type-code characters: a digit, a letter B-N or Q-S, six digits.
std::string fgetTypeCode(const std::uint8_t* img);
// Writes the eight characters; a letter outside B-N, Q-S leaves its nibble.
void fsetTypeCode(std::uint8_t* img, const std::string& code);

unsigned fgetMarketApplication(const std::uint8_t* img);
void fsetMarketApplication(std::uint8_t* img, unsigned value);

// Bytes 0-1 as four BCD digits read as a decimal number (0x01 0x43 -> 143).
int fgetFirmwareVersion(const std::uint8_t* img);

// Byte 2: the model code (0-255).
unsigned fgetModelCode(const std::uint8_t* img);
// Byte 3: bit 0 MDC1200 menu, bit 1 P25 encryption option, bit 2 call alert.
unsigned fgetModelOptions(const std::uint8_t* img);

// Letter nibble of the type code <-> its character.
char TypeCodeLetter(unsigned nibble);
// Nibble of a letter, or -1 for a letter the code cannot hold.
int TypeCodeLetterNibble(char letter);
