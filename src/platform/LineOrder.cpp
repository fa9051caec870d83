#include "platform/LineOrder.h"

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>

namespace {
char line;  // stands for every line: one order for all
}  // namespace

void LineOrder::Sending() { __tsan_release(&line); }
void LineOrder::Received() { __tsan_acquire(&line); }
#else
void LineOrder::Sending() {}
void LineOrder::Received() {}
#endif
