#pragma once
// A radio on a pseudo-terminal, for the protocol tests and the benchmarks.
// The program's driver opens Path(); the radio plays the lead (it echoes
// every byte the computer sends), the handshake and the service commands
// from its own memory image, and injects the faults it is given.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CommandLog.h"
#include "LineFaults.h"
#include "PtyRadio.h"
#include "RadioPty.h"
#include "serial/FrameReader.h"

class VirtualRadio : public PtyRadio {
 public:
  static constexpr std::size_t kImageSize = 34432;

  using FaultKind = ::FaultKind;
  using Fault = ::Fault;

  // firstFlashPage: 4 for a mobile radio, 16 for a handheld.
  explicit VirtualRadio(int firstFlashPage = 4);
  ~VirtualRadio();

  // Lock-free access to the memory is safe while no command runs.
  std::vector<std::uint8_t>& Memory() { return memory_; }
  int FirstFlashPage() const { return firstPage_; }
  void SetFirstFlashPage(int page) { firstPage_ = page; }

  // Switched on: once the computer has set up the port, the radio announces
  // itself with 0x50 every 200 ms until the computer answers 0x40 (clone
  // mode), or says 0x40 (clone mode at once), again each second until the
  // computer sends a byte.
  void PowerOn(std::uint8_t announce = 0x50);
  // The radio is already in clone mode (chained commands, frame tests).
  void EnterCloneMode();
  // Both wire directions at bitsPerSecond, 11 bits per byte; 0 unpaced.
  void SetLineRate(unsigned bitsPerSecond);
  void SetEcho(bool on) { echo_ = on; }
  // The radio is hardware: a busy computer does not slow its wire. Runs
  // the radio's thread at real-time priority where the system permits;
  // false where it does not (the radio then shares the processors).
  bool KeepPaceUnderLoad();
  // Data bytes of the status reply (command 0x31).
  void SetStatusReply(std::vector<std::uint8_t> data);
  void InjectFault(const Fault& fault);
  // An incomplete frame is dropped after ms of silence (0: kept).
  void SetFrameSilenceMs(unsigned ms) { line_.SetFrameSilenceMs(ms); }
  // Accepts frames with the command code instead of 0x06.
  void SetAckWithCommand(bool on) { ackWithCommand_ = on; }
  // Writes bytes to the computer as they are (tests of the byte layer).
  void SendRaw(const std::vector<std::uint8_t>& bytes);
  int StopBits() const;
  bool EightBitsNoParity() const;

  // Records.
  std::vector<CommandFrame> Commands() const { return commands_.All(); }
  int CountCommands(std::uint8_t code) const { return commands_.Count(code); }
  // Bytes the computer sent after a reply to a test-mode command.
  std::vector<std::uint8_t> ReplyAnswers() const;
  int Restarts() const { return restarts_; }
  int HandshakeAnswers() const { return handshakeAnswers_; }
  bool InCloneMode() const { return state_ == State::Clone; }
  // Bytes written by the radio (echoes included) and received from the computer.
  std::uint64_t BytesOut() const { return bytesOut_; }
  std::uint64_t BytesIn() const { return bytesIn_; }
  // Steady-clock nanoseconds when the radio entered clone mode and when it
  // last took a command frame.
  std::int64_t CloneModeSinceNs() const { return cloneSinceNs_; }
  std::int64_t LastFrameNs() const { return lastFrameNs_; }
  // Paced mode: how often the return wire fell idle for less than 20 ms
  // (waiting on a round trip, not on a protocol pause), and for how long.
  std::uint64_t ShortIdleGaps() const { return idleGaps_; }
  std::int64_t ShortIdleNs() const { return idleNs_; }

 private:
  enum class State { Off, Announcing, Clone, Gone };
  void Run();
  void OnByte(std::uint8_t b);
  void OnFrame(const CommandFrame& f);
  std::vector<std::uint8_t> Answer(const CommandFrame& f);
  void Send(const std::vector<std::uint8_t>& bytes);
  void SendPaced(std::uint8_t b);
  void Flush();
  // Sends an answer now or, after a pause fault, part of it later.
  void SendAnswer(std::vector<std::uint8_t> bytes, const Fault* pause);
  void HangUpNow();
  bool AnnounceDue(std::int64_t now) const;
  bool CloneRepeatDue(std::int64_t now) const;
  bool Due() const override;

  std::vector<std::uint8_t> memory_;
  std::atomic<int> firstPage_;
  std::atomic<State> state_{State::Off};
  std::atomic<std::uint8_t> announce_{0x50};
  std::atomic<unsigned> lineRate_{0};
  std::atomic<bool> echo_{true};
  std::atomic<bool> ackWithCommand_{false};
  std::atomic<int> restarts_{0};
  std::atomic<int> handshakeAnswers_{0};
  std::atomic<std::uint64_t> bytesOut_{0};
  std::atomic<std::uint64_t> bytesIn_{0};
  mutable std::mutex mutex_;
  LineFaults line_;
  CommandLog commands_;
  std::vector<std::uint8_t> replyAnswers_;
  std::vector<std::uint8_t> statusReply_{10, 20, 30, 40, 50, 60};
  std::vector<std::uint8_t> pending_;
  bool awaitReplyAnswer_ = false;
  std::int64_t wireFreeNs_ = 0;
  std::atomic<std::int64_t> readyNs_{0};  // when the bytes being sent became ready
  std::atomic<std::int64_t> portReadyNs_{0};
  std::atomic<std::int64_t> nextAnnounceNs_{0};
  std::atomic<std::int64_t> saidCloneNs_{0};  // 0: not waiting for the computer's first byte
  std::atomic<std::int64_t> cloneSinceNs_{0};
  std::atomic<std::int64_t> lastFrameNs_{0};
  std::atomic<std::uint64_t> idleGaps_{0};
  std::atomic<std::int64_t> idleNs_{0};
  std::mutex sendMutex_;
  std::vector<std::uint8_t> unsent_;
};
