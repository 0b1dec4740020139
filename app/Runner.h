#pragma once
// Runs the scene's frames: in a window at the display's pace, or headless at a fixed step
// of 1/60 s so tests, tools and benchmarks see the same frames every time.
#include "AppOptions.h"

namespace eng {
class Scene;
}

class Runner {
public:
    explicit Runner(const AppOptions& options) : options_(options) {}
    // Opens the platform's facilities, builds the game's scene on them and runs it; returns the
    // process exit code.
    int Run();

private:
    // `--until-end`: plays the level to its result and prints it as one JSON line; 0 once it is
    // decided, 1 when the run stopped first.
    int UntilEnd(eng::Scene& scene, unsigned seed);

    const AppOptions& options_;
};
