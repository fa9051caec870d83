#include "model/ModelOwner.h"

#include <cassert>

#include "platform/UiMessageQueue.h"

namespace {
// The worker holding the model; a default id while none does.
std::atomic<std::thread::id>& Holder() {
  static std::atomic<std::thread::id> holder{};
  return holder;
}
}  // namespace

ModelOwner::WorkerHold::WorkerHold() {
#ifndef NDEBUG
  std::thread::id none{};
  // A second worker while one holds the model breaks the rule.
  const bool took = Holder().compare_exchange_strong(none, std::this_thread::get_id());
  assert(took && "a second worker took the shared model");
  (void)took;
#endif
}

ModelOwner::WorkerHold::~WorkerHold() {
#ifndef NDEBUG
  Holder() = std::thread::id{};
#endif
}

bool ModelOwner::CallerMayTouch() {
  const std::thread::id holder = Holder();
  if (holder != std::thread::id{}) return holder == std::this_thread::get_id();
  return IsUiThread();
}

#ifndef NDEBUG
void ModelOwner::Check() {
  assert(CallerMayTouch() && "the shared model touched off its owner thread");
}
#endif
