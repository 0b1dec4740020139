// profile: the stored profile of a data folder, for testers and support.
//   profile [--data-dir DIR] dump             print the decrypted JSON as stored
//   profile [--data-dir DIR] set KEY VALUE    change one value and save it as the game does
// It goes through the game's own profile store, so what it writes the game reads.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/io/Preferences.h"
#include "engine/io/Storage.h"
#include "game/progress/DataStateJson.h"
#include "game/progress/GameGPS.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: profile [--data-dir DIR] dump\n"
                 "       profile [--data-dir DIR] set KEY VALUE\n"
                 "DIR is the game's private storage folder (default: the platform's folder).\n");
    return 2;
}

int Dump() {
    std::string error;
    const std::string json = GameGPS::StoredJson(&error);
    if (json.empty()) {
        std::fprintf(stderr, "profile: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", json.c_str());
    return 0;
}

int Set(const std::string& key, const std::string& value, eng::Time& clock,
        std::chrono::steady_clock::time_point started) {
    if (key.empty()) {
        std::fprintf(stderr, "profile: the key is empty\n");
        return 2;
    }
    // Refuse before loading: the game's load would start a new profile over a damaged one.
    std::string error;
    const std::string stored = GameGPS::StoredJson(&error);
    if (stored.empty() && error != "no profile is stored") {
        std::fprintf(stderr, "profile: %s; nothing changed\n", error.c_str());
        return 1;
    }
    if (!stored.empty() && !DataStateJson::Parse(stored, &error)) {
        std::fprintf(stderr, "profile: the stored profile is not readable (%s); nothing changed\n",
                     error.c_str());
        return 1;
    }
    GameGPS::Initialize(false, {});
    GameGPS::SetString(key, value);
    clock.realtimeSinceStartup =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!GameGPS::Save()) {
        std::fprintf(stderr, "profile: not saved\n");
        return 1;
    }
    std::printf("%s = %s\n", key.c_str(), GameGPS::GetString(key).c_str());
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
    if (args.empty() || !((args[0] == "dump" && args.size() == 1) || (args[0] == "set" && args.size() == 3)))
        return Usage();

    eng::Storage storage(dataDir);
    if (!storage.IsReady()) return 1;
    eng::Preferences preferences(storage.PreferencesFile());
    eng::Time clock;
    GameGPS::Attach(&preferences, &clock);
    const int code = args[0] == "dump" ? Dump() : Set(args[1], args[2], clock, started);
    GameGPS::Reset();
    return code;
}
