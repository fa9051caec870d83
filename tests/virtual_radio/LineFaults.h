#pragma once
// What a test radio's end of the line does besides answering: the faults a
// test injects into frames (kept per command), an incomplete frame dropped
// after a silence, a byte the computer sent lost on the way in, and answer
// bytes held back for a while. Both test radios use it from their own
// thread while the test adds faults.
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

enum class FaultKind {
  Nak,           // answers 0x15 instead of accepting
  LoseByte,      // drops byte `at` of the answer (ACK and reply frame)
  BadChecksum,   // the reply frame's checksum is off by one
  Stall,         // no answer at all
  HangUp,        // sends `at` bytes of the answer, then the cable is gone
  LoseSentByte,  // byte `at` of the computer's frame never arrives (nor echoes)
  Pause,         // the answer stops for `ms` before its byte `at` (0: a slow reply)
};

struct Fault {
  FaultKind kind = FaultKind::Nak;
  int command = -1;  // the command it hits; -1 any
  int skip = 0;      // matching frames that pass first
  int times = 1;     // matching frames it hits after those
  int at = 0;
  unsigned ms = 0;
};

class LineFaults {
 public:
  void Add(const Fault& fault);
  // Takes the next fault of an answering kind that hits a frame of command.
  bool TakeAnswerFault(std::uint8_t command, Fault& hit);
  // 0: an incomplete frame waits for its rest however long that takes.
  void SetFrameSilenceMs(unsigned ms);

  // Each byte from the computer, in order, with the time it came and the
  // radio's incomplete frame: false when the line lost the byte. A frame
  // that has been silent for the frame silence is dropped first.
  bool Receive(std::uint8_t b, std::int64_t nowNs, std::vector<std::uint8_t>& pending);

  // Answer bytes to send: the first ones now (returned), the rest held back
  // as a pause fault or earlier held bytes say.
  std::vector<std::uint8_t> Schedule(std::vector<std::uint8_t> answer, const Fault* pause,
                                     std::int64_t nowNs);
  // Held bytes whose time has come.
  std::vector<std::uint8_t> TakeDue(std::int64_t nowNs);
  bool Holding() const;
  // Held bytes are due by nowNs.
  bool DueBy(std::int64_t nowNs) const;

 private:
  struct Held {
    std::int64_t dueNs;
    std::vector<std::uint8_t> bytes;
  };
  bool Take(std::uint8_t command, bool sentSide, Fault& hit);

  mutable std::mutex mutex_;
  std::vector<Fault> faults_;
  std::int64_t silenceNs_ = 0;
  std::int64_t lastInNs_ = 0;
  int frameIndex_ = 0;
  int loseAt_ = -1;
  std::deque<Held> held_;
};
