#pragma once
// Wall-clock source of the desktop services (save stamps, notification fire times). Tests
// pass their own so that "two days later" needs no waiting.
#include <chrono>
#include <functional>

namespace eng {

using ServiceClock = std::function<std::chrono::system_clock::time_point()>;

inline ServiceClock SystemServiceClock() {
    return [] { return std::chrono::system_clock::now(); };
}

}  // namespace eng
