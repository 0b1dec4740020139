#include "game/progress/GameGPS.h"

#include <charconv>
#include <cmath>

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "game/progress/AES.h"
#include "game/progress/B64X.h"
#include "game/progress/DataStateJson.h"

namespace {

std::string_view Trim(std::string_view text) {
    auto space = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

// The live profile with its values unscrambled, as it is stored.
DataState Plain(const DataState& live) {
    DataState plain = live;
    for (SaveData& item : plain.items) item.Value = B64X::Decode(item.Value);
    return plain;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

}  // namespace

void GameGPS::Attach(eng::Preferences* prefs, const eng::Time* time) {
    preferences = prefs;
    clock = time;
}

void GameGPS::AttachCloud(eng::GameServices* services, eng::SavedGames* saves) {
    gameServices = services;
    savedGames = saves;
}

void GameGPS::Reset() {
    ++generation;
    gameServices = nullptr;
    savedGames = nullptr;
    enableSavedGames = false;
    data = DataState{};
    complete = nullptr;
    isInit = false;
    preferences = nullptr;
    clock = nullptr;
    lastLoad = StoredProfile::None;
    saveBlocked = false;
}

void GameGPS::Initialize(bool googleSavedGames, std::function<void()> callbackComplete) {
    if (isInit) return;
    enableSavedGames = googleSavedGames;
    complete = std::move(callbackComplete);
    LoadBinary();
    isInit = true;
}

void GameGPS::LoadBinary() {
    const std::string stored = preferences ? preferences->GetString(ProfileKey) : std::string();
    if (!preferences) eng::Log::Error("Profile: no preference store; playing on an empty profile");
    if (stored.empty()) {
        lastLoad = StoredProfile::None;
        eng::Log::Info("Profile: none stored, starting a new one");
    } else {
        std::string why = "it does not decrypt (not Base64, not whole blocks or the wrong key)";
        std::optional<DataState> state;
        if (std::optional<std::string> json = AES::Decrypt(stored, settings::ProfilePassword))
            state = DataStateJson::Parse(*json, &why);
        if (state) {
            data = std::move(*state);
            for (SaveData& item : data.items) item.Value = B64X::Encode(item.Value);
            lastLoad = StoredProfile::Loaded;
            eng::Log::Info("Profile: loaded " + std::to_string(data.items.size()) + " values");
        } else {
            lastLoad = StoredProfile::Unreadable;
            KeepAside(stored, why);
        }
    }
    OpenAndRead();
}

void GameGPS::KeepAside(const std::string& stored, const std::string& reason) {
    const std::string folder = FolderOf(preferences->Path());
    std::string backup;
    for (int n = 1; n < 1000 && backup.empty(); ++n) {
        std::string candidate = folder + "/profile.broken-" + std::to_string(n) + ".txt";
        if (!eng::Files::Exists(candidate)) backup = std::move(candidate);
    }
    std::string why;
    if (!backup.empty() && eng::Files::WriteText(backup, stored, &why)) {
        eng::Log::Error("Profile: the stored profile cannot be read (" + reason + "); kept aside as " +
                        backup + ", starting a new one");
        return;
    }
    saveBlocked = true;
    eng::Log::Error("Profile: the stored profile cannot be read (" + reason + ") nor kept aside (" +
                    (backup.empty() ? std::string("no free backup name") : why) +
                    "); playing on a new one that will not be saved over it");
}

bool GameGPS::Save() {
    if (!preferences) {
        eng::Log::Error("Profile: not saved, no preference store");
        return false;
    }
    if (saveBlocked) {
        eng::Log::Error("Profile: not saved, the unreadable stored profile could not be kept aside");
        return false;
    }
    // The whole time since start is added at every save, by design of the stamp.
    data.realtimeSinceStartup += clock ? static_cast<float>(clock->realtimeSinceStartup) : 0.0f;
    preferences->SetString(ProfileKey, AES::Encrypt(ToJson(), settings::ProfilePassword));
    const bool stored = preferences->Flush();
    // The cloud copy follows whether or not reading it at start is enabled.
    if (CloudReady()) OpenCloud(&GameGPS::OpenAndWriteCallback);
    return stored;
}

void GameGPS::Delete() {
    data = DataState{};
    if (CloudReady()) OpenCloud(&GameGPS::DeleteSavedGame);
    if (!preferences) return;
    preferences->DeleteKey(ProfileKey);
    preferences->Flush();
}

std::string GameGPS::ToJson() { return DataStateJson::Write(Plain(data)); }

std::string GameGPS::StoredJson(std::string* error) {
    const std::string stored = preferences ? preferences->GetString(ProfileKey) : std::string();
    if (stored.empty()) {
        if (error) *error = "no profile is stored";
        return {};
    }
    std::optional<std::string> json = AES::Decrypt(stored, settings::ProfilePassword);
    if (!json) {
        if (error) *error = "the stored profile does not decrypt";
        return {};
    }
    return *json;
}

void GameGPS::SetBool(std::string_view name, bool val) {
    if (!name.empty()) ReplaceItem(name, val ? "1" : "0");
}
void GameGPS::SetInt(std::string_view name, int val) {
    if (!name.empty()) ReplaceItem(name, std::to_string(val));
}
void GameGPS::SetFloat(std::string_view name, float val) {
    if (!name.empty()) ReplaceItem(name, DataStateJson::FloatText(val));
}
void GameGPS::SetString(std::string_view name, std::string_view val) {
    if (!name.empty()) ReplaceItem(name, val);
}

bool GameGPS::GetBool(std::string_view name, bool defaultValue) {
    return name.empty() ? defaultValue : iBool(name, defaultValue);
}
int GameGPS::GetInt(std::string_view name, int defaultValue) {
    return name.empty() ? defaultValue : iInt(name, defaultValue);
}
float GameGPS::GetFloat(std::string_view name, float defaultValue) {
    return name.empty() ? defaultValue : iFloat(name, defaultValue);
}
std::string GameGPS::GetString(std::string_view name, std::string_view defaultValue) {
    return name.empty() ? std::string(defaultValue) : iString(name, defaultValue);
}

const SaveData* GameGPS::Find(std::string_view name) {
    for (const SaveData& item : data.items)
        if (item.Key == name) return &item;
    return nullptr;
}

bool GameGPS::iBool(std::string_view name, bool defaultValue) {
    const SaveData* item = Find(name);
    return item ? B64X::Decode(item->Value) == "1" : defaultValue;
}
int GameGPS::iInt(std::string_view name, int defaultValue) {
    const SaveData* item = Find(name);
    return item ? intParse(B64X::Decode(item->Value)) : defaultValue;
}
float GameGPS::iFloat(std::string_view name, float defaultValue) {
    const SaveData* item = Find(name);
    return item ? floatParse(B64X::Decode(item->Value)) : defaultValue;
}
std::string GameGPS::iString(std::string_view name, std::string_view defaultValue) {
    const SaveData* item = Find(name);
    return item ? B64X::Decode(item->Value) : std::string(defaultValue);
}

bool GameGPS::HasKey(std::string_view name) { return !name.empty() && Find(name) != nullptr; }

void GameGPS::DeleteKey(std::string_view name) {
    if (name.empty()) return;
    for (auto it = data.items.begin(); it != data.items.end(); ++it) {
        if (it->Key == name) {
            data.items.erase(it);
            return;
        }
    }
}

void GameGPS::ReplaceItem(std::string_view name, std::string_view item) {
    for (SaveData& entry : data.items) {
        if (entry.Key == name) {
            entry.Value = B64X::Encode(item);
            return;
        }
    }
    data.items.push_back(SaveData{std::string(name), B64X::Encode(item)});
}

int GameGPS::intParse(std::string_view val) {
    val = Trim(val);
    int out = 0;
    auto [end, ec] = std::from_chars(val.data(), val.data() + val.size(), out);
    return ec == std::errc() && end == val.data() + val.size() && !val.empty() ? out : 0;
}

float GameGPS::floatParse(std::string_view val) {
    val = Trim(val);
    float out = 0;
    auto [end, ec] = std::from_chars(val.data(), val.data() + val.size(), out);
    if (ec != std::errc() || end != val.data() + val.size() || val.empty() || !std::isfinite(out)) return 0;
    return out;
}
