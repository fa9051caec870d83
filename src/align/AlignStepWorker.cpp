/*
 * Runs one step at a time on its own thread and posts the result when the step has returned.
 */
#include "align/AlignStepWorker.h"

#include "model/ModelOwner.h"
#include "platform/UiMessageQueue.h"

AlignStepWorker::~AlignStepWorker() { Join(); }

void AlignStepWorker::Run(WindowHandle window, unsigned msg, LPARAM tag,
                          std::function<int()> step) {
  // Assigning to a thread that is still joinable would terminate the program.
  Join();
  busy_ = true;
  thread_ = std::thread([this, window, msg, tag, step = std::move(step)] {
    int result = 0;
    {
      const ModelOwner::WorkerHold hold;
      result = step();
    }
    // Cleared before the post, so the handler of the message already finds Busy() false.
    busy_ = false;
    ::PostMessage(window, msg, static_cast<WPARAM>(result), tag);
  });
}

void AlignStepWorker::Join() {
  if (thread_.joinable()) thread_.join();
}
