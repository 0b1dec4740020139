/*
 * Holds the player's progress as one in-memory list of named texts, searched from the front, whose
 * values stay B64X-encoded and are decoded at each read. Initialize loads the list from the
 * preference store and then hands over to the cloud read, which may replace it and ends by running
 * the callback. Save goes the other way: it decodes a copy, encodes the whole profile into one
 * text, flushes it and then starts the cloud write. Attach and AttachCloud must come before
 * Initialize, and Reset drops the state they share.
 */
#include "game/progress/GameGPS.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Backups.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "game/progress/B64X.h"
#include "game/progress/DataStateJson.h"
#include "game/progress/ProfileCodec.h"

namespace {

// Returns a view into the caller's text. One leading '+' is removed because std::from_chars
// refuses it: " +5 " becomes "5". "+-5" keeps its plus, so that the parse fails instead of giving
// -5.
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
    // Works on a copy, since the getters expect the live values to stay encoded.
    DataState plain = live;
    for (SaveData& item : plain.items) item.Value = B64X::Decode(item.Value);
    return plain;
}

// "a/b/prefs" gives "a/b" and "prefs" gives "."; "/prefs" gives an empty text, to which KeepAside
// adds "/profile.broken-", so the backup still lands in the root folder.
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

// Clears the live profile without saving it; changes made since the last Save are lost.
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
    // A second call is ignored whole: its callback is neither stored nor run.
    if (isInit) return;
    enableSavedGames = googleSavedGames;
    // Must be set before LoadBinary, which runs it at once when the cloud is off or not ready; in
    // that case the callback still sees isInit as false.
    complete = std::move(callbackComplete);
    LoadBinary();
    isInit = true;
}

// An empty text counts as no profile, but a value that is not a text counts as stored, so that
// LoadBinary treats it as damaged and keeps it aside.
bool GameGPS::IsStored() {
    return preferences && preferences->HasKey(ProfileKey) &&
           !(preferences->HoldsText(ProfileKey) && preferences->GetString(ProfileKey).empty());
}

std::optional<DataState> GameGPS::ReadStored(std::string* error, std::string* json) {
    const auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    if (!preferences) return fail("no preference store");
    if (!IsStored()) return fail("no profile is stored");
    if (!preferences->HoldsText(ProfileKey))
        return fail("the stored \"profile\" is not a text (" +
                    preferences->ValueText(ProfileKey).substr(0, 40) + ")");
    // Two stored profiles are refused rather than one of them being picked.
    if (preferences->Duplicated(ProfileKey)) return fail("the key \"profile\" is stored more than once");
    std::string why;
    std::optional<DataState> state = ProfileCodec::Decode(preferences->GetString(ProfileKey), &why, json);
    if (!state) return fail(why);
    return state;
}

void GameGPS::LoadBinary() {
    if (!preferences) eng::Log::Error("Profile: no preference store; playing on an empty profile");
    // Without a preference store IsStored is false, so the else branch can use the pointer freely.
    if (!IsStored()) {
        lastLoad = StoredProfile::None;
        eng::Log::Info("Profile: none stored, starting a new one");
    } else {
        std::string why;
        if (std::optional<DataState> state = ReadStored(&why)) {
            data = std::move(*state);
            // Stored values are plain; they are encoded here because each getter decodes what it
            // finds.
            for (SaveData& item : data.items) item.Value = B64X::Encode(item.Value);
            lastLoad = StoredProfile::Loaded;
            eng::Log::Info("Profile: loaded " + std::to_string(data.items.size()) + " values");
        } else {
            lastLoad = StoredProfile::Unreadable;
            KeepAside(preferences->HoldsText(ProfileKey) ? preferences->GetString(ProfileKey)
                                                         : preferences->ValueText(ProfileKey),
                      why);
        }
    }
    // Comes after the local load in every branch, because the cloud copy is adopted only if its
    // stamp beats the one now in data. A new profile has stamp 0, so any cloud copy with a
    // positive stamp replaces it.
    OpenAndRead();
}

