#pragma once
// Runs the scene's frames: in a window at the display's pace, or headless at a fixed step
// of 1/60 s so tests, tools and benchmarks see the same frames every time.
#include <functional>
#include <memory>

#include "AppOptions.h"

namespace eng {
class Scene;
struct Platform;
}  // namespace eng

class Runner {
public:
    explicit Runner(const AppOptions& options) : options_(options) {}
    // Returns the process exit code.
    int Run(const std::function<void(eng::Scene&, eng::Platform&)>& buildScene);

private:
    const AppOptions& options_;
};
