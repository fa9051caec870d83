#pragma once
// The read time-out of a test that waits on a silence it caused (a stalled,
// deaf or absent radio): short enough to keep those cases quick, long
// enough that a loaded machine's late answer (many builds at once, a
// sanitizer's slowdown) is never taken for the silence under test.
constexpr int kSilenceReadMs = 300;
