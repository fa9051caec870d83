/*
 * Runs a scripted radio on one thread: each pass of the loop moves the restart sequence on, sends
 * held bytes that are due, then takes input through the line faults, the echo and the frame
 * parser. A complete frame is logged, checked against the deaf command and the faults, then
 * answered from memory_ or the scripted readings. The readings and the state are atomics because a
 * test uses them while the loop runs; the frame buffer and the pause belong to the loop's thread
 * alone.
 */
#include "TestModeRadio.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "platform/LineOrder.h"

namespace {
constexpr std::int64_t kAnnounceIntervalNs = 200'000'000;
}  // namespace

TestModeRadio::TestModeRadio(int firstFlashPage)
    : memory_(kImageSize, 0xFF), firstPage_(firstFlashPage) {
  Start([this] { Run(); });
}

TestModeRadio::~TestModeRadio() { Stop(); }

void TestModeRadio::SetVcoLockAt(int d) { vcoLockAt_ = d; }
void TestModeRadio::SetRxPeakAt(int d) { rxPeakAt_ = d; }

void TestModeRadio::SetRestart(std::uint8_t announce, unsigned delayMs) {
  announce_ = announce;
  restartDelayMs_ = delayMs;
}

std::vector<std::uint8_t> TestModeRadio::ModeBytes() const {
  std::lock_guard lock(mutex_);
  return modeBytes_;
}

void TestModeRadio::Run() {
  while (!Stopping()) {
    const std::int64_t now = NowNs();
    if (state_ == State::Quiet && now >= wakeAtNs_) {
      state_ = State::Announcing;
      nextAnnounceNs_ = now;
    }
    if (state_ == State::Announcing && now >= nextAnnounceNs_ && !silent_) {
      Send({announce_});
      nextAnnounceNs_ = now + kAnnounceIntervalNs;
    }
    const std::vector<std::uint8_t> due = line_.TakeDue(now);
    if (!due.empty()) Send(due);
    if (!WaitForInput(line_.Holding() ? 1 : 2)) continue;
    std::uint8_t buf[512];
    ssize_t n = read(pty_.master, buf, sizeof buf);
    LineOrder::Received();
    const std::int64_t came = NowNs();
    // Input is read even when silent, so that it is thrown away and not answered later.
    if (silent_) continue;
    for (ssize_t i = 0; i < n; ++i) {
      const bool framing = state_ == State::Test || state_ == State::Clone;
      // The one-byte answer to a reply is no part of a frame, so it skips the line faults and
      // their byte count.
      if (framing && !awaitReplyAnswer_ && !line_.Receive(buf[i], came, pending_)) continue;
      // A mode byte is recorded before its echo goes back, so a computer
      // that saw the echo finds the radio in its new mode.
      const bool recordFirst = state_ == State::Announcing;
      if (recordFirst) OnByte(buf[i]);
      Send({buf[i]});  // the lead's echo
      if (!recordFirst) OnByte(buf[i]);
    }
  }
}

void TestModeRadio::OnByte(std::uint8_t b) {
  switch (state_.load()) {
    case State::Quiet:
      return;
    case State::Announcing: {
      std::lock_guard lock(mutex_);
      modeBytes_.push_back(b);
      // An announced 0x40 leads to clone mode whatever the byte; otherwise the byte decides, 0x40
      // for clone and anything else for test mode. The byte is stored before the state changes, so
      // a test that sees the new mode also finds the byte in ModeBytes().
      state_ = announce_ == 0x40 || b == 0x40 ? State::Clone : State::Test;
      pending_.clear();
      awaitReplyAnswer_ = false;
      return;
    }
    case State::Test:
    case State::Clone:
      break;
  }
  if (awaitReplyAnswer_) {
    awaitReplyAnswer_ = false;
    // A computer that gave up on the reply starts its next frame instead.
    if (b == kAck || b == kNak) return;
  }
  pending_.push_back(b);
  for (;;) {
    CommandFrame f;
    std::size_t used = 0;
    FrameRead r = ReadCommandFrame(pending_.data(), pending_.size(), f, used);
    if (r == FrameRead::NeedMore) return;
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
    if (r == FrameRead::Invalid) {
      pending_.clear();
      SendAnswer({kNak});
      return;
    }
    OnFrame(f);
    // After a restart the rest of pending_ stays unparsed; the next mode byte clears it.
    if (state_ == State::Quiet) return;
  }
}

