/*
 * Lets a scene object play sounds through the mixer of the scene's AudioSystem. The source
 * remembers its settings and the handle of one voice; the volume and pause setters store the new
 * value and also pass it to that voice. One-shots are separate: their handle goes to the caller
 * and is not kept here.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace eng {

AudioSystem* AudioSource::System() const {
    AudioSystem* system = GetScene().GetSystem<AudioSystem>();
    // Warns once per source, so a scene without audio does not flood the log.
    if (!system && !warned_) {
        warned_ = true;
        Log::Warning("Audio source on '" + GetObject().name + "' is silent: the scene has no AudioSystem");
    }
    return system;
}

void AudioSource::Play() {
    AudioSystem* system = System();
    if (!system || !clip) return;
    // Playing again restarts the sound instead of layering a second one; an empty or finished
    // handle makes this a no-op.
    system->Mixer().Stop(voice_);
    voice_ = system->Mixer().Play(clip, volume_, loop_, ignorePause_);
}

void AudioSource::Stop() {
    // The handle is tested first, so a source that never played does not look up the system or
    // cause its warning.
    if (voice_)
        if (AudioSystem* system = System()) system->Mixer().Stop(voice_);
    voice_ = {};
}

void AudioSource::Pause() {
    if (AudioSystem* system = System()) system->Mixer().SetVoicePaused(voice_, true);
}

void AudioSource::UnPause() {
    if (AudioSystem* system = System()) system->Mixer().SetVoicePaused(voice_, false);
}

bool AudioSource::IsPlaying() const {
    AudioSystem* system = voice_ ? System() : nullptr;
    return system && system->Mixer().IsPlaying(voice_);
}

bool AudioSource::IsPaused() const {
    AudioSystem* system = voice_ ? System() : nullptr;
    return system && system->Mixer().IsPaused(voice_);
}

VoiceId AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
    AudioSystem* system = System();
    if (!system) return {};
    // The source's volume is multiplied in now; a later SetVolume reaches only voice_.
    return system->PlayOneShot(std::move(oneShot), volume_ * volumeScale, ignorePause_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_)
        if (AudioSystem* system = System()) system->Mixer().SetVoiceVolume(voice_, volume_);
}

void AudioSource::SetIgnoreListenerPause(bool ignore) {
    ignorePause_ = ignore;
    if (voice_)
        if (AudioSystem* system = System()) system->Mixer().SetIgnorePause(voice_, ignore);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace eng
