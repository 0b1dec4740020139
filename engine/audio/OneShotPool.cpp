/*
 * Plays sounds through the mixer and remembers their voices in slots that are reused once free.
 */
#include "engine/audio/OneShotPool.h"

#include <algorithm>

namespace eng {

VoiceId OneShotPool::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume, bool ignorePause) {
    if (!clip) return {};
    // The slot is overwritten only after the mixer has returned a voice, so a refused sound leaves
    // the pool as it was.
    auto slot = std::find_if(slots_.begin(), slots_.end(), [this](VoiceId v) { return Free(v); });
    VoiceId voice = mixer_.Play(std::move(clip), volume, false, ignorePause);
    if (!voice) return {};
    if (slot == slots_.end())
        slots_.push_back(voice);
    else
        *slot = voice;
    return voice;
}

void OneShotPool::StopAll() {
    for (VoiceId& v : slots_) {
        mixer_.Stop(v);
        v = {};
    }
}

int OneShotPool::Busy() const {
    return static_cast<int>(
        std::count_if(slots_.begin(), slots_.end(), [this](VoiceId v) { return !Free(v); }));
}

}  // namespace eng
