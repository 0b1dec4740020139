// profile: the stored profile of a data folder, for testers and support.
//   profile [--data-dir DIR] dump                      print the decrypted JSON as stored
//   profile [--data-dir DIR] set [--force-new] KEY VALUE   change one value and save it as the game does
// It goes through the game's own profile store, so what it writes the game reads and what it
// calls readable the game reads. Looking never changes the data folder: a damaged store or
// profile is reported (exit status 1) and left as it is; only `set --force-new` starts a new
// profile over it, keeping the damaged one as a backup the way the game does.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Preferences.h"
#include "engine/io/Storage.h"
#include "game/progress/GameGPS.h"

namespace {

int Usage() {
    std::fprintf(
        stderr,
        "usage: profile [--data-dir DIR] dump\n"
        "       profile [--data-dir DIR] set [--force-new] KEY VALUE\n"
        "DIR is the game's private storage folder (default: the platform's folder).\n"
        "--force-new starts a new profile over a damaged one (the damaged one is kept as a backup).\n");
    return 2;
}

// What the game would refuse in the store, without touching it; empty when all is well.
std::string Damage(const std::string& file, bool& stored) {
    eng::Preferences look(file, eng::Preferences::Access::ReadOnly);
    stored = false;
    if (!look.Problem().empty()) return file + " is damaged: " + look.Problem();
    GameGPS::Attach(&look, nullptr);
    std::string error;
    stored = GameGPS::IsStored();
    const bool readable = !stored || GameGPS::ReadStored(&error).has_value();
    GameGPS::Reset();
    return readable ? std::string() : "the stored profile cannot be read: " + error;
}

int Dump(const std::string& file) {
    bool stored = false;
    if (const std::string damage = Damage(file, stored); !damage.empty()) {
        std::fprintf(stderr, "profile: %s\n", damage.c_str());
        return 1;
    }
    eng::Preferences look(file, eng::Preferences::Access::ReadOnly);
    GameGPS::Attach(&look, nullptr);
    std::string error;
    const std::string json = GameGPS::StoredJson(&error);
    GameGPS::Reset();
    if (json.empty()) {
        std::fprintf(stderr, "profile: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", json.c_str());
    return 0;
}

int Set(const std::string& file, const std::string& key, const std::string& value, bool forceNew,
        std::chrono::steady_clock::time_point started) {
    if (key.empty()) {
        std::fprintf(stderr, "profile: the key is empty\n");
        return 2;
    }
    // Refuse before loading: the game's load would start a new profile over a damaged one.
    bool stored = false;
    if (const std::string damage = Damage(file, stored); !damage.empty() && !forceNew) {
        std::fprintf(stderr,
                     "profile: %s; nothing changed (profile set --force-new KEY VALUE starts a new profile "
                     "and keeps the damaged one as a backup)\n",
                     damage.c_str());
        return 1;
    }
    eng::Preferences preferences(file);
    eng::Time clock;
    GameGPS::Attach(&preferences, &clock);
    GameGPS::Initialize(false, {});
    GameGPS::SetString(key, value);
    clock.realtimeSinceStartup =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const bool saved = GameGPS::Save();
    const std::string now = GameGPS::GetString(key);
    GameGPS::Reset();
    if (!saved) {
        std::fprintf(stderr, "profile: not saved\n");
        return 1;
    }
    std::printf("%s = %s\n", key.c_str(), now.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string dataDir;
    if (args.size() >= 2 && args[0] == "--data-dir") {
        dataDir = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    const bool forceNew = args.size() == 4 && args[0] == "set" && args[1] == "--force-new";
    if (forceNew) args.erase(args.begin() + 1);
    if (args.empty() || !((args[0] == "dump" && args.size() == 1) || (args[0] == "set" && args.size() == 3)))
        return Usage();

    eng::Storage storage(dataDir);
    if (!storage.IsReady()) return 1;
    const std::string file = storage.PreferencesFile();
    return args[0] == "dump" ? Dump(file) : Set(file, args[1], args[2], forceNew, started);
}
