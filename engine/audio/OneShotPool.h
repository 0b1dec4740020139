#pragma once
// Fire-and-forget sounds: each PlayOneShot takes the first slot whose sound has finished, or
// a new slot when all are busy; the pool never shrinks, so after warming up a burst of hits
// allocates nothing.
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"

namespace eng {

class OneShotPool {
public:
    explicit OneShotPool(AudioMixer& mixer) : mixer_(mixer) {}

    VoiceId PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume = 1, bool ignorePause = false);
    void StopAll();

    int Size() const { return static_cast<int>(slots_.size()); }
    int Busy() const;

private:
    bool Free(VoiceId v) const { return !mixer_.IsPlaying(v) && !mixer_.IsPaused(v); }

    AudioMixer& mixer_;
    std::vector<VoiceId> slots_;
};

}  // namespace eng
