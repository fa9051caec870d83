#pragma once
// The serial driver of one radio command: the port, its line settings and
// the read and write time-outs, kept by the driver's own loops.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/SerialPort.h"

struct LineSettings {
  std::string port;  // device path or stable name
  std::uint32_t baud = 9600;
  std::uint8_t dataBits = 8;
  std::uint8_t parity = 0;
  std::uint8_t stopBits = 2;
};

// The link's waits beyond the read time-out: the program's real ones unless
// a test shortens them.
struct LineTimes {
  // A radio drops an incomplete frame after up to 300 ms of silence; the
  // line counts as quiet only well after that.
  unsigned quietMs = 500;
  // A radio that keeps talking (announcing itself) never falls quiet.
  unsigned settleMaxMs = 2000;
  // Reads of one answer or reply byte before it counts as not coming.
  int answerReads = 10;
  // The radio's switch to clone mode after the handshake, and to or from
  // alignment.
  unsigned handshakeWaitMs = 1500;
  unsigned modeChangeWaitMs = 1500;
  // After each page written to a radio without a display.
  unsigned pagePauseMs = 30;
};

class RsDrv {
 public:
  static constexpr unsigned kQueueSize = 4096;
  static constexpr unsigned kReadIntervalMs = 100;
  static constexpr unsigned kReadMultiplierMs = 5;
  static constexpr unsigned kReadConstantMs = 500;
  static constexpr unsigned kWriteMultiplierMs = 100;
  static constexpr unsigned kWriteConstantMs = 5000;
  static constexpr unsigned kSecondPassDelayMs = 140;

  RsDrv();
  ~RsDrv();
  RsDrv(const RsDrv&) = delete;
  RsDrv& operator=(const RsDrv&) = delete;

  bool Open();
  bool ApplyLineSettings();
  void Close();
  bool ReapplyLineSettings();
  bool WriteBytes(const std::uint8_t* bytes, unsigned count);
  // The outcome of a read; the numbers are the driver's own.
  enum class ReadResult { Ok = 0, LineError = 1, Failed = 2 };
  // Ok: read (count tells whether a byte came).
  ReadResult ReadByte(std::uint8_t* byte, unsigned* count);
  // Ok: all came; Failed: failed or short; received (when given) says how
  // many came, also when they were too few.
  ReadResult ReadBytes(std::uint8_t* buffer, unsigned count, unsigned* received = nullptr);
  bool WriteEcho(std::uint8_t* buffer, unsigned count);
  void PurgeRx();
  void PurgeTx();
  // After a failed exchange the line may still carry the radio's late
  // answer, or the radio may hold the start of a frame and take the next
  // one as its rest: the next frame settles the line first.
  void MarkUnsettled() { unsettled_ = true; }
  bool Unsettled() const { return unsettled_; }
  // Drops what comes in until nothing has moved on the line, either way,
  // for quietMs (at most maxMs from now), then purges both queues.
  void Settle(unsigned quietMs, unsigned maxMs);
  // Waits for one byte until the line has been quiet for quietMs: true when
  // one came (a late answer).
  bool ReadLateByte(std::uint8_t* byte, unsigned quietMs);
  // Takes effect at the next Open; 0 restores the default 500 ms.
  void SetReadTimeout(int ms) { readTimeoutOverride_ = ms; }
  void SetTimes(const LineTimes& times) { times_ = times; }
  const LineTimes& Times() const { return times_; }

  bool IsOpen() const { return port_ && port_->IsOpen(); }
  const LineSettings& Settings() const { return line_; }
  SerialOpenError LastOpenError() const { return openError_; }
  // The read total constant in force since the last Open.
  unsigned ReadConstantMs() const { return readConstantMs_; }

 private:
  // Reads count bytes within the time-outs; returns how many came, -1 when
  // the read call failed.
  int ReadWithTimeouts(std::uint8_t* buffer, unsigned count);
  void CloseSequence();

  std::unique_ptr<SerialPort> port_;
  LineSettings line_;
  int readTimeoutOverride_ = 0;
  LineTimes times_;
  bool unsettled_ = false;
  // When a byte last went out or came in (the clock's milliseconds).
  std::uint32_t lastTrafficMs_ = 0;
  unsigned readConstantMs_ = kReadConstantMs;
  SerialOpenError openError_ = SerialOpenError::None;
};
