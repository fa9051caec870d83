#pragma once
#include <cstdint>
#include <string>

// Radio character codes of the PC characters 0x80-0xFF (0xFF: none); holds
// the defaults until the start-up fills it from the settings file.
extern std::uint8_t CharConvTable[128];
// The defaults of the table, as the eight "UPPER8".."UPPERF" texts.
extern const char* const CharConvDefaults[8];
// Fills CharConvTable entries 16k..16k+15 from a text of 32 hex digits;
// missing digits read as 0, a row k outside 0-7 is ignored.
void SetCharConvRow(int k, const std::string& hex32);
void ResetCharConvTable();

std::uint8_t PcCharToRadio(std::uint8_t c);
std::uint8_t RadioCharToPc(std::uint8_t c);

// 12-byte blank-padded name fields.
std::string GetNameText(const std::uint8_t* p, int len = 12);
void SetNameText(std::uint8_t* p, const std::string& text, int len = 12);

char DtmfCodeToChar(unsigned v);
unsigned DtmfCharToCode(char ch);
// The second pair, used by the radio type code; the same behaviour.
char DtmfCodeToChar2(unsigned v);
unsigned DtmfCharToCode2(char ch);
char HexCodeToChar(unsigned v);
unsigned HexCharToCode(char ch);
char Code49ToChar(unsigned v);
unsigned CharToCode49(char ch);

// Counted digit string: count in the high nibble of the first byte, then
// the digits, high nibble first. At most 15 digits are stored.
std::string GetCountedDigits(const std::uint8_t* p);
void SetCountedDigits(std::uint8_t* p, const std::string& digits);

// nbytes of packed BCD digits read as a decimal number (0x01 0x43 -> 143).
unsigned GetBcdNumber(const std::uint8_t* p, int nbytes);

double RoundHalfAway(double x, int decimals);
double RoundToDecimals(double x, int k);
// x rounded as RoundToDecimals(x, 0) and held to lo..hi, so that a value
// computed from a file never overflows the field it goes to (NaN gives lo).
int RoundIntoRange(double x, int lo, int hi);
// MHz to 10 Hz units, halves away from zero; clamped to the int range.
int FreqTextToUnits(const std::string& text);
int FreqToUnits(double mhz);

unsigned WordSum16(const std::uint8_t* data, int n);

std::uint32_t EncodeDcsWord(const std::string& code);
std::string ListDcsEquivalents(const std::string& code);

int CheckFileReadable(const std::string& path);
int CheckDataFile(const std::string& path, long expectedSize);

int MessageById(unsigned id, unsigned buttons, unsigned icon);
int MessageById1(unsigned id, unsigned buttons, unsigned icon, const std::string& text1);
int MessageById2(unsigned id, unsigned buttons, unsigned icon, const std::string& text1,
                 const std::string& text2);

// Directory of the running program with a trailing separator.
std::string GetProgramDir();
void WaitMs(unsigned n);
