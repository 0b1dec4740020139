// Checks the packaged sounds, music and fonts: present, decodable and levelled.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string Assets = std::string(TESSARON_ASSETS_DIR) + "/";

// A file that cannot be opened gives an empty vector, not an error. ReadWav turns that into a
// message through its size check.
std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads four bytes without a range check, so the caller must know that they exist. The top byte is
// widened to unsigned before the shift, because 128 or more moved up by 24 would reach the sign
// bit of an int. The bytes 44 AC 00 00 give 0xAC44, which is 44100.
uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t Le16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

// An empty error means that samples is filled. Stereo samples stay interleaved, as they are in the
// file.
struct Pcm {
    std::string error;
    std::vector<int16_t> samples;
};

// A strict reader for the WAV shape the game ships: RIFF/WAVE, PCM, 16-bit, 44100 Hz, mono or stereo.
Pcm ReadWav(const std::string& path) {
    const std::vector<uint8_t> b = ReadFile(path);
    // 44 bytes are the 12-byte RIFF header, a 24-byte format chunk and the 8-byte head of the data
    // chunk.
    if (b.size() < 44) return {"too short or missing", {}};
    if (std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return {"not RIFF/WAVE", {}};
    // The stored size leaves out the first 8 bytes, so a 44-byte file must say 36.
    if (Le32(b, 4) + 8 != b.size()) return {"RIFF size does not match the file", {}};
    size_t at = 12;
    bool format = false;
    // Walks the chunks and skips those it does not know. Offsets count from the chunk's start, so
    // its content begins at at + 8.
    while (at + 8 <= b.size()) {
        const uint32_t size = Le32(b, at + 4);
        if (at + 8 + size > b.size()) return {"chunk runs past the end", {}};
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0) {
            if (Le16(b, at + 8) != 1) return {"not PCM", {}};
            const uint16_t channels = Le16(b, at + 10);
            if (channels != 1 && channels != 2) return {"unexpected channel count", {}};
            if (Le32(b, at + 12) != 44100) return {"not 44100 Hz", {}};
            if (Le16(b, at + 22) != 16) return {"not 16-bit", {}};
            format = true;
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            if (!format) return {"data before fmt", {}};
            if (size == 0) return {"no samples", {}};
            Pcm pcm;
            for (size_t i = 0; i + 1 < size; i += 2)
                pcm.samples.push_back(static_cast<int16_t>(Le16(b, at + 8 + i)));
            return pcm;
        }
        // Chunks are padded to an even length, and the padding is not part of their size. A chunk
        // of 5 bytes takes 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return {"no data chunk", {}};
}

// Full scale, 1.0, is 0 dB and half of it about -6 dB. Silence gives minus infinity, which fails
// the level checks instead of slipping through.
double PeakDb(double peak) { return 20 * std::log10(peak); }

nlohmann::json Manifest() {
    std::ifstream in(Assets + "sounds/sounds.json");
    return nlohmann::json::parse(in, nullptr, false);
}

TEST(SoundAssets, ManifestNamesEverySoundTheGamePlays) {
    const nlohmann::json m = Manifest();
    ASSERT_FALSE(m.is_discarded()) << "sounds/sounds.json missing or not JSON";
    std::set<std::string> sounds, music;
    // insert reports false for a name already in the set, so duplicates fail here.
    for (const auto& s : m.at("sounds")) EXPECT_TRUE(sounds.insert(s.at("name")).second) << s["name"];
    for (const auto& s : m.at("music")) EXPECT_TRUE(music.insert(s.at("name")).second) << s["name"];
    for (const char* n :
         {"paddle_hit",      "wall_hit",        "block_hit",       "blast",          "lootbox_blast",
          "swarm_release",   "bonus_positive",  "bonus_negative",  "menu_open",      "access_denied",
          "countdown_tick",  "turel_shot",      "turel_explosion", "vortex_in",      "vortex_out",
          "level_win",       "level_lose",      "star_1",          "star_2",         "star_3",
          "roulette_tick_1", "roulette_tick_2", "roulette_tick_3", "roulette_prize", "daily_claim"})
        EXPECT_TRUE(sounds.count(n)) << "missing sound " << n;
    for (const char* n : {"menu", "gameplay", "boss"}) EXPECT_TRUE(music.count(n)) << "missing music " << n;
}

TEST(SoundAssets, EffectsAreValidWavsLevelledWithoutClipping) {
    const nlohmann::json m = Manifest();
    ASSERT_FALSE(m.is_discarded());
    for (const auto& s : m.at("sounds")) {
        const std::string file = s.at("file");
        const Pcm pcm = ReadWav(Assets + file);
        ASSERT_TRUE(pcm.error.empty()) << file << ": " << pcm.error;
        int peak = 0, atFullScale = 0;
        for (int16_t v : pcm.samples) {
            peak = std::max(peak, std::abs(static_cast<int>(v)));
            // Counts 32767, -32767 and -32768, so a sample at either end of the range is taken as
            // clipping.
            atFullScale += std::abs(static_cast<int>(v)) >= 32767;
        }
        EXPECT_EQ(atFullScale, 0) << file << " clips";
        // -3 dB is about 0.708 of full scale, so the loudest sample must exceed roughly 23200.
        EXPECT_GT(PeakDb(peak / 32768.0), -3.0) << file << " is not levelled";
        // One-shots end in silence, so they never click when cut off; a loop ends where it
        // begins, so it never clicks when it comes round.
        if (s.at("name").get<std::string>().ends_with("_loop"))
            EXPECT_LT(std::abs(pcm.samples.back() - pcm.samples.front()), 800) << file << " has a seam";
        else
            EXPECT_LT(std::abs(pcm.samples.back()), 200) << file << " ends abruptly";
    }
}

TEST(SoundAssets, MusicLoopsDecodeAtTheRightRateLengthAndLevel) {
    const nlohmann::json m = Manifest();
    ASSERT_FALSE(m.is_discarded());
    for (const auto& s : m.at("music")) {
        const std::string file = s.at("file");
        OggVorbis_File vf;
        ASSERT_EQ(ov_fopen((Assets + file).c_str(), &vf), 0) << file << " is not Ogg Vorbis";
        const vorbis_info* info = ov_info(&vf, -1);
        EXPECT_EQ(info->rate, 44100) << file;
        std::vector<float> pcm;
        float** channels;
        int section = 0;
        long n;
        // n is the number of samples per channel: 0 at the end, negative on an error. The buffers
        // belong to the decoder, so they are copied before the next call. Only the first channel
        // is kept, which makes pcm.size() / 44100 the length in seconds for stereo as well.
        while ((n = ov_read_float(&vf, &channels, 4096, &section)) > 0)
            pcm.insert(pcm.end(), channels[0], channels[0] + n);
        ov_clear(&vf);
        const double seconds = pcm.size() / 44100.0;
        EXPECT_GE(seconds, 12.0) << file;
        EXPECT_LE(seconds, 32.0) << file;
        float peak = 0, steps = 0;
        for (size_t i = 0; i < pcm.size(); ++i) {
            peak = std::max(peak, std::fabs(pcm[i]));
            // The first sample has no predecessor, so the sum covers one step fewer than there are
            // samples, and the mean divides by that.
            if (i) steps += std::fabs(pcm[i] - pcm[i - 1]);
        }
        EXPECT_LT(peak, 1.0f) << file << " clips";
        EXPECT_GT(PeakDb(peak), -4.0) << file << " is not levelled";
        // Seamless: the jump from the last sample back to the first is no bigger than the music's
        // ordinary sample-to-sample movement.
        const float mean = steps / (pcm.size() - 1);
        // With a mean step of 0.01, the jump at the loop point may reach just under 0.12.
        EXPECT_LT(std::fabs(pcm.front() - pcm.back()), 12 * mean) << file << " clicks at the loop point";
    }
}

TEST(FontAssets, BothFacesLoadAndCoverCyrillic) {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    for (const char* face : {"fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf"}) {
        TTF_Font* font = TTF_OpenFont((Assets + face).c_str(), 24);
        ASSERT_NE(font, nullptr) << face << ": " << TTF_GetError();
        for (Uint32 glyph : {0x41u /* A */, 0x416u /* Ж */, 0x44Fu /* я */, 0x451u /* ё */})
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, glyph)) << face << " lacks U+" << std::hex << glyph;
        // Each font is closed before TTF_Quit shuts the library down.
        TTF_CloseFont(font);
    }
    TTF_Quit();
}

}  // namespace