// Repeats the conditions Run acts on and must change with them: Behind() uses it to learn whether
// Run has work left.
bool TestModeRadio::Due() const {
  const std::int64_t now = NowNs();
  if (line_.DueBy(now)) return true;
  switch (state_.load()) {
    case State::Quiet:
      return now >= wakeAtNs_;
    case State::Announcing:
      return !silent_ && now >= nextAnnounceNs_;
    default:
      return false;
  }
}

std::vector<std::uint8_t> TestModeRadio::Status() const {
  const int d = vcoDa_, lockAt = vcoLockAt_;
  const int level = d < lockAt ? 200 : (d == lockAt ? 128 : 60);
  // Ten steps off the peak gives 160. From 50 steps on, max holds the value at 0, so the cast to a
  // byte cannot wrap.
  const int rssi = std::max(0, 200 - 4 * std::abs(firstDa_ - rxPeakAt_));
  return {static_cast<std::uint8_t>(battery_), static_cast<std::uint8_t>(noise_),
          static_cast<std::uint8_t>(rssi),     0,
          static_cast<std::uint8_t>(level),    255};
}

void TestModeRadio::SendAnswer(std::vector<std::uint8_t> bytes) {
  Send(line_.Schedule(std::move(bytes), paused_ ? &pause_ : nullptr, NowNs()));
}

void TestModeRadio::OnFrame(const CommandFrame& f) {
  commands_.Add(f);
  // A restart gets no acknowledgement, and it is handled before the faults, so it uses none of
  // them up.
  if (f.command == 0x38) {
    ++restarts_;
    state_ = State::Quiet;
    wakeAtNs_ = NowNs() + static_cast<std::int64_t>(restartDelayMs_) * 1'000'000;
    return;
  }
  if (f.command == deaf_) return;
  Fault fault;
  paused_ = false;
  if (line_.TakeAnswerFault(f.command, fault)) {
    if (fault.kind == FaultKind::Stall) return;
    if (fault.kind == FaultKind::Nak) return SendAnswer({kNak});
    paused_ = fault.kind == FaultKind::Pause;
    pause_ = fault;
  }
  const auto& d = f.data;
  auto pageAt = [&](std::uint8_t block) {
    // With firstPage_ 16, block 252 starts at 34304 and just fits the 34432 bytes, while block 253
    // fails the size checks below and gets a NAK.
    return (static_cast<std::size_t>(firstPage_) + block) * 128;
  };
  std::vector<std::uint8_t> reply;
  switch (f.command) {
    case 0x31:
      reply = Status();
      break;
    case 0x32:
      if (d.size() == 2) {
        firstDa_ = d[0];
        vcoDa_ = d[1];
      }
      SendAnswer({kAck});
      return;
    case 0xF0:
      if (d.size() != 1) return SendAnswer({kNak});
      reply = {memory_[2 * d[0]], memory_[2 * d[0] + 1]};
      break;
    case 0xF1:
      if (d.size() != 3) return SendAnswer({kNak});
      memory_[2 * d[0]] = d[1];
      memory_[2 * d[0] + 1] = d[2];
      reply = {d[1], d[2]};
      break;
    case 0xF2:
      if (d.size() != 1 || pageAt(d[0]) + 128 > memory_.size()) return SendAnswer({kNak});
      reply.assign(memory_.begin() + static_cast<std::ptrdiff_t>(pageAt(d[0])),
                   memory_.begin() + static_cast<std::ptrdiff_t>(pageAt(d[0]) + 128));
      break;
    case 0xF3:
      if (d.size() != 129 || pageAt(d[0]) + 128 > memory_.size()) return SendAnswer({kNak});
      std::memcpy(memory_.data() + pageAt(d[0]), d.data() + 1, 128);
      SendAnswer({kAck});
      return;
    default:
      SendAnswer({f.command >= 0x30 && f.command <= 0x3B ? kAck : kNak});
      return;
  }
  std::vector<std::uint8_t> out{kAck};
  auto frame = BuildReplyFrame(f.command, reply);
  out.insert(out.end(), frame.begin(), frame.end());
  SendAnswer(out);
  // Of the commands that get this far only 0x31 is below 0xF0: the computer's next byte is then
  // taken as its answer to the status reply.
  if (f.command < 0xF0) awaitReplyAnswer_ = true;
}

void TestModeRadio::Send(const std::vector<std::uint8_t>& bytes) {
  LineOrder::Sending();
  for (std::uint8_t b : bytes)
    for (int tries = 0; tries < 1000; ++tries) {
      // master does not block, so a full buffer makes the write fail; after 1000 tries, 100
      // microseconds apart, the byte is dropped.
      if (write(pty_.master, &b, 1) == 1) break;
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
}