void GameGPS::KeepAside(const std::string& stored, const std::string& reason) {
    std::string why;
    if (std::optional<std::string> backup =
            eng::Backups::Keep(FolderOf(preferences->Path()) + "/profile.broken-", ".txt", stored, &why)) {
        eng::Log::Error("Profile: the stored profile cannot be read (" + reason + "); kept aside as " +
                        *backup + ", starting a new one");
        return;
    }
    // Only Reset clears this flag, so until then each Save is refused and the old text stays in
    // the store.
    saveBlocked = true;
    eng::Log::Error("Profile: the stored profile cannot be read (" + reason + ") nor kept aside (" + why +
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
    // The stamp is raised first so that the stored text carries it. From a stamp of 1000, saves at
    // 100 and 160 seconds after start give 1100 and then 1260. The text must also be in the
    // preference before the cloud is opened, since the write callback reads it back from there.
    preferences->SetString(ProfileKey, ProfileCodec::Encode(Plain(data)));
    const bool stored = preferences->Flush();
    // The cloud copy follows whether or not reading it at start is enabled.
    if (CloudReady()) OpenCloud(&GameGPS::OpenAndWriteCallback);
    // Reports the local flush alone; a cloud failure is only logged.
    return stored;
}

// The live profile and the cloud copy are cleared even without a preference store.
void GameGPS::Delete() {
    data = DataState{};
    if (CloudReady()) OpenCloud(&GameGPS::DeleteSavedGame);
    if (!preferences) return;
    preferences->DeleteKey(ProfileKey);
    preferences->Flush();
}

std::string GameGPS::ToJson() { return DataStateJson::Write(Plain(data)); }

std::string GameGPS::StoredJson(std::string* error) {
    std::string json;
    // The JSON may be filled in before a later step of the decoding fails, so it is handed out
    // only on success.
    if (!ReadStored(error, &json)) return {};
    return json;
}

// Like the other setters, ignores an empty name. The text must be "1" for true, as iBool compares
// with exactly that.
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

// The first match wins. The pointer leads into data.items, so it must not be kept across a change
// of the list.
const SaveData* GameGPS::Find(std::string_view name) {
    for (const SaveData& item : data.items)
        if (item.Key == name) return &item;
    return nullptr;
}

// The default stands in only for a missing entry: a stored text other than "1", even "true", reads
// as false.
bool GameGPS::iBool(std::string_view name, bool defaultValue) {
    const SaveData* item = Find(name);
    return item ? B64X::Decode(item->Value) == "1" : defaultValue;
}
// A stored text that does not parse gives 0, not the default: "12.5" with default 7 reads as 0.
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

// Removes the first match only and returns at once, as the erase invalidates the iterator.
void GameGPS::DeleteKey(std::string_view name) {
    if (name.empty()) return;
    for (auto it = data.items.begin(); it != data.items.end(); ++it) {
        if (it->Key == name) {
            data.items.erase(it);
            return;
        }
    }
}

// An existing entry is changed in place and a new one goes to the end, which keeps the stored
// order stable.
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
    // The end test refuses trailing characters, so "12a" gives 0 and not 12; "3000000000" is out
    // of int range and gives 0 too.
    return ec == std::errc() && end == val.data() + val.size() && !val.empty() ? out : 0;
}

float GameGPS::floatParse(std::string_view val) {
    val = Trim(val);
    float out = 0;
    auto [end, ec] = std::from_chars(val.data(), val.data() + val.size(), out);
    // std::from_chars accepts "inf" and "nan", so the finite test is needed to turn them into 0.
    // "1,5" fails at the comma, while "2.5e1" gives 25.
    if (ec != std::errc() || end != val.data() + val.size() || val.empty() || !std::isfinite(out)) return 0;
    return out;
}
