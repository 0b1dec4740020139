#pragma once
// Sounds made in memory and a mixer fixture that runs each test twice: on SDL's dummy device
// (real mixing in real time) and silent (no device, simulated time).
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace eng::test {

// A 16-bit mono sine as a WAV file.
inline std::vector<unsigned char> ToneWav(float seconds, int rate = 22050) {
    const int frames = static_cast<int>(seconds * rate);
    std::vector<unsigned char> w(44 + frames * 2);
    auto put32 = [&](int at, std::uint32_t v) { std::memcpy(&w[at], &v, 4); };
    auto put16 = [&](int at, std::uint16_t v) { std::memcpy(&w[at], &v, 2); };
    std::memcpy(&w[0], "RIFF", 4);
    put32(4, 36 + frames * 2);
    std::memcpy(&w[8], "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);
    put16(22, 1);
    put32(24, rate);
    put32(28, rate * 2);
    put16(32, 2);
    put16(34, 16);
    std::memcpy(&w[36], "data", 4);
    put32(40, frames * 2);
    for (int i = 0; i < frames; ++i) {
        auto s = static_cast<std::int16_t>(8000 * std::sin(i * 2 * 3.14159 * 440 / rate));
        std::memcpy(&w[44 + i * 2], &s, 2);
    }
    return w;
}

// Two OGG pages and no sound: the Vorbis identification header (rate 22050) and a last page at
// granule 44100, i.e. two seconds by the headers.
inline std::vector<unsigned char> HeadersOnlyOgg() {
    std::vector<unsigned char> ogg(27 + 1 + 30, 0);
    std::memcpy(&ogg[0], "OggS", 4);
    ogg[26] = 1;   // one segment
    ogg[27] = 30;  // of 30 bytes
    std::memcpy(&ogg[28], "\x01vorbis", 7);
    const std::uint32_t rate = 22050;
    std::memcpy(&ogg[28 + 12], &rate, 4);
    std::vector<unsigned char> last(27, 0);
    std::memcpy(&last[0], "OggS", 4);
    const std::uint64_t granule = 44100;
    std::memcpy(&last[6], &granule, 8);
    ogg.insert(ogg.end(), last.begin(), last.end());
    return ogg;
}

class MixerTest : public ::testing::TestWithParam<bool> {
protected:
    MixerTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);  // as CTest runs it; also when started by hand
        Log::SetQuiet(true);
        AudioSettings settings;
        settings.silent = GetParam();
        mixer = std::make_unique<AudioMixer>(settings);
    }
    ~MixerTest() override { Log::SetQuiet(false); }

    std::shared_ptr<AudioClip> Clip(float seconds) {
        auto wav = ToneWav(seconds);
        std::string error;
        auto clip = mixer->LoadClip("tone", wav.data(), wav.size(), error);
        EXPECT_TRUE(clip) << error;
        return clip;
    }
    // Lets sound time pass until done() holds: real time on the device, simulated when silent.
    // The bound only keeps a broken build from hanging; no test depends on how long it takes.
    bool PassUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 2000; ++i) {
            if (done()) return true;
            if (!mixer->Silent()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            mixer->Advance(0.005f);
        }
        return done();
    }
    std::unique_ptr<AudioMixer> mixer;
};

inline std::string ModeName(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "Silent" : "DummyDevice";
}

}  // namespace eng::test
