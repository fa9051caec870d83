/*
 * Sits between a test radio's loop and its wire: Receive filters the bytes coming in, Schedule
 * splits the answers going out, and TakeDue hands back the held part once its time has come. One
 * mutex guards the faults, the frame position and the held bytes. Take does not lock, so its
 * callers must hold that mutex already.
 */
#include "LineFaults.h"

void LineFaults::Add(const Fault& fault) {
  std::lock_guard lock(mutex_);
  faults_.push_back(fault);
}

void LineFaults::SetFrameSilenceMs(unsigned ms) {
  std::lock_guard lock(mutex_);
  silenceNs_ = static_cast<std::int64_t>(ms) * 1'000'000;
}

// Faults are tried in the order they were added, and the first hit ends the search. With skip 1
// and times 2, the first matching frame passes and the next two are hit.
bool LineFaults::Take(std::uint8_t command, bool sentSide, Fault& hit) {
  for (auto& f : faults_) {
    if ((f.kind == FaultKind::LoseSentByte) != sentSide) continue;
    if (f.command >= 0 && f.command != command) continue;
    if (f.times <= 0) continue;
    if (f.skip > 0) {
      --f.skip;
      continue;
    }
    --f.times;
    hit = f;
    return true;
  }
  return false;
}

bool LineFaults::TakeAnswerFault(std::uint8_t command, Fault& hit) {
  std::lock_guard lock(mutex_);
  return Take(command, false, hit);
}

bool LineFaults::Receive(std::uint8_t b, std::int64_t nowNs, std::vector<std::uint8_t>& pending) {
  std::lock_guard lock(mutex_);
  if (!pending.empty() && silenceNs_ > 0 && nowNs - lastInNs_ >= silenceNs_) pending.clear();
  if (pending.empty() && loseAt_ < 0) {
    frameIndex_ = 0;
    Fault hit;
    if (Take(b, true, hit)) loseAt_ = hit.at;
  } else {
    ++frameIndex_;
  }
  // A lost byte leaves lastInNs_ alone, so silence is measured from the last byte that arrived.
  if (loseAt_ >= 0 && frameIndex_ == loseAt_) {
    loseAt_ = -1;
    return false;
  }
  lastInNs_ = nowNs;
  return true;
}

std::vector<std::uint8_t> LineFaults::Schedule(std::vector<std::uint8_t> answer, const Fault* pause,
                                               std::int64_t nowNs) {
  std::lock_guard lock(mutex_);
  if (!held_.empty()) {
    // The radio answers in order: after what it still holds back.
    held_.back().bytes.insert(held_.back().bytes.end(), answer.begin(), answer.end());
    return {};
  }
  if (!pause || pause->at >= static_cast<int>(answer.size())) return answer;
  const auto split = answer.begin() + (pause->at < 0 ? 0 : pause->at);
  // For an answer of 9 bytes and at 3, bytes 0 to 2 go now and 3 to 8 wait for ms.
  held_.push_back(
      {nowNs + static_cast<std::int64_t>(pause->ms) * 1'000'000, {split, answer.end()}});
  answer.erase(split, answer.end());
  return answer;
}

std::vector<std::uint8_t> LineFaults::TakeDue(std::int64_t nowNs) {
  std::lock_guard lock(mutex_);
  std::vector<std::uint8_t> due;
  while (!held_.empty() && held_.front().dueNs <= nowNs) {
    due.insert(due.end(), held_.front().bytes.begin(), held_.front().bytes.end());
    held_.pop_front();
  }
  return due;
}

bool LineFaults::Holding() const {
  std::lock_guard lock(mutex_);
  return !held_.empty();
}

bool LineFaults::DueBy(std::int64_t nowNs) const {
  std::lock_guard lock(mutex_);
  return !held_.empty() && held_.front().dueNs <= nowNs;
}
