/*
 * Plays a radio that announces itself, enters clone mode and serves commands from memory_, on one
 * thread that loops over announcements, held bytes and input. Bytes read are echoed, unless echo
 * is off, and fed to the frame parser; a complete frame becomes an answer, which a fault may alter
 * before it is scheduled and sent. With a line rate each byte waits for its turn on a simulated
 * wire; with rate 0 bytes gather in unsent_ until Flush writes them, so a run of sends needs a
 * Flush after it. sendMutex_ keeps senders apart.
 */
#include "VirtualRadio.h"

#include <pthread.h>
#include <sched.h>
#include <sys/prctl.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#include "platform/LineOrder.h"

namespace {
using SteadyClock = std::chrono::steady_clock;

constexpr std::int64_t kAnnounceIntervalNs = 200'000'000;
// After the port's settings: the driver's second pass and its purge.
constexpr std::int64_t kListenDelayNs = 300'000'000;
// A computer that has sent nothing this long after the radio said 0x40 has
// not heard it (a busy machine purged it late): said again.
constexpr std::int64_t kCloneRepeatNs = 1'000'000'000;
}  // namespace

VirtualRadio::VirtualRadio(int firstFlashPage)
    : memory_(kImageSize, 0xFF), firstPage_(firstFlashPage) {
  Start([this] { Run(); });
}

VirtualRadio::~VirtualRadio() { Stop(); }

void VirtualRadio::PowerOn(std::uint8_t announce) {
  announce_ = announce;
  // The radio speaks once the computer has set up its port (two stop bits)
  // and listens: forget the settings of an earlier command.
  termios t{};
  if (pty_.slave >= 0 && tcgetattr(pty_.slave, &t) == 0) {
    // Without CSTOPB, StopBits() reports 1 until the computer sets up the port again, and only
    // then does Run start the listening delay.
    t.c_cflag &= ~CSTOPB;
    tcsetattr(pty_.slave, TCSANOW, &t);
  }
  // Cleared before the state changes, so Run cannot announce on the strength of an old ready time.
  portReadyNs_ = 0;
  state_ = State::Announcing;
}

void VirtualRadio::EnterCloneMode() { state_ = State::Clone; }

// Gives the loop's thread real-time scheduling, so that its pacing holds on a busy machine. The
// result is false when there is no thread or the system refuses, as it usually does without the
// privilege.
bool VirtualRadio::KeepPaceUnderLoad() {
  if (!Thread().joinable()) return false;
  sched_param p{};
  p.sched_priority = 1;
  return pthread_setschedparam(Thread().native_handle(), SCHED_FIFO, &p) == 0;
}
void VirtualRadio::SetLineRate(unsigned bitsPerSecond) { lineRate_ = bitsPerSecond; }

void VirtualRadio::SetStatusReply(std::vector<std::uint8_t> data) {
  std::lock_guard lock(mutex_);
  statusReply_ = std::move(data);
}

void VirtualRadio::InjectFault(const Fault& fault) { line_.Add(fault); }

std::vector<std::uint8_t> VirtualRadio::ReplyAnswers() const {
  std::lock_guard lock(mutex_);
  return replyAnswers_;
}

void VirtualRadio::Run() {
  // Byte pacing sleeps a few hundred microseconds at a time: no timer slack.
  prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
  while (!Stopping()) {
    // With the pty closed there is nothing to poll, but the thread lives until Stop(), so it
    // sleeps instead of spinning.
    if (state_ == State::Gone) {
      Waiting(true);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      Waiting(false);
      continue;
    }
    if (state_ == State::Announcing) {
      // The delay counts from the pass that first sees two stop bits: seen at 1.0 s, the radio may
      // speak from 1.3 s on.
      if (portReadyNs_ == 0 && StopBits() == 2) portReadyNs_ = NowNs() + kListenDelayNs;
      if (AnnounceDue(NowNs())) {
        readyNs_ = NowNs();
        SendPaced(announce_);
        Flush();
        nextAnnounceNs_ = NowNs() + kAnnounceIntervalNs;
        // 0x40 says the radio is in clone mode already.
        if (announce_ == 0x40) {
          cloneSinceNs_ = NowNs();
          state_ = State::Clone;
          saidCloneNs_ = NowNs();
        }
      }
    }
    if (CloneRepeatDue(NowNs())) {
      readyNs_ = NowNs();
      SendPaced(0x40);
      Flush();
      saidCloneNs_ = NowNs();
    }
    std::vector<std::uint8_t> due = line_.TakeDue(NowNs());
    if (!due.empty()) {
      readyNs_ = NowNs();
      Send(due);
      Flush();
    }
    if (!WaitForInput(line_.Holding() ? 1 : 5)) continue;
    std::uint8_t buf[512];
    ssize_t n = read(pty_.master, buf, sizeof buf);
    LineOrder::Received();
    if (n > 0) saidCloneNs_ = 0;
    // One arrival time serves the whole batch: SendPaced counts from it, so the time spent
    // handling bytes does not delay the wire.
    readyNs_ = NowNs();
    for (ssize_t i = 0; i < n && state_ != State::Gone; ++i) {
      ++bytesIn_;
      if (state_ == State::Clone && !awaitReplyAnswer_ &&
          !line_.Receive(buf[i], readyNs_, pending_))
        continue;
      // An answer to a reply is recorded before its echo goes back, so a
      // test that saw the echo also sees the record.
      bool recordFirst = state_ == State::Clone && awaitReplyAnswer_;
      if (recordFirst) OnByte(buf[i]);
      if (echo_) SendPaced(buf[i]);
      if (!recordFirst) OnByte(buf[i]);
    }
    Flush();
  }
}

