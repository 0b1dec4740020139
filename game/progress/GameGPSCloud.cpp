// The cloud half of the profile store: the saved game "profile" of the player's game-services
// account holds the stored profile text (the Base64 of the encrypted JSON, as the preference
// holds it) as one serialised string object:
//   0 | root id 1 | header id -1 | major 1 | minor 0 | 6 | object id 1 | length | UTF-8 | 11
// with 32-bit little-endian integers and the length in 7-bit groups, lowest first.
//
// Reading at start ends in `complete` in every branch, exactly once, even when the cloud copy
// cannot be unwrapped, decrypted or parsed: such a copy is refused with a log line and the local
// profile stays. Writes are not queued or retried: a failed write waits for the next save.
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "engine/services/GameServices.h"
#include "engine/services/SavedGames.h"
#include "game/progress/B64X.h"
#include "game/progress/GameGPS.h"
#include "game/progress/ProfileCodec.h"

namespace {

constexpr std::uint8_t HeaderRecord = 0;
constexpr std::uint8_t StringRecord = 6;
constexpr std::uint8_t EndRecord = 11;
constexpr std::size_t FixedHeader = 17;  // record type + four 32-bit integers

void WriteInt32(std::vector<std::uint8_t>& out, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(u >> shift));
}

bool ReadInt32(const std::vector<std::uint8_t>& in, std::size_t& at, std::int32_t& value) {
    if (in.size() - at < 4) return false;
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(in[at + i]) << (8 * i);
    at += 4;
    value = static_cast<std::int32_t>(u);
    return true;
}

}  // namespace

std::vector<std::uint8_t> GameGPS::ToByteArray(std::string_view source) {
    std::vector<std::uint8_t> out;
    out.reserve(FixedHeader + 5 + 5 + source.size() + 1);
    out.push_back(HeaderRecord);
    WriteInt32(out, 1);   // root object id
    WriteInt32(out, -1);  // header id
    WriteInt32(out, 1);   // major version
    WriteInt32(out, 0);   // minor version
    out.push_back(StringRecord);
    WriteInt32(out, 1);  // object id
    for (std::size_t n = source.size();; n >>= 7) {
        const auto group = static_cast<std::uint8_t>(n & 0x7F);
        if (n < 0x80) {
            out.push_back(group);
            break;
        }
        out.push_back(group | 0x80);
    }
    out.insert(out.end(), source.begin(), source.end());
    out.push_back(EndRecord);
    return out;
}

std::optional<std::string> GameGPS::ToSource(const std::vector<std::uint8_t>& bytes) {
    std::size_t at = 0;
    std::int32_t root = 0, header = 0, major = 0, minor = 0, id = 0;
    if (bytes.empty() || bytes[at++] != HeaderRecord) return std::nullopt;
    if (!ReadInt32(bytes, at, root) || !ReadInt32(bytes, at, header) || !ReadInt32(bytes, at, major) ||
        !ReadInt32(bytes, at, minor) || root != 1 || header != -1 || major != 1 || minor != 0)
        return std::nullopt;
    if (at >= bytes.size() || bytes[at++] != StringRecord || !ReadInt32(bytes, at, id) || id != 1)
        return std::nullopt;
    // At most five groups (a length fits in 31 bits), and no needless high zero group: the
    // length has one spelling only.
    std::uint64_t length = 0;
    for (int group = 0;; ++group) {
        if (group == 5 || at >= bytes.size()) return std::nullopt;
        const std::uint8_t b = bytes[at++];
        length |= static_cast<std::uint64_t>(b & 0x7F) << (7 * group);
        if ((b & 0x80) != 0) continue;
        if (group > 0 && b == 0) return std::nullopt;
        break;
    }
    if (length > 0x7FFFFFFF) return std::nullopt;
    if (length > bytes.size() - at || bytes.size() - at - length != 1 || bytes.back() != EndRecord)
        return std::nullopt;
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                       bytes.begin() + static_cast<std::ptrdiff_t>(at + length));
}

bool GameGPS::CloudReady() { return gameServices && savedGames && gameServices->IsInitialized(); }

void GameGPS::OpenCloud(void (*answer)(const eng::SavedGame&, const std::string&)) {
    const int asked = generation;
    savedGames->OpenWithAutomaticConflictResolution(
        SavedGameName, eng::ConflictResolution::LongestPlaytime,
        [asked, answer](const eng::SavedGame& savedGame, const std::string& error) {
            if (asked == generation) answer(savedGame, error);
        });
}

void GameGPS::RunComplete() {
    if (complete) complete();
}

