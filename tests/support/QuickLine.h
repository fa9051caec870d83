#pragma once
// Shortens a driver's waits for a test (the program keeps its real ones):
// the radio switches mode and takes a page at once, and one read time-out is the wait for
// an answer. The quiet time stays above the radio's own frame silence.
#include "serial/RsDrv.h"

inline void MakeLineQuick(RsDrv& driver, unsigned radioFrameSilenceMs = 0) {
  LineTimes quick;
  quick.quietMs = radioFrameSilenceMs + 100;
  quick.settleMaxMs = 4 * quick.quietMs;
  quick.answerReads = 1;
  quick.handshakeWaitMs = 0;
  quick.modeChangeWaitMs = 0;
  quick.pagePauseMs = 0;
  driver.SetTimes(quick);
}
