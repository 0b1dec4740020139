/*
 * Runs one music track through SDL_mixer or, when silent, as bookkeeping alone. Play takes a share
 * in the track, which is dropped by Stop or by Advance once the music has ended. With a device
 * SDL_mixer keeps the time and Advance has to be called to notice the end; when silent Advance
 * counts the seconds itself. The listener's pause and volume come in through Held and Apply.
 */
#include "engine/audio/MusicPlayer.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {

MusicTrack::~MusicTrack() {
    if (music_) Mix_FreeMusic(music_);
}

MusicPlayer::~MusicPlayer() {
    // Halt before the members go, since dropping the last share of the track frees the music.
    if (!silent_ && track_) Mix_HaltMusic();
}

void MusicPlayer::Play(std::shared_ptr<const MusicTrack> track, float fadeInSeconds, bool loop) {
    Stop();
    if (!track) return;
    track_ = std::move(track);
    loop_ = loop;
    fadeLeft_ = -1;
    played_ = 0;
    if (silent_) return;
    if (!track_->music_) {
        Log::Warning("Audio: music '" + track_->Name() + "' was loaded without a device and cannot play");
        track_.reset();
        return;
    }
    Apply();
    const int ms = static_cast<int>(std::lround(std::max(fadeInSeconds, 0.0f) * 1000));
    // SDL_mixer loops forever on -1 and plays once on 1.
    if (Mix_FadeInMusic(track_->music_, loop ? -1 : 1, ms) != 0) {
        Log::Warning("Audio: music '" + track_->Name() + "' could not play: " + Mix_GetError());
        track_.reset();
        return;
    }
    if (Held()) Mix_PauseMusic();
}

void MusicPlayer::Stop(float fadeOutSeconds) {
    if (!track_) return;
    // A held track ends at once: the silent countdown stands still while held, so a fade would not
    // finish.
    if (fadeOutSeconds > 0 && !Held()) {
        if (silent_) {
            // A repeated Stop does not restart the fade: Stop(2) and again after 0.5 s still ends
            // 2 s after the first.
            if (fadeLeft_ < 0) fadeLeft_ = fadeOutSeconds;
            return;
        }
        if (Mix_FadeOutMusic(static_cast<int>(std::lround(fadeOutSeconds * 1000)))) return;
    }
    if (!silent_) Mix_HaltMusic();
    track_.reset();
    fadeLeft_ = -1;
}

bool MusicPlayer::IsPlaying() const {
    if (!track_ || Held()) return false;
    if (silent_) return true;  // Advance drops the track when it ends
    return Mix_PlayingMusic() != 0;
}

bool MusicPlayer::IsPaused() const { return track_ && Held(); }

void MusicPlayer::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    Apply();
}

void MusicPlayer::SetIgnorePause(bool ignore) {
    bool wasHeld = Held();
    ignorePause_ = ignore;
    if (!silent_ && track_ && wasHeld != Held()) Held() ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void MusicPlayer::Listener(bool paused, float volume) {
    bool wasHeld = Held();
    listenerPaused_ = paused;
    listenerVolume_ = volume;
    Apply();
    if (!silent_ && track_ && wasHeld != Held()) Held() ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void MusicPlayer::Apply() {
    if (!silent_) Mix_VolumeMusic(static_cast<int>(std::lround(volume_ * listenerVolume_ * MIX_MAX_VOLUME)));
}

void MusicPlayer::Advance(float realSeconds) {
    if (!track_) return;
    if (!silent_) {
        if (!Mix_PlayingMusic()) track_.reset();  // ended or faded out
        return;
    }
    if (Held()) return;
    if (fadeLeft_ >= 0 && (fadeLeft_ -= realSeconds) <= 0) {
        track_.reset();
        fadeLeft_ = -1;
        return;
    }
    played_ += realSeconds;
    // Length 0 means unknown, so such a track stays until it is stopped.
    if (!loop_ && track_->Length() > 0 && played_ >= track_->Length()) track_.reset();
}

}  // namespace eng
