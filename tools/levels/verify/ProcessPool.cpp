#include "tools/levels/verify/ProcessPool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

extern char** environ;

namespace levels {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Slot {
    fs::path data;
    fs::path output, errors;
    size_t order = 0;
    pid_t pid = -1;
};

// Everything in the data folder but the unpacked pack: the next run starts as a new player.
void WipeProfile(const fs::path& data) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(data, ec)) {
        const std::string name = entry.path().filename().string();
        if (name == "Levels" || name == "levels.zip") continue;
        fs::remove_all(entry.path(), ec);
    }
}

pid_t Spawn(const PoolSettings& s, const Slot& slot, const RunOrder& o, std::string& error) {
    std::vector<std::string> args = {s.game,
                                     "--until-end",
                                     "--no-draw",
                                     "--level",
                                     std::to_string(o.location),
                                     std::to_string(o.level),
                                     "--seed",
                                     std::to_string(o.seed),
                                     "--max-seconds",
                                     std::to_string(s.maxSeconds),
                                     "--data-dir",
                                     slot.data.string()};
    if (!s.assetsDir.empty()) {
        args.push_back("--assets");
        args.push_back(s.assetsDir);
    }
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, slot.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, slot.errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = -1;
    const int code = posix_spawn(&pid, s.game.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (code != 0) {
        error = "cannot start " + s.game + ": " + std::strerror(code);
        return -1;
    }
    return pid;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void ShowProgress(size_t done, size_t total, Clock::time_point start) {
    constexpr int Width = 40;
    const double share = total ? static_cast<double>(done) / static_cast<double>(total) : 1;
    const double spent = std::chrono::duration<double>(Clock::now() - start).count();
    const double left = done ? spent / static_cast<double>(done) * static_cast<double>(total - done) : 0;
    std::string bar(static_cast<size_t>(share * Width), '#');
    bar.resize(Width, '.');
    std::fprintf(stderr, "\r[%s] %zu/%zu runs, %.0f s, about %.0f s left ", bar.c_str(), done, total, spent,
                 left);
    std::fflush(stderr);
}

}  // namespace

bool ProcessPool::Run(const PoolSettings& s, const std::vector<RunOrder>& orders,
                      std::vector<RunResult>& results, std::string& error) {
    results.assign(orders.size(), RunResult{});
    const int jobs = std::max(1, s.jobs);
    std::vector<Slot> slots(static_cast<size_t>(jobs));
    std::error_code ec;
    for (int i = 0; i < jobs; ++i) {
        Slot& slot = slots[static_cast<size_t>(i)];
        slot.data = fs::path(s.workDir) / ("job" + std::to_string(i));
        slot.output = fs::path(s.workDir) / ("job" + std::to_string(i) + ".out");
        slot.errors = fs::path(s.workDir) / ("job" + std::to_string(i) + ".err");
        // A folder left by an earlier run holds the levels of the pack it played: the game would
        // play those again rather than unpack ours. Every run of the pool starts from nothing.
        fs::remove_all(slot.data, ec);
        fs::create_directories(slot.data, ec);
        if (ec) {
            error = "cannot make " + slot.data.string() + ": " + ec.message();
            return false;
        }
    }
    // The first run into an empty folder unpacks the pack on the way, and its frames differ from
    // the next ones: each folder gets a warm-up run whose result is not kept.
    for (Slot& slot : slots) {
        const pid_t pid = Spawn(s, slot, {1, 1, 1}, error);
        if (pid < 0) return false;
        slot.pid = pid;
    }
    for (Slot& slot : slots)
        if (slot.pid > 0) {
            int status = 0;
            waitpid(slot.pid, &status, 0);
            slot.pid = -1;
        }

    const auto start = Clock::now();
    size_t next = 0, done = 0;
    std::map<pid_t, Slot*> running;
    auto startOn = [&](Slot& slot) {
        WipeProfile(slot.data);
        slot.order = next;
        slot.pid = Spawn(s, slot, orders[next], error);
        if (slot.pid < 0) return false;
        running[slot.pid] = &slot;
        ++next;
        return true;
    };
    for (Slot& slot : slots)
        if (next < orders.size() && !startOn(slot)) return false;
    if (s.progress) ShowProgress(0, orders.size(), start);
    while (!running.empty()) {
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        if (pid < 0) break;
        const auto it = running.find(pid);
        if (it == running.end()) continue;
        Slot& slot = *it->second;
        running.erase(it);
        const RunOrder& o = orders[slot.order];
        RunResult& r = results[slot.order];
        r = RunResult::FromOutput(ReadAll(slot.output)).value_or(RunResult{});
        // The game exits 0 (decided) or 1 (undecided); anything else (a signal, a sanitizer's
        // report) fails the run even when a result line was printed first. Its log is kept.
        const bool exited = WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 1);
        if (!exited || r.result.empty() || r.location != o.location || r.level != o.level) {
            r = RunResult{};
            r.result = "failed";
            const fs::path kept =
                fs::path(s.workDir) / ("failed-" + std::to_string(o.location) + "-" +
                                       std::to_string(o.level) + "-" + std::to_string(o.seed) + ".log");
            fs::copy_file(slot.errors, kept, fs::copy_options::overwrite_existing, ec);
            if (s.progress)
                std::fprintf(stderr, "\nlevels: location %d level %d seed %u failed, see %s\n", o.location,
                             o.level, o.seed, kept.c_str());
        }
        r.location = o.location;
        r.level = o.level;
        r.seed = o.seed;
        ++done;
        if (s.progress) ShowProgress(done, orders.size(), start);
        if (next < orders.size() && !startOn(slot)) return false;
    }
    if (s.progress) std::fputc('\n', stderr);
    return true;
}

}  // namespace levels
