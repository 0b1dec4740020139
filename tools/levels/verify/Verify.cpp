/*
 * Turns the command line into a list of runs, plays them through ProcessPool and reports on what
 * comes back. Options are checked before the pool starts, so a bad value exits with 2 without
 * playing anything. The results then go, if asked for, into the verdicts file, and after that
 * through Report::Summarise into the report files and the printed lines. The verdicts come first:
 * when recording them fails, the command stops with 1 and writes no report.
 */
#include "tools/levels/verify/Verify.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <vector>

#include "tools/levels/design/PackArchive.h"
#include "tools/levels/design/Verdicts.h"
#include "tools/levels/verify/ProcessPool.h"
#include "tools/levels/verify/Report.h"

namespace levels {
namespace {

constexpr int Locations = 10, LevelsPerLocation = 100;

// An absent option leaves `out` as it was, so the caller's initial value is the default. The whole
// text has to be one number in range: "3" passes, while "3x", "+3" and an empty text print the
// range and return false.
bool ReadInt(const std::map<std::string, std::string>& options, const std::string& key, int low, int high,
             int& out) {
    const auto it = options.find(key);
    if (it == options.end()) return true;
    const std::string& text = it->second;
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) {
        std::fprintf(stderr, "levels: %s takes a whole number from %d to %d\n", key.c_str(), low, high);
        return false;
    }
    out = value;
    return true;
}

std::string Get(const std::map<std::string, std::string>& options, const std::string& key,
                std::string fallback) {
    const auto it = options.find(key);
    return it == options.end() ? fallback : it->second;
}

// "1,34,67,100" (a sample of each location); empty: every level.
bool ReadLevels(const std::string& text, std::vector<int>& out) {
    out.clear();
    if (text.empty()) {
        for (int lvl = 1; lvl <= LevelsPerLocation; ++lvl) out.push_back(lvl);
        return true;
    }
    const char* at = text.data();
    const char* end = text.data() + text.size();
    // Each turn reads one number and steps over the comma after it: "1,34" gives 1, then 34. A
    // comma at the very end is accepted, since `at` then equals `end`. Order and repeats stay as
    // typed.
    while (at < end) {
        int lvl = 0;
        const auto [next, ec] = std::from_chars(at, end, lvl);
        if (ec != std::errc() || lvl < 1 || lvl > LevelsPerLocation || (next != end && *next != ',')) {
            std::fprintf(stderr, "levels: --levels takes level numbers 1 to %d, for example 1,50,100\n",
                         LevelsPerLocation);
            return false;
        }
        out.push_back(lvl);
        at = next == end ? end : next + 1;
    }
    return true;
}

// The runs of every normal level played with all the seeds of the fixed set become its verdict,
// under the hash of the level as the played pack holds it.
bool Record(const std::vector<RunResult>& results, int seeds, const std::string& zip, int key,
            const std::string& work, const std::string& file, std::string& error) {
    if (seeds != Verdicts::Seeds) {
        error =
            "--verdicts needs --seeds " + std::to_string(Verdicts::Seeds) + ", the fixed set of a verdict";
        return false;
    }
    Pack pack;
    Verdicts verdicts;
    std::error_code ec;
    // Clears what an earlier recording left in `work` before the pack is read with that folder.
    std::filesystem::remove_all(work, ec);
    if (!verdicts.Load(file, error) || !PackArchive::Read(zip, key, work, pack, error)) return false;
    std::map<std::pair<int, int>, Verdict> played;
    for (const RunResult& r : results) {
        // Level 100, the last of a location, is not a normal level and gets no verdict, so even a
        // failed run of it doesn't stop the recording.
        if (r.level >= LevelsPerLocation) continue;
        if (r.result == "failed") {
            error = "location " + std::to_string(r.location) + " level " + std::to_string(r.level) +
                    " failed to run; no verdicts recorded";
            return false;
        }
        // The three lists grow together, so position i in each tells of the same run. Two wins and
        // then a loss read "wwl"; a result that is neither won nor lost becomes 'u'.
        Verdict& v = played[{r.location, r.level}];
        v.results += r.Won() ? 'w' : r.result == "lost" ? 'l' : 'u';
        v.seconds.push_back(r.gameSeconds);
        v.ballsLost.push_back(r.ballsLost);
    }
    // Reached only when every result has been looked through, so a failed run of a normal level
    // returns before anything is set or saved.
    for (auto& [where, v] : played)
        verdicts.Set(Verdicts::HashOf(pack.At(where.first, where.second)), std::move(v));
    return verdicts.Save(file, error);
}

}  // namespace

