/*
 * Works out a playing time from bytes in memory, telling the format by its leading marks. For WAV,
 * SDL loads the samples and their byte count gives the length; for OGG nothing is decoded and two
 * pages are read directly. A failure returns nullopt with the reason in error, which is left
 * untouched on success.
 */
#include "engine/audio/SoundLength.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>

namespace eng {

namespace {

std::uint32_t Le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}

std::uint64_t Le64(const unsigned char* p) { return Le32(p) | (std::uint64_t(Le32(p + 4)) << 32); }

}  // namespace

std::optional<float> SoundLength::Of(const unsigned char* data, std::size_t size, std::string& error) {
    if (size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WAVE", 4) == 0)
        return Wav(data, size, error);
    if (size >= 4 && std::memcmp(data, "OggS", 4) == 0) return Ogg(data, size, error);
    error = "not a WAV or OGG file";
    return std::nullopt;
}

std::optional<float> SoundLength::Wav(const unsigned char* data, std::size_t size, std::string& error) {
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &samples, &length)) {
        error = SDL_GetError();
        return std::nullopt;
    }
    SDL_FreeWAV(samples);
    // A 16-bit stereo frame is 16 / 8 * 2 = 4 bytes, so 176400 bytes at 44100 Hz play for 1
    // second.
    const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    if (frameBytes <= 0 || spec.freq <= 0) {
        error = "WAV without a usable format";
        return std::nullopt;
    }
    return static_cast<float>(length / frameBytes) / static_cast<float>(spec.freq);
}

std::optional<float> SoundLength::Ogg(const unsigned char* data, std::size_t size, std::string& error) {
    // The first page carries the Vorbis identification header (rate at byte 12 of the packet);
    // the last page's granule position is the count of samples per channel.
    if (size < 28) {
        error = "OGG file too short";
        return std::nullopt;
    }
    // A page header is 27 bytes plus one byte per segment, counted in byte 26; with one segment
    // the packet starts at 28.
    const std::size_t packet = 27 + data[26];
    if (size < packet + 16 || std::memcmp(data + packet, "\x01vorbis", 7) != 0) {
        error = "OGG without a Vorbis stream";
        return std::nullopt;
    }
    const std::uint32_t rate = Le32(data + packet + 12);
    // Runs backwards from size - 27, which leaves room to read the granule; the size check above
    // keeps the start from wrapping.
    for (std::size_t at = size - 27 + 1; at-- > 0;) {
        if (std::memcmp(data + at, "OggS", 4) != 0) continue;
        const std::uint64_t granule = Le64(data + at + 6);
        // All ones is Ogg's mark for a page on which no packet ends, so it gives no length.
        if (rate == 0 || granule == ~std::uint64_t(0)) break;
        return static_cast<float>(static_cast<double>(granule) / rate);
    }
    error = "OGG without a final page";
    return std::nullopt;
}

}  // namespace eng
