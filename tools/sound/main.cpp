// tessaron-sound: synthesises the game's sound effects (WAV) and music loops (OGG).
//   tessaron-sound ASSETS_DIR   writes sounds/*.wav, music/*.ogg and sounds/sounds.json
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "tools/sound/AudioFile.h"
#include "tools/sound/Songs.h"
#include "tools/sound/SoundEffects.h"

namespace {

// Effects peak at -1 dBFS; music a little lower, since lossy coding can overshoot its input peak.
constexpr double EffectPeakDb = -1.0;
constexpr double MusicPeakDb = -1.5;

// Returns the exit code so that callers can report and leave in one statement. Wrong usage exits
// with 2 instead.
int Fail(const std::string& error) {
    std::fprintf(stderr, "tessaron-sound: %s\n", error.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tessaron-sound ASSETS_DIR\n");
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path root = argv[1];
    std::error_code ec;
    fs::create_directories(root / "sounds", ec);
    fs::create_directories(root / "music", ec);
    if (ec) return Fail("cannot create folders under " + root.string() + ": " + ec.message());

    // The ordered variant keeps keys in insertion order, so the manifest's layout stays stable
    // between runs.
    nlohmann::ordered_json manifest;
    manifest["sounds"] = nlohmann::ordered_json::array();
    manifest["music"] = nlohmann::ordered_json::array();
    std::string error;
    for (const snd::Effect& effect : snd::Effects()) {
        snd::Buffer b = effect.render();
        // Many effects are still ringing where their buffer stops, so 8 ms at the end are faded to
        // avoid a click. Fading comes before normalising so that the peak is measured on the final
        // shape.
        if (!effect.name.ends_with("_loop")) snd::FadeEdges(b, 0.0, 0.008);
        snd::Normalise(b, EffectPeakDb);
        // Relative to the assets folder; the same string locates the file on disk and goes into
        // the manifest.
        const std::string file = "sounds/" + effect.name + ".wav";
        if (!snd::WriteWav((root / file).string(), b, error)) return Fail(error);
        manifest["sounds"].push_back({{"name", effect.name}, {"file", file}});
    }
    // Numbers follow the table order, menu 1, gameplay 2 and boss 3, so they repeat from run to
    // run.
    int serial = 1;
    for (const snd::Song& song : snd::Songs()) {
        snd::Buffer b = song.render();
        // Music gets no edge fade, since a dip at either end would be heard at each repeat.
        snd::Normalise(b, MusicPeakDb);
        const std::string file = "music/" + song.name + ".ogg";
        if (!snd::WriteOgg((root / file).string(), b, serial++, error)) return Fail(error);
        manifest["music"].push_back({{"name", song.name}, {"file", file}, {"loop", true}});
    }
    // Written last, so a failed render leaves any earlier manifest as it was.
    std::ofstream out(root / "sounds" / "sounds.json", std::ios::trunc);
    out << manifest.dump(1) << '\n';
    // Closing flushes the buffered text, so the check below catches a failed write as well as a
    // failed open.
    out.close();
    if (!out) return Fail("cannot write sounds.json");
    std::printf("tessaron-sound: %zu sounds, %zu music loops\n", snd::Effects().size(), snd::Songs().size());
    return 0;
}