int Verify::Main(const std::map<std::string, std::string>& options, const std::string& defaultGame,
                 const std::string& packagedAssets, int levelKey) {
    for (const auto& [key, value] : options)
        if (key != "--seeds" && key != "--jobs" && key != "--location" && key != "--out" && key != "--game" &&
            key != "--assets" && key != "--max-seconds" && key != "--levels" && key != "--verdicts") {
            std::fprintf(stderr, "levels: verify has no option %s\n", key.c_str());
            return 2;
        }
    int seeds = 3, location = 0, maxSeconds = 1200;
    // hardware_concurrency may return 0 when the count is unknown; max keeps at least one job.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    if (!ReadInt(options, "--seeds", 1, 1000, seeds) || !ReadInt(options, "--jobs", 1, 256, jobs) ||
        !ReadInt(options, "--location", 1, Locations, location) ||
        !ReadInt(options, "--max-seconds", 1, 24 * 3600, maxSeconds))
        return 2;
    PoolSettings pool;
    pool.game = Get(options, "--game", defaultGame);
    pool.assetsDir = Get(options, "--assets", "");
    pool.jobs = jobs;
    pool.maxSeconds = maxSeconds;
    const std::string out = Get(options, "--out", "verify");
    pool.workDir = out + "/work";
    if (!std::filesystem::is_regular_file(pool.game)) {
        std::fprintf(stderr, "levels: no game at %s (build it, or say --game PATH)\n", pool.game.c_str());
        return 1;
    }

    std::vector<int> levelList;
    if (!ReadLevels(Get(options, "--levels", ""), levelList)) return 2;
    std::vector<RunOrder> orders;
    // Location 0 means that --location was not given, as ReadInt accepts nothing below 1 for it.
    // The loop then covers 1 to 10, while a given 4 runs from 4 to 4. With the defaults that makes
    // 10 * 100 * 3 = 3000 runs.
    for (int loc = location ? location : 1; loc <= (location ? location : Locations); ++loc)
        for (int lvl : levelList)
            for (int seed = 1; seed <= seeds; ++seed)
                orders.push_back({loc, lvl, static_cast<unsigned>(seed)});
    std::fprintf(stderr, "levels: %zu runs (%d seeds), %d at a time\n", orders.size(), seeds, jobs);

    const auto start = std::chrono::steady_clock::now();
    std::vector<RunResult> results;
    std::string error;
    if (!ProcessPool::Run(pool, orders, results, error)) {
        std::fprintf(stderr, "levels: %s\n", error.c_str());
        return 1;
    }
    // Taken right after the pool ends, so recording verdicts and writing the report don't count as
    // wall time.
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::string verdictFile = Get(options, "--verdicts", "");
    if (!verdictFile.empty()) {
        // The hashes must come from the pack that was played, so a folder given with --assets
        // takes precedence over the packaged one.
        const std::string assets = pool.assetsDir.empty() ? packagedAssets : pool.assetsDir;
        if (!Record(results, seeds, assets + "/levels.zip", levelKey, out + "/pack", verdictFile, error)) {
            std::fprintf(stderr, "levels: %s\n", error.c_str());
            return 1;
        }
        std::printf("levels: verdicts recorded in %s\n", verdictFile.c_str());
    }
    const std::vector<LocationVerdict> verdicts = Report::Summarise(results);
    if (!Report::Write(out, results, verdicts, wall, jobs, error)) {
        std::fprintf(stderr, "levels: %s\n", error.c_str());
        return 1;
    }
    int never = 0, failed = 0;
    double game = 0;
    for (const RunResult& r : results) {
        game += r.gameSeconds;
        failed += r.result == "failed" ? 1 : 0;
    }
    for (const LocationVerdict& v : verdicts) {
        std::string list;
        for (int lvl : v.neverWon) list += " " + std::to_string(lvl);
        never += static_cast<int>(v.neverWon.size());
        std::printf("location %2d: won %5.1f %%, median %4.0f s, worst %4.0f s (level %d), never won:%s\n",
                    v.location, 100 * v.WinRate(), v.medianSeconds, v.worstSeconds, v.worstLevel,
                    list.empty() ? " none" : list.c_str());
    }
    // The speed per job is game time over wall time over jobs: 6000 game s in 100 s with 4 jobs
    // gives 15. A wall time of 0 prints 0 instead of dividing by it.
    std::printf(
        "levels: %.0f s wall, %.0f game s, %.0f game s per wall s per job; %d runs failed; report in %s\n",
        wall, game, wall > 0 ? game / wall / jobs : 0, failed, out.c_str());
    if (never > 0) std::printf("levels: %d level(s) never won\n", never);
    // A failed run outranks a level never won: with both, the exit code is 3.
    return failed > 0 ? 3 : never > 0 ? 1 : 0;
}

}  // namespace levels
