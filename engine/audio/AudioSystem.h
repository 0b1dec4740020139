#pragma once
// The scene's audio: owns the mixer (the device, the global pause and volume), the music
// player and the one-shot pool, and advances them once per frame on real time, so sounds run
// on while the game is paused. One per process: the device is global.
#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/OneShotPool.h"
#include "engine/core/System.h"

namespace eng {

class Scene;

class AudioSystem : public System {
public:
    explicit AudioSystem(Scene& scene, const AudioSettings& settings = {});

    AudioMixer& Mixer() { return mixer_; }
    MusicPlayer& Music() { return mixer_.Music(); }
    OneShotPool& OneShots() { return oneShots_; }

    VoiceId PlayOneShot(std::shared_ptr<const AudioClip> clip, float volume = 1, bool ignorePause = false) {
        return oneShots_.PlayOneShot(std::move(clip), volume, ignorePause);
    }
    // The listener.
    void SetPaused(bool paused) { mixer_.SetPaused(paused); }
    bool Paused() const { return mixer_.Paused(); }
    void SetVolume(float volume) { mixer_.SetVolume(volume); }
    float Volume() const { return mixer_.Volume(); }

    void EndFrame() override;

private:
    Scene& scene_;
    AudioMixer mixer_;
    OneShotPool oneShots_{mixer_};
};

}  // namespace eng
