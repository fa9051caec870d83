#pragma once
#include <cstdint>

// Milliseconds of a steady clock (the multimedia timer's time); wraps.
std::uint32_t TimeGetTime();
// Sleeps the calling thread.
void SleepMs(unsigned ms);
