#include "tools/levels/verify/Prove.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "tools/levels/design/PackArchive.h"
#include "tools/levels/design/PackBuilder.h"
#include "tools/levels/design/Verdicts.h"
#include "tools/levels/verify/ProcessPool.h"

namespace levels {
namespace {

namespace fs = std::filesystem;

// Rounds of design and play before giving up: each round only plays the levels it changed.
constexpr int MaxRounds = 20;

struct Unproven {
    int location, level;
    std::string hash;
};

// A copy of the assets for the game whose pack is ours: every entry linked but the pack.
bool MirrorAssets(const fs::path& from, const fs::path& to, std::string& error) {
    std::error_code ec;
    fs::remove_all(to, ec);
    fs::create_directories(to, ec);
    if (ec) {
        error = "cannot make " + to.string() + ": " + ec.message();
        return false;
    }
    for (const auto& entry : fs::directory_iterator(from, ec)) {
        if (entry.path().filename() == "levels.zip") continue;
        fs::create_symlink(fs::absolute(entry.path()), to / entry.path().filename(), ec);
        if (ec) {
            error = "cannot link " + entry.path().string() + ": " + ec.message();
            return false;
        }
    }
    if (ec) error = "cannot read " + from.string() + ": " + ec.message();
    return !ec;
}

Verdict VerdictOf(const std::vector<RunResult>& results, size_t first) {
    Verdict v;
    for (int s = 0; s < Verdicts::Seeds; ++s) {
        const RunResult& r = results[first + static_cast<size_t>(s)];
        v.results += r.Won() ? 'w' : r.result == "lost" ? 'l' : 'u';
        v.seconds.push_back(r.gameSeconds);
        v.ballsLost.push_back(r.ballsLost);
    }
    return v;
}

}  // namespace

bool Prove::ReadOptions(const std::map<std::string, std::string>& options, ProveSettings& s) {
    for (const auto& [key, text] : options) {
        int* number = key == "--jobs" ? &s.jobs : key == "--max-seconds" ? &s.maxSeconds : nullptr;
        if (number) {
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), *number);
            if (ec != std::errc() || end != text.data() + text.size() || *number < 1) {
                std::fprintf(stderr, "levels: %s takes a whole number above 0\n", key.c_str());
                return false;
            }
        } else if (key == "--verdicts") {
            s.verdicts = text;
        } else if (key == "--game") {
            s.game = text;
        } else if (key == "--assets") {
            s.assets = text;
        } else if (key == "--out") {
            s.out = text;
        } else if (key != "--data") {
            std::fprintf(stderr, "levels: prove has no option %s\n", key.c_str());
            return false;
        }
    }
    return true;
}

int Prove::Run(const Catalogue& catalogue, const ProveSettings& s) {
    if (!fs::is_regular_file(s.game)) {
        std::fprintf(stderr, "levels: no game at %s (build it, or say --game PATH)\n", s.game.c_str());
        return 1;
    }
    Verdicts verdicts;
    std::string error;
    if (!verdicts.Load(s.verdicts, error)) {
        std::fprintf(stderr, "levels: %s\n", error.c_str());
        return 1;
    }
    for (int round = 1; round <= MaxRounds; ++round) {
        Pack pack;
        PackNotes notes;
        if (!PackBuilder::Design(catalogue, pack, notes, error, &verdicts)) {
            std::fprintf(stderr, "levels: %s\n", error.c_str());
            return 1;
        }
        std::vector<Unproven> unproven;
        for (int loc = 1; loc <= Pack::Locations; ++loc)
            for (int lvl = 1; lvl < Pack::Levels; ++lvl)
                if (!verdicts.Find(pack.At(loc, lvl)))
                    unproven.push_back({loc, lvl, Verdicts::HashOf(pack.At(loc, lvl))});
        if (unproven.empty()) {
            // What this design of the pack needs: its levels, and the refusals it met on the way
            // (a fresh store, so the questions of earlier rounds do not count).
            Verdicts needed;
            Pack again;
            PackNotes againNotes;
            if (!needed.Load(s.verdicts, error) ||
                !PackBuilder::Design(catalogue, again, againNotes, error, &needed)) {
                std::fprintf(stderr, "levels: %s\n", error.c_str());
                return 1;
            }
            std::vector<std::string> kept;
            for (int loc = 1; loc <= Pack::Locations; ++loc)
                for (int lvl = 1; lvl < Pack::Levels; ++lvl)
                    kept.push_back(Verdicts::HashOf(pack.At(loc, lvl)));
            needed.Prune(kept);
            verdicts = std::move(needed);
            if (!verdicts.Save(s.verdicts, error)) {
                std::fprintf(stderr, "levels: %s\n", error.c_str());
                return 1;
            }
            std::printf("levels: every level of the pack is proven (%zu verdicts in %s)\n",
                        verdicts.All().size(), s.verdicts.c_str());
            return 0;
        }
        const fs::path folder = fs::path(s.out) / ("round" + std::to_string(round));
        const fs::path assets = folder / "assets";
        if (!MirrorAssets(s.assets, assets, error) ||
            !PackArchive::Write(pack, s.key, (assets / "levels.zip").string(), error)) {
            std::fprintf(stderr, "levels: %s\n", error.c_str());
            return 1;
        }
        std::vector<RunOrder> orders;
        for (const Unproven& u : unproven)
            for (int seed = 1; seed <= Verdicts::Seeds; ++seed)
                orders.push_back({u.location, u.level, static_cast<unsigned>(seed)});
        std::fprintf(stderr, "levels: round %d: %zu levels without a verdict, %zu runs\n", round,
                     unproven.size(), orders.size());
        PoolSettings pool;
        pool.game = s.game;
        pool.assetsDir = assets.string();
        pool.workDir = (folder / "work").string();
        pool.jobs = s.jobs;
        pool.maxSeconds = s.maxSeconds;
        std::vector<RunResult> results;
        if (!ProcessPool::Run(pool, orders, results, error)) {
            std::fprintf(stderr, "levels: %s\n", error.c_str());
            return 1;
        }
        int won = 0;
        for (size_t i = 0; i < unproven.size(); ++i) {
            const size_t first = i * Verdicts::Seeds;
            for (int k = 0; k < Verdicts::Seeds; ++k)
                if (results[first + static_cast<size_t>(k)].result == "failed") {
                    std::fprintf(stderr, "levels: location %d level %d failed to run (log in %s)\n",
                                 unproven[i].location, unproven[i].level, pool.workDir.c_str());
                    return 3;
                }
            Verdict v = VerdictOf(results, first);
            won += v.Won() ? 1 : 0;
            verdicts.Set(unproven[i].hash, std::move(v));
        }
        if (!verdicts.Save(s.verdicts, error)) {
            std::fprintf(stderr, "levels: %s\n", error.c_str());
            return 1;
        }
        std::printf("levels: round %d: %d of %zu levels won, the rest designed again\n", round, won,
                    unproven.size());
    }
    std::fprintf(stderr, "levels: levels still unproven after %d rounds\n", MaxRounds);
    return 1;
}

}  // namespace levels
