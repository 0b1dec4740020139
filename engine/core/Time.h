#pragma once
// The scene's clocks. Gameplay motion reads deltaTime (scaled); fades and menus that must
// run while the game is paused read unscaledDeltaTime.
#include <cstdint>

namespace eng {

struct Time {
    float timeScale = 1.0f;                // 0 freezes gameplay, 0.1 slows it
    float fixedDeltaTime = 0.02f;          // physics step, on scaled time
    float maximumDeltaTime = 1.0f / 3.0f;  // cap on one frame's step (and on physics catch-up)

    float deltaTime = 0;              // this frame's scaled step (fixed step while inside a fixed step)
    float unscaledDeltaTime = 0;      // this frame's real step, capped
    double time = 0;                  // scaled seconds since start, at the start of this frame
    double unscaledTime = 0;          // capped real seconds since start
    double realtimeSinceStartup = 0;  // real seconds since start, uncapped
    double fixedTime = 0;             // scaled time of the last fixed step
    std::int64_t frameCount = 0;      // frames begun since start
    bool inFixedStep = false;
};

}  // namespace eng