bool VirtualRadio::AnnounceDue(std::int64_t now) const {
  const std::int64_t portReady = portReadyNs_;
  return state_ == State::Announcing && portReady != 0 && now >= portReady &&
         now >= nextAnnounceNs_;
}

bool VirtualRadio::CloneRepeatDue(std::int64_t now) const {
  const std::int64_t said = saidCloneNs_;
  return said != 0 && state_ == State::Clone && now - said >= kCloneRepeatNs;
}

// Behind() calls this with ptyMutex_ held, while HangUpNow() takes sendMutex_ and then ptyMutex_.
// Taking sendMutex_ here could therefore deadlock.
bool VirtualRadio::Due() const {
  const std::int64_t now = NowNs();
  return line_.DueBy(now) || AnnounceDue(now) || CloneRepeatDue(now);
}

void VirtualRadio::OnByte(std::uint8_t b) {
  switch (state_.load()) {
    case State::Off:
    case State::Gone:
      return;
    case State::Announcing:
      // Each byte counts as a handshake answer, but only 0x40 leads to clone mode; after another
      // value the radio goes on announcing.
      ++handshakeAnswers_;
      if (b == 0x40) {
        cloneSinceNs_ = NowNs();
        state_ = State::Clone;
        pending_.clear();
        awaitReplyAnswer_ = false;
      }
      return;
    case State::Clone:
      break;
  }
  if (awaitReplyAnswer_) {
    awaitReplyAnswer_ = false;
    std::lock_guard lock(mutex_);
    replyAnswers_.push_back(b);
    return;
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
      SendAnswer({kNak}, nullptr);
      return;
    }
    OnFrame(f);
    // A restart or a hang-up has ended clone mode, so what is left in pending_ must not be parsed.
    if (state_ != State::Clone) return;
  }
}

void VirtualRadio::SendAnswer(std::vector<std::uint8_t> bytes, const Fault* pause) {
  Send(line_.Schedule(std::move(bytes), pause, NowNs()));
}

std::vector<std::uint8_t> VirtualRadio::Answer(const CommandFrame& f) {
  const auto& d = f.data;
  auto word = [&](std::size_t a) {
    return std::vector<std::uint8_t>{memory_[2 * a], memory_[2 * a + 1]};
  };
  auto pageAt = [&](std::uint8_t block) -> std::size_t {
    return (static_cast<std::size_t>(firstPage_) + block) * 128;
  };
  // An answer of one byte is a bare acknowledgement or NAK, a longer one carries a reply frame;
  // OnFrame relies on that size.
  std::vector<std::uint8_t> out{ackWithCommand_ ? f.command : kAck};
  std::vector<std::uint8_t> reply;
  switch (f.command) {
    case 0xF0:
      if (d.size() != 1) return {kNak};
      reply = word(d[0]);
      break;
    case 0xF1:
      if (d.size() != 3) return {kNak};
      memory_[2 * d[0]] = d[1];
      memory_[2 * d[0] + 1] = d[2];
      reply = word(d[0]);
      break;
    case 0xF2: {
      if (d.size() != 1 || pageAt(d[0]) + 128 > memory_.size()) return {kNak};
      auto at = memory_.begin() + static_cast<std::ptrdiff_t>(pageAt(d[0]));
      reply.assign(at, at + 128);
      break;
    }
    case 0xF3:
      if (d.size() != 129 || pageAt(d[0]) + 128 > memory_.size()) return {kNak};
      std::memcpy(memory_.data() + pageAt(d[0]), d.data() + 1, 128);
      return out;
    case 0x31: {
      std::lock_guard lock(mutex_);
      reply = statusReply_;
      break;
    }
    default:
      if (f.command < 0x30 || f.command > 0x3B) return {kNak};
      return out;
  }
  auto frame = BuildReplyFrame(f.command, reply);
  out.insert(out.end(), frame.begin(), frame.end());
  return out;
}

