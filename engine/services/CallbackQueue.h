#pragma once
// Results waiting for the next Tick of their service. Posting from inside a delivered
// callback is allowed; such a callback runs on the following Deliver, never in the same one,
// so one frame cannot chain an unbounded number of answers.
#include <cstddef>
#include <functional>
#include <vector>

namespace eng {

class CallbackQueue {
public:
    void Post(std::function<void()> callback);
    // Runs every callback posted before this call, in posting order.
    void Deliver();
    void Clear() { waiting.clear(); }
    std::size_t Count() const { return waiting.size(); }

private:
    std::vector<std::function<void()>> waiting;
    std::vector<std::function<void()>> running;
};

}  // namespace eng
