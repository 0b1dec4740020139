#pragma once
// The sound device and its voices (SDL_mixer channels), the global pause and the global
// volume. Main thread only.
//
// Opening never fails the game: without a usable device (or with `silent` set) the mixer runs
// silent, says so in one log line, and keeps the same bookkeeping: a voice "plays" for its
// clip's length on the real-time clock given to Advance, loops until stopped, and pauses.
//
// Is-playing is truthful: it asks the mixer for the channel on every call, and a handle whose
// channel has been reused by a later sound reads as stopped.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MusicPlayer.h"

namespace eng {

struct AudioSettings {
    int frequency = 44100;
    int outputChannels = 2;
    int chunkSize = 1024;  // samples per mixing buffer
    int voices = 32;       // grows on demand up to MaxVoices
    bool silent = false;   // run without opening a device (--mute, tools)
};

// One playing sound. Stale handles are harmless: they read as stopped.
struct VoiceId {
    int channel = -1;
    std::uint32_t ticket = 0;
    explicit operator bool() const { return ticket != 0; }
    bool operator==(const VoiceId&) const = default;
};

class AudioMixer {
public:
    static constexpr int MaxVoices = 256;

    explicit AudioMixer(const AudioSettings& settings = {});
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    bool Silent() const { return silent_; }

    // WAV or OGG bytes, copied. nullptr with error on bad data.
    std::shared_ptr<AudioClip> LoadClip(std::string name, const void* data, std::size_t size,
                                        std::string& error);
    std::shared_ptr<AudioClip> LoadClipFile(const std::string& path, std::string& error);
    std::shared_ptr<MusicTrack> LoadMusic(std::string name, const void* data, std::size_t size,
                                          std::string& error);
    std::shared_ptr<MusicTrack> LoadMusicFile(const std::string& path, std::string& error);

    // Volume 0..1 before the global volume. A sound started during the global pause waits,
    // unless it ignores the pause. Returns an empty handle when nothing could play.
    VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, bool ignorePause);
    void Stop(VoiceId voice);
    // Playing and audible now; false once finished, stopped, or while paused.
    bool IsPlaying(VoiceId voice) const;
    // Started and held by a pause (its own or the global one); resumes later.
    bool IsPaused(VoiceId voice) const;
    void SetVoiceVolume(VoiceId voice, float volume);
    void SetVoicePaused(VoiceId voice, bool paused);
    void SetIgnorePause(VoiceId voice, bool ignore);

    // The listener: pauses every voice that does not ignore it (music included).
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }
    void SetVolume(float volume);
    float Volume() const { return volume_; }

    MusicPlayer& Music() { return music_; }

    // Once per frame with the real time step: ends silent voices and frees finished ones.
    void Advance(float realSeconds);
    int ActiveVoices() const;

private:
    struct Voice {
        std::uint32_t ticket = 0;
        std::shared_ptr<const AudioClip> clip;  // kept alive while it plays
        float volume = 1;
        bool loop = false;
        bool ignorePause = false;
        bool selfPaused = false;
        bool pending = false;  // real device: waiting for the global pause to end before starting
        double remaining = 0;  // silent: seconds left
    };
    bool Open(const AudioSettings& settings);
    const Voice* Find(VoiceId voice) const;
    Voice* Find(VoiceId voice);
    bool Active(int channel) const;
    bool Held(const Voice& v) const { return v.selfPaused || (paused_ && !v.ignorePause); }
    int FreeChannel();
    void Start(int channel);
    void ApplyHold(int channel);
    void ApplyVolume(int channel);
    void Release(int channel);

    bool silent_ = true;
    bool paused_ = false;
    float volume_ = 1;
    int frequency_ = 44100;
    int frameBytes_ = 4;
    std::uint32_t nextTicket_ = 1;
    std::vector<Voice> voices_;  // by channel
    MusicPlayer music_;
};

}  // namespace eng
