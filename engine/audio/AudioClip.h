#pragma once
// A decoded sound (WAV or OGG), made by AudioMixer::LoadClip. Without an audio device the
// clip holds no samples but still knows its length, so bookkeeping stays the same.
//
// A compressed clip (the music loops) is decoded on a worker thread while the game goes on
// starting: its length is known from its headers at once, and the first use of its samples
// waits for the decoder if it has not finished.
#include <future>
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
    AudioClip(std::string name, std::future<Mix_Chunk*> decoding, float length)
        : name_(std::move(name)), decoding_(std::move(decoding)), length_(length) {}

    // The samples, once decoded (waits for the decoder); nullptr when there are none.
    Mix_Chunk* Chunk() const;

    std::string name_;
    mutable Mix_Chunk* chunk_ = nullptr;
    mutable std::future<Mix_Chunk*> decoding_;
    float length_ = 0;
};

}  // namespace eng