void VirtualRadio::OnFrame(const CommandFrame& f) {
  lastFrameNs_ = NowNs();
  commands_.Add(f);
  if (f.command == 0x38) {  // restart: silent until switched on again
    ++restarts_;
    state_ = State::Off;
    return;
  }
  Fault fault;
  const bool faulty = line_.TakeAnswerFault(f.command, fault);
  if (faulty && fault.kind == FaultKind::Stall) return;
  if (faulty && fault.kind == FaultKind::Nak) {
    SendAnswer({kNak}, nullptr);
    return;
  }
  std::vector<std::uint8_t> answer = Answer(f);
  // The size test spares a bare acknowledgement or NAK, which has no checksum to spoil.
  if (faulty && fault.kind == FaultKind::BadChecksum && answer.size() > 1) ++answer.back();
  // An at of 0 drops the acknowledgement and 1 the reply frame's first byte; an at beyond the
  // answer changes nothing, though the fault is spent.
  if (faulty && fault.kind == FaultKind::LoseByte && fault.at < static_cast<int>(answer.size()))
    answer.erase(answer.begin() + fault.at);
  if (faulty && fault.kind == FaultKind::HangUp) {
    if (fault.at < static_cast<int>(answer.size()))
      answer.resize(static_cast<std::size_t>(fault.at));
    // These bytes bypass Schedule and are flushed before the hang-up, since once the pty is closed
    // Flush can no longer write them.
    Send(answer);
    Flush();
    HangUpNow();
    return;
  }
  const bool reply = f.command < 0xF0 && answer.size() > 1;
  SendAnswer(std::move(answer), faulty && fault.kind == FaultKind::Pause ? &fault : nullptr);
  if (reply) awaitReplyAnswer_ = true;
}

void VirtualRadio::HangUpNow() {
  std::lock_guard lock(sendMutex_);
  state_ = State::Gone;
  ClosePty();
}

void VirtualRadio::Send(const std::vector<std::uint8_t>& bytes) {
  for (std::uint8_t b : bytes) SendPaced(b);
}

void VirtualRadio::SendRaw(const std::vector<std::uint8_t>& bytes) {
  // With 0 here SendPaced counts from the present, not from the last input's arrival.
  readyNs_ = 0;
  Send(bytes);
  Flush();
}

int VirtualRadio::StopBits() const {
  termios t{};
  if (pty_.slave < 0 || tcgetattr(pty_.slave, &t) != 0) return 0;
  return (t.c_cflag & CSTOPB) ? 2 : 1;
}

bool VirtualRadio::EightBitsNoParity() const {
  termios t{};
  if (pty_.slave < 0 || tcgetattr(pty_.slave, &t) != 0) return false;
  // Flow control must be off too, both RTS/CTS and XON/XOFF.
  return (t.c_cflag & CSIZE) == CS8 && !(t.c_cflag & PARENB) && !(t.c_cflag & CRTSCTS) &&
         !(t.c_iflag & (IXON | IXOFF));
}

void VirtualRadio::Flush() {
  std::lock_guard lock(sendMutex_);
  std::size_t done = 0;
  LineOrder::Sending();
  // A write may take only part of the bytes. The loop gives up after 1000 rounds, about 0.1 s if
  // they all fail, and what is left is discarded.
  for (int tries = 0; pty_.master >= 0 && done < unsent_.size() && tries < 1000; ++tries) {
    ssize_t n = write(pty_.master, unsent_.data() + done, unsent_.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      bytesOut_ += static_cast<std::uint64_t>(n);
    } else {
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
  }
  unsent_.clear();
}

void VirtualRadio::SendPaced(std::uint8_t b) {
  unsigned rate = lineRate_;
  if (rate == 0) {
    // Unpaced: what one batch of input causes goes out in one write.
    std::lock_guard lock(sendMutex_);
    unsent_.push_back(b);
    return;
  }
  // The lock is kept through the sleep, so that bytes from two senders cannot overlap on the wire.
  std::lock_guard lock(sendMutex_);
  if (pty_.master < 0) return;
  {
    // The return wire carries one byte (11 bits) at a time.
    const std::int64_t byteNs = 11'000'000'000LL / rate;
    // A byte goes out when it is ready and the wire is free; a late wake-up
    // of this thread does not stretch the wire.
    const std::int64_t readyAt = readyNs_;
    const std::int64_t ready = readyAt != 0 ? readyAt : NowNs();
    const std::int64_t idle = ready - wireFreeNs_;
    // Only gaps under 20 ms count as idle; longer ones are left out, and so is the time before the
    // first byte.
    if (wireFreeNs_ != 0 && idle > 0 && idle < 20'000'000) {
      ++idleGaps_;
      idleNs_ += idle;
    }
    // At 9600 bits per second a byte takes 1145833 ns, so three bytes ready at time 0 on a free
    // wire leave at about 1.15, 2.29 and 3.44 ms. When the due time is already past, the sleep
    // returns at once and the thread catches up.
    std::int64_t due = (wireFreeNs_ > ready ? wireFreeNs_ : ready) + byteNs;
    wireFreeNs_ = due;
    std::this_thread::sleep_until(SteadyClock::time_point(std::chrono::nanoseconds(due)));
  }
  LineOrder::Sending();
  for (int tries = 0; tries < 1000; ++tries) {
    if (write(pty_.master, &b, 1) == 1) {
      ++bytesOut_;
      return;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
}
