// The costs the player waits for around storage: deriving the profile key and enciphering a
// profile (every load and save), flushing the preference store (fsync), and unpacking a full
// level pack of 10 locations x 100 levels (the loading screen).
#include <benchmark/benchmark.h>
#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/archive/ZipArchive.h"
#include "engine/crypto/Aes128Cbc.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Pbkdf2.h"
#include "engine/crypto/Utf8.h"
#include "engine/io/Preferences.h"

namespace {

// mkdtemp replaces the six X's inside the string itself, so on success pattern already holds the
// name of the new folder. On failure the result is empty.
std::string MakeFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tessaron-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

void ProfileKey(benchmark::State& state) {
    for (auto _ : state) {
        // The last two arguments are 1000 rounds and 16 bytes of output, the key length AES-128
        // takes.
        auto key = eng::Pbkdf2::HmacSha1(eng::Utf8::AsBytes("profile-password"),
                                         eng::Utf8::AsBytes("0123456789abcdef"), 1000, 16);
        benchmark::DoNotOptimize(key);
    }
}
BENCHMARK(ProfileKey)->Unit(benchmark::kMicrosecond);

// Each pass is a full round trip: encrypt, Base64 text, decode, decrypt. The key and IV are 16
// bytes each, as AES-128 in CBC mode requires.
void ProfileCipher(benchmark::State& state) {
    const std::vector<std::uint8_t> key(16, 7), iv(16, 9);
    std::vector<std::uint8_t> profile(static_cast<std::size_t>(state.range(0)), 'p');
    for (auto _ : state) {
        auto cipher = eng::Aes128Cbc::Encrypt(key, iv, profile);
        auto text = eng::Base64::Encode(*cipher);
        auto back = eng::Aes128Cbc::Decrypt(key, iv, *eng::Base64::Decode(text));
        benchmark::DoNotOptimize(back);
    }
    // Counts the plain profile once per pass, so the rate is for whole round trips, not for each
    // direction.
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ProfileCipher)->Arg(8 * 1024)->Unit(benchmark::kMicrosecond);

void PreferencesFlush(benchmark::State& state) {
    const std::string folder = MakeFolder();
    eng::Preferences prefs(folder + "/prefs.json");
    const std::string profile(16 * 1024, 'Q');
    int n = 0;
    for (auto _ : state) {
        prefs.SetString("profile", profile);
        // The number grows on each pass, so the contents to flush differ from those flushed
        // before.
        prefs.SetInt("LPV", ++n);
        benchmark::DoNotOptimize(prefs.Flush());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(PreferencesFlush)->Unit(benchmark::kMillisecond);

void LevelPackExtract(benchmark::State& state) {
    const std::string folder = MakeFolder();
    const std::string zipPath = folder + "/levels.zip";
    int code = 0;
    zip_t* za = zip_open(zipPath.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    std::vector<std::string> levels;
    // libzip keeps only pointers to these strings (the final 0 of zip_source_buffer leaves
    // ownership here) and reads them in zip_close, so they must live until then. The 10 x 100
    // entries fit the reservation, so the vector never reallocates.
    levels.reserve(1000);
    for (int loc = 1; loc <= 10; ++loc) {
        const std::string dir = "Location_" + std::to_string(loc) + "/";
        zip_dir_add(za, dir.c_str(), 0);
        for (int lvl = 1; lvl <= 100; ++lvl) {
            // One letter repeated 2000 times: location 3, level 9 gives 27 % 26 = 1, so 'b'.
            levels.push_back(std::string(2000, static_cast<char>('a' + (loc * lvl) % 26)));
            char name[32];
            // The longest name, "Location_10/100.json", takes 21 bytes with its terminator.
            std::snprintf(name, sizeof name, "%s%03d.json", dir.c_str(), lvl);
            zip_file_add(za, name, zip_source_buffer(za, levels.back().data(), levels.back().size(), 0), 0);
        }
    }
    zip_close(za);
    std::atomic<int> extracted{0};
    std::string error;
    for (auto _ : state) {
        if (eng::ZipArchive::ExtractAll(zipPath, folder + "/Levels", extracted, error) != 1)
            state.SkipWithError(error.c_str());
    }
    state.counters["files"] = extracted.load();
    std::filesystem::remove_all(folder);
}
BENCHMARK(LevelPackExtract)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
