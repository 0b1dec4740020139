#pragma once
// The one streamed music track (SDL_mixer plays a single music stream at a time): play with an
// optional fade-in, stop with an optional fade-out, volume, and whether it ignores the global
// pause. Owned by AudioMixer, which applies the global pause and volume to it.
#include <memory>
#include <string>
#include <vector>

struct _Mix_Music;

namespace eng {

class MusicTrack {
public:
    ~MusicTrack();
    MusicTrack(const MusicTrack&) = delete;
    MusicTrack& operator=(const MusicTrack&) = delete;
    const std::string& Name() const { return name_; }
    float Length() const { return length_; }  // seconds; 0 when unknown

private:
    friend class AudioMixer;
    friend class MusicPlayer;
    MusicTrack(std::string name, std::vector<unsigned char> bytes)
        : name_(std::move(name)), bytes_(std::move(bytes)) {}
    std::string name_;
    std::vector<unsigned char> bytes_;  // the stream reads from here while it plays
    _Mix_Music* music_ = nullptr;
    float length_ = 0;
};

class MusicPlayer {
public:
    explicit MusicPlayer(bool silent) : silent_(silent) {}
    ~MusicPlayer();

    void Play(std::shared_ptr<const MusicTrack> track, float fadeInSeconds = 0, bool loop = true);
    // Ends now, or after fading out.
    void Stop(float fadeOutSeconds = 0);
    bool IsPlaying() const;  // started, not finished or stopped, not paused
    bool IsPaused() const;
    const MusicTrack* Track() const { return track_.get(); }

    void SetVolume(float volume);
    float Volume() const { return volume_; }
    void SetIgnorePause(bool ignore);
    bool IgnorePause() const { return ignorePause_; }

private:
    friend class AudioMixer;
    void Listener(bool paused, float volume);  // from the mixer
    void Advance(float realSeconds);
    bool Held() const { return listenerPaused_ && !ignorePause_; }
    void Apply();

    bool silent_;
    std::shared_ptr<const MusicTrack> track_;
    float volume_ = 1;
    float listenerVolume_ = 1;
    bool listenerPaused_ = false;
    bool ignorePause_ = false;
    bool loop_ = true;
    double fadeLeft_ = -1;  // silent: seconds of fade-out left, -1 none
    double played_ = 0;     // silent: seconds into a track that does not loop
};

}  // namespace eng
