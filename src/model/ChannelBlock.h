#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "model/RadioImage.h"

// One channel record as the channel area stores it.
using ChannelBlock = std::array<std::uint8_t, kChannelBlockSize>;

// Steps of the frequency code in 10 Hz units, [step row][spacing column].
extern const int PllStepTable[4][4];

// The frequency code of a block: six bytes from the group's first byte; the
// fourth byte (the correction) is not part of it.
struct PllCode {
  static bool IsEmpty(const std::uint8_t* g) { return g[4] == 0 && g[5] == 0; }
  // The divider code (frequency = code x step).
  static int Read(const std::uint8_t* g);
  // Writes the code and its check word (code - k) mod 65536.
  static void Write(std::uint8_t* g, int code, int k);
  static void Clear(std::uint8_t* g);
};

constexpr int kRxPllOffset = 7;
constexpr int kTxPllOffset = 13;

// Plain bit fields of the block: fgetChX / fsetChX read and write only their
// bits; the setters mask wider values.
#define KM_CHANNEL_BLOCK_FIELDS(X) \
  X(AniMonitor, 0, 7, 1)           \
  X(TxOff, 0, 6, 1)                \
  X(AutoScan, 0, 5, 1)             \
  X(PowerSelect, 0, 4, 1)          \
  X(Bandwidth, 0, 2, 2)            \
  X(LowPowerLevel, 0, 0, 2)        \
  X(RxClockShift, 1, 7, 1)         \
  X(TxClockShift, 1, 6, 1)         \
  X(TalkAround, 1, 5, 1)           \
  X(SubBand, 1, 4, 1)              \
  X(Lchk, 1, 3, 1)                 \
  X(Tot, 1, 2, 1)                  \
  X(LockOut, 1, 0, 2)              \
  X(RxStep, 2, 6, 2)               \
  X(TxStep, 2, 4, 2)               \
  X(Byte2Nibble, 2, 0, 4)          \
  X(TxPowerSave, 3, 7, 1)          \
  X(RxPowerSave, 3, 6, 1)          \
  X(EmphasisOff, 3, 5, 1)          \
  X(Compander, 3, 4, 1)            \
  X(FlatAudio, 3, 3, 1)            \
  X(ExtMic, 3, 2, 1)               \
  X(TxTonePresent, 3, 1, 1)        \
  X(RxTonePresent, 3, 0, 1)        \
  X(DtmfAni, 4, 7, 1)              \
  X(ToneTable, 4, 4, 1)            \
  X(SignalNumber, 4, 0, 4)         \
  X(TxToneDcs, 5, 7, 1)            \
  X(TxToneIndex, 5, 0, 7)          \
  X(RxToneDcs, 6, 7, 1)            \
  X(RxToneIndex, 6, 0, 7)          \
  X(RxTune, 19, 0, 8)              \
  X(RxVcv, 20, 0, 8)               \
  X(ReservedFlag7, 21, 7, 1)       \
  X(ReservedFlag6, 21, 6, 1)       \
  X(Encryption, 21, 4, 2)          \
  X(SquelchLevel, 21, 0, 4)        \
  X(ModBalance, 26, 0, 8)          \
  X(TxVcv, 27, 0, 8)               \
  X(P25TxMode, 40, 6, 2)           \
  X(P25RxMode, 40, 4, 2)           \
  X(P25Priority, 40, 3, 1)         \
  X(P25Squelch, 40, 2, 1)          \
  X(TxLcf, 40, 1, 1)               \
  X(StatusSymbol, 40, 0, 1)        \
  X(P25Paging, 41, 4, 4)           \
  X(OtarDisabled, 41, 3, 1)        \
  X(P25Monitor, 41, 0, 2)          \
  X(Byte43Nibble, 43, 0, 4)        \
  X(KeySlot, 45, 0, 4)

#define KM_CHANNEL_BLOCK_ACCESSOR(name, off, bit, bits)                                      \
  inline unsigned fgetCh##name(const std::uint8_t* b) { return GetBits(b, off, bit, bits); } \
  inline void fsetCh##name(std::uint8_t* b, unsigned v) { SetBits(b, off, bit, bits, v); }
KM_CHANNEL_BLOCK_FIELDS(KM_CHANNEL_BLOCK_ACCESSOR)
#undef KM_CHANNEL_BLOCK_ACCESSOR

// Sign-magnitude bytes: bit 7 sign, bits 0-6 magnitude.
int GetSignMagnitude(std::uint8_t v);
std::uint8_t MakeSignMagnitude(int v);

#define KM_CHANNEL_BLOCK_SIGNED(X) \
  X(RxCorrection, 10)              \
  X(TxCorrection, 16)              \
  X(TxPowerHigh, 22)               \
  X(TxPowerLow, 23)                \
  X(MaxDeviation, 24)              \
  X(CtcssDeviation, 25)

#define KM_CHANNEL_BLOCK_SIGNED_ACCESSOR(name, off)                                   \
  inline int fgetCh##name(const std::uint8_t* b) { return GetSignMagnitude(b[off]); } \
  inline void fsetCh##name(std::uint8_t* b, int v) { b[off] = MakeSignMagnitude(v); }
KM_CHANNEL_BLOCK_SIGNED(KM_CHANNEL_BLOCK_SIGNED_ACCESSOR)
#undef KM_CHANNEL_BLOCK_SIGNED_ACCESSOR

// Signalling type: bits 5-6, or bits 5-7 with the MDC1200 ANI type.
unsigned fgetChSignalType(const std::uint8_t* b, int aniType);
void fsetChSignalType(std::uint8_t* b, int aniType, unsigned v);

// NACs: 12 bits in a byte and the high nibble of the next.
unsigned fgetChRxNac(const std::uint8_t* b);
void fsetChRxNac(std::uint8_t* b, unsigned v);  // also clears the byte-43 nibble
unsigned fgetChTxNac(const std::uint8_t* b);
void fsetChTxNac(std::uint8_t* b, unsigned v);
unsigned fgetChTgid(const std::uint8_t* b);
void fsetChTgid(std::uint8_t* b, unsigned v);

std::string fgetChTag(const std::uint8_t* b);
void fsetChTag(std::uint8_t* b, const std::string& tag);

// Frequencies in 10 Hz units. The receive code carries the first-IF offset
// (MHz) on the given side (1 upper, 0 lower).
int fgetChRxFrequency(const std::uint8_t* b, int stepRow, int spacing, int band, double offsetMHz,
                      int side);
void fsetChRxFrequency(std::uint8_t* b, int freq, int stepRow, int spacing, int band,
                       double offsetMHz, int side, int subBand);
int fgetChTxFrequency(const std::uint8_t* b, int stepRow, int spacing, int band);
void fsetChTxFrequency(std::uint8_t* b, int freq, int stepRow, int spacing, int band, int subBand);
