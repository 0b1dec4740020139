#pragma once
// A sound player on an object: a clip, volume, loop, and whether it keeps playing through the
// global pause. Switching the object off (or disabling the source) stops it. Needs the scene's
// AudioSystem; without one it stays silent and says so once.
#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"

namespace eng {

class AudioSystem;

class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    bool playOnEnable = false;

    // Restarts the clip when it is already playing.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;  // audible now: false once finished, stopped or while paused
    bool IsPaused() const;   // held by Pause or by the global pause; resumes later
    // A sound through the system's one-shot pool, at this source's volume times volumeScale.
    VoiceId PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1);

    void SetVolume(float volume);  // 0..1, applies at once
    float Volume() const { return volume_; }
    void SetLoop(bool loop) { loop_ = loop; }  // takes effect on the next Play
    bool Loop() const { return loop_; }
    void SetIgnoreListenerPause(bool ignore);  // applies at once
    bool IgnoreListenerPause() const { return ignorePause_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    AudioSystem* System() const;

    VoiceId voice_;
    float volume_ = 1;
    bool loop_ = false;
    bool ignorePause_ = false;
    mutable bool warned_ = false;
};

}  // namespace eng
