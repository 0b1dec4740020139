#pragma once
// The shield dome and the ball barrier rise and fall the same way: shown and played "IN" with
// their sound, or told to "Stop" so the lowering clip runs. One function serves both.
#include <memory>

namespace eng {
class Animator;
class AudioClip;
class Object;
}  // namespace eng

// 1 shows `o`, plays "IN" and `clip`; any other value sets "Stop" to lower it.
void SetDomeActive(eng::Object& o, eng::Animator* animator, const std::shared_ptr<const eng::AudioClip>& clip,
                   int value);
