#pragma once
// A decoded sound (WAV or OGG), made by AudioMixer::LoadClip. Without an audio device the
// clip holds no samples but still knows its length, so bookkeeping stays the same.
#include <string>

struct Mix_Chunk;

namespace eng {

class AudioClip {
public:
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    float Length() const { return length_; }  // seconds

private:
    friend class AudioMixer;
    AudioClip(std::string name, Mix_Chunk* chunk, float length)
        : name_(std::move(name)), chunk_(chunk), length_(length) {}

    std::string name_;
    Mix_Chunk* chunk_ = nullptr;
    float length_ = 0;
};

}  // namespace eng
