#pragma once
// A radio in its test (alignment) mode on a pseudo-terminal. The program's
// driver opens Path(); the radio plays the lead (it echoes every byte),
// answers the test-mode commands with measurements a test scripts, keeps
// EEPROM words and flash blocks in its memory, and on the restart command
// goes quiet, then announces itself and takes the mode byte.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CommandLog.h"
#include "LineFaults.h"
#include "PtyRadio.h"
#include "RadioPty.h"
#include "serial/FrameReader.h"

class TestModeRadio : public PtyRadio {
 public:
  static constexpr std::size_t kImageSize = 34432;

  // firstFlashPage: 4 for a mobile radio, 16 for a handheld.
  explicit TestModeRadio(int firstFlashPage = 4);
  ~TestModeRadio();

  // Safe to touch while no command runs.
  std::vector<std::uint8_t>& Memory() { return memory_; }

  // --- Measurements ----------------------------------------------------------
  // The VCO locks at D/A value d: its control level reads 200 below d, 128
  // at d and 60 above; the lock level 255.
  void SetVcoLockAt(int d);
  // The RSSI peaks at RX tune D/A value d (peak 200, falling 4 per step).
  void SetRxPeakAt(int d);
  void SetNoiseReading(int v) { noise_ = v; }
  void SetBatteryReading(int v) { battery_ = v; }

  // --- Mode changes ------------------------------------------------------------
  // After a restart the radio stays quiet for delayMs, then sends announce
  // every 200 ms until the computer answers (0x50: waits for a mode byte;
  // 0x40: already in clone mode).
  void SetRestart(std::uint8_t announce, unsigned delayMs);
  // The radio neither echoes nor answers any more (cable pulled).
  void SetSilent(bool on) { silent_ = on; }
  // Frames with this command are not acknowledged (-1: none).
  void SetDeaf(int command) { deaf_ = command; }
  // Line faults: a lost byte of the computer's frame, a paused or missing
  // answer; an incomplete frame is dropped after ms of silence (0: kept).
  void InjectFault(const Fault& fault) { line_.Add(fault); }
  void SetFrameSilenceMs(unsigned ms) { line_.SetFrameSilenceMs(ms); }

  // --- Records -------------------------------------------------------------------
  std::vector<CommandFrame> Commands() const { return commands_.All(); }
  int CountCommands(std::uint8_t code) const { return commands_.Count(code); }
  // Mode bytes the computer sent after an announcement.
  std::vector<std::uint8_t> ModeBytes() const;
  int Restarts() const { return restarts_; }
  bool InTestMode() const { return state_ == State::Test; }
  bool InCloneMode() const { return state_ == State::Clone; }
  // The values of the last 0x32 command.
  int FirstDa() const { return firstDa_; }
  int VcoDa() const { return vcoDa_; }

 private:
  enum class State { Test, Quiet, Announcing, Clone };
  void Run();
  void OnByte(std::uint8_t b);
  void OnFrame(const CommandFrame& f);
  std::vector<std::uint8_t> Status() const;
  bool Due() const override;
  void Send(const std::vector<std::uint8_t>& bytes);
  // An answer to a frame: now or, after a pause fault, partly later.
  void SendAnswer(std::vector<std::uint8_t> bytes);

  std::vector<std::uint8_t> memory_;
  int firstPage_;
  std::atomic<State> state_{State::Test};
  std::atomic<int> vcoLockAt_{128};
  std::atomic<int> rxPeakAt_{128};
  std::atomic<int> noise_{0};
  std::atomic<int> battery_{0};
  std::atomic<int> firstDa_{0};
  std::atomic<int> vcoDa_{0};
  std::atomic<std::uint8_t> announce_{0x50};
  std::atomic<unsigned> restartDelayMs_{20};
  std::atomic<bool> silent_{false};
  std::atomic<int> deaf_{-1};
  std::atomic<int> restarts_{0};
  std::atomic<std::int64_t> wakeAtNs_{0};
  std::atomic<std::int64_t> nextAnnounceNs_{0};
  bool awaitReplyAnswer_ = false;
  std::vector<std::uint8_t> pending_;
  mutable std::mutex mutex_;
  CommandLog commands_;
  LineFaults line_;
  Fault pause_;
  bool paused_ = false;
  std::vector<std::uint8_t> modeBytes_;
};
