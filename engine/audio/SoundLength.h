#pragma once
// Reads how long a WAV or OGG Vorbis file plays without an audio device, so that a silent
// run keeps the same timing bookkeeping as one with sound.
#include <cstddef>
#include <optional>
#include <string>

namespace eng {

class SoundLength {
public:
    // Seconds, or nullopt with why.
    static std::optional<float> Of(const unsigned char* data, std::size_t size, std::string& error);

private:
    static std::optional<float> Wav(const unsigned char* data, std::size_t size, std::string& error);
    static std::optional<float> Ogg(const unsigned char* data, std::size_t size, std::string& error);
};

}  // namespace eng
