#pragma once
// The frame clock of a sprite clip stepped by hand: the clock grows by the frame time; once it
// is past the clip's step the frame advances and the clock restarts. Looping callers wrap the
// index themselves (past LastFrame back to 0), one-shot callers stop there.
#include "game/play/Simple2DAnimatorController.h"

// One step; true when the frame advanced.
inline bool StepClipFrame(const Simple2DAnimatorDataList& clip, float dt, float& clock, int& frame) {
    clock += dt;
    if (clock <= clip.step) return false;
    ++frame;
    clock = 0;
    return true;
}

// One step of a looping clip: the frame returns to 0 after the last one.
inline void StepLoopingClip(const Simple2DAnimatorDataList& clip, float dt, float& clock, int& frame) {
    StepClipFrame(clip, dt, clock, frame);
    if (frame > clip.LastFrame()) frame = 0;
}