void GameGPS::OpenAndRead() {
    if (!enableSavedGames) {
        RunComplete();
        return;
    }
    if (!CloudReady()) {
        eng::Log::Info("Open saved game: not logged!");
        RunComplete();
        return;
    }
    OpenCloud(&GameGPS::OpenAndReadCallback);
}

void GameGPS::OpenAndReadCallback(const eng::SavedGame& savedGame, const std::string& error) {
    if (error.empty()) {
        ReadSavedGame(savedGame);
        return;
    }
    eng::Log::Warning("OpenAndReadCallback: Open saved game failed with error: " + error);
    RunComplete();
}

void GameGPS::ReadSavedGame(const eng::SavedGame& savedGame) {
    if (!savedGame.isOpen) {
        eng::Log::Warning(
            "ReadSavedGame: The saved game is not open. You can optionally open it here and repeat the "
            "process.");
        RunComplete();
        return;
    }
    const int asked = generation;
    savedGames->ReadData(savedGame, [asked](const eng::SavedGame&, const std::vector<std::uint8_t>& bytes,
                                            const std::string& error) {
        if (asked == generation) ReadAnswer(bytes, error);
    });
}

void GameGPS::ReadAnswer(const std::vector<std::uint8_t>& bytes, const std::string& error) {
    if (!error.empty()) {
        eng::Log::Warning("Reading saved game data failed with error: " + error);
    } else {
        eng::Log::Info("Saved game data has been retrieved successfully!");
        if (bytes.empty())
            eng::Log::Info("The saved game has no data!");
        else
            AdoptCloudCopy(bytes);
    }
    RunComplete();
}

void GameGPS::AdoptCloudCopy(const std::vector<std::uint8_t>& bytes) {
    std::optional<std::string> text = ToSource(bytes);
    if (!text) {
        eng::Log::Error(
            "Cloud profile: refused, the saved game is not one serialised text; the local profile stays");
        return;
    }
    std::string why;
    std::optional<DataState> cloud = ProfileCodec::Decode(*text, &why);
    if (!cloud) {
        eng::Log::Error("Cloud profile: refused, " + why + "; the local profile stays");
        return;
    }
    if (!(cloud->realtimeSinceStartup > data.realtimeSinceStartup)) return;  // not fresher: dropped
    for (SaveData& item : cloud->items) item.Value = B64X::Encode(item.Value);
    data = std::move(*cloud);
    eng::Log::Info("Cloud profile: adopted, " + std::to_string(data.items.size()) + " values");
}

void GameGPS::OpenAndWriteCallback(const eng::SavedGame& savedGame, const std::string& error) {
    if (!error.empty()) {
        eng::Log::Warning("OpenAndWriteCallback: Open saved game failed with error: " + error);
        return;
    }
    // What the preference holds when the answer arrives: a later save's text if there was one.
    const std::string stored = preferences ? preferences->GetString(ProfileKey) : std::string();
    WriteSavedGame(savedGame, ToByteArray(stored));
}

void GameGPS::WriteSavedGame(const eng::SavedGame& savedGame, std::vector<std::uint8_t> bytes) {
    if (!savedGame.isOpen) {
        eng::Log::Warning(
            "WriteSavedGame: The saved game is not open. You can optionally open it here and repeat the "
            "process.");
        return;
    }
    eng::SavedGameChange change;
    change.description = "Tessaron progress";
    change.playedSeconds = data.realtimeSinceStartup;
    savedGames->WriteData(savedGame, std::move(bytes), std::move(change),
                          [](const eng::SavedGame&, const std::string& error) {
                              if (error.empty())
                                  eng::Log::Info("Saved game data has been written successfully!");
                              else
                                  eng::Log::Warning("Writing saved game data failed with error: " + error);
                          });
}

void GameGPS::DeleteSavedGame(const eng::SavedGame& savedGame, const std::string& error) {
    if (!error.empty()) {
        eng::Log::Warning("DeleteSavedGame: Open saved game failed with error: " + error);
        return;
    }
    savedGames->Delete(savedGame, [](const std::string& answer) {
        if (!answer.empty()) eng::Log::Warning("DeleteSavedGame: " + answer);
    });
}

void GameGPS::ShowGPGSSavedGameUI() {
    if (!CloudReady()) {
        eng::Log::Info("Open saved game: not logged!");
        return;
    }
    savedGames->ShowSelectSavedGameUI(
        "Select Saved Game", 5, false, true,
        [](eng::SelectStatus status, const eng::SavedGame& chosen, const std::string& error) {
            if (status == eng::SelectStatus::Selected)
                eng::Log::Info("You selected saved game: " + chosen.name);
            else
                eng::Log::Info(error.empty() ? "No saved game selected" : error);
        });
}
