/*
 * Averages a run of timed samples. Each timer tick comes back through OnTick, which says whether
 * the caller should take a sample and pass it to AddSample before the next tick.
 */
#include "align/MeasureState.h"

#include <algorithm>

#include "align/AlignMessages.h"
#include "platform/UiMessageQueue.h"

void MeasureState::Start(WindowHandle w, unsigned periodMs) {
  Stop();
  window = w;
  count = total = maximum = 0;
  minimum = 255;
  period = periodMs;
  messageParameter = ++lastRun_;
  timerId = static_cast<unsigned>(messageParameter);
  timer_.Start(periodMs,
               [w, run = messageParameter] { ::PostMessage(w, WM_ALIGN_SAMPLE, run, 0); });
}

void MeasureState::Stop() {
  timer_.Stop();
  messageParameter = 0;
  window = 0;
  timerId = period = 0;
  count = total = minimum = maximum = 0;
}

MeasureState::Tick MeasureState::OnTick(WPARAM run) {
  if (run == 0 || run != messageParameter) return Tick::Stale;
  ++count;
  if (count <= kSamples) return Tick::TakeSample;
  // Computed before Stop, which zeroes the sums: total 1000, maximum 60 and minimum 40 give 900 /
  // 18 = 50.
  result = (total - maximum - minimum) / (kSamples - 2);
  Stop();
  return Tick::Done;
}

void MeasureState::AddSample(int sample) {
  total += sample;
  maximum = std::max(maximum, sample);
  minimum = std::min(minimum, sample);
}
