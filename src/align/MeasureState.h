#pragma once
// A timed measurement: 20 samples, one per period, averaged without their
// smallest and largest. The periodic timer only posts WM_ALIGN_SAMPLE to
// the dialog (wParam: the run it belongs to); the dialog takes each sample
// on the user-interface thread and hands it here. Each run has its own
// number, so a tick that was already posted when the run stopped is known
// as stale and takes no sample.
#include "platform/Messages.h"
#include "platform/PeriodicTimer.h"

class MeasureState {
 public:
  static constexpr int kSamples = 20;

  ~MeasureState() { Stop(); }

  // Stops a running measurement, resets the record and starts the timer.
  void Start(WindowHandle window, unsigned periodMs);
  // Kills the timer and zeroes the record; later ticks of the run are stale.
  void Stop();
  bool IsRunning() const { return timerId != 0; }

  enum class Tick { Stale, TakeSample, Done };
  // What the tick message of run `messageParam` asks for; counts it. Done
  // (the 21st) stops the measurement and leaves the average in result.
  Tick OnTick(WPARAM run);
  void AddSample(int sample);

  WPARAM messageParameter = 0;  // the run number; 0 while none runs
  WindowHandle window = 0;
  unsigned timerId = 0;
  unsigned period = 0;
  int count = 0;
  int total = 0;
  int minimum = 255;
  int maximum = 0;
  int result = 0;  // not touched by the reset

 private:
  PeriodicTimer timer_;
  WPARAM lastRun_ = 0;
};
