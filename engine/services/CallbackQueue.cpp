#include "engine/services/CallbackQueue.h"

#include <utility>

namespace eng {

void CallbackQueue::Post(std::function<void()> callback) {
    if (callback) waiting.push_back(std::move(callback));
}

void CallbackQueue::Deliver() {
    // Swap so that callbacks posting new ones do not grow the list being walked; the two
    // vectors keep their capacity, so a steady game allocates nothing here.
    running.swap(waiting);
    for (auto& callback : running) callback();
    running.clear();
}

}  // namespace eng
