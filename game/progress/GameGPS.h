#pragma once
// The profile store: every subsystem reads and writes the player's progress here, by name, with
// defaults. Class-wide state only. Setters change the live profile; nothing reaches storage until
// Save, which writes the encrypted profile to the preference "profile" and flushes the store.
//
// The stored profile is mirrored to the cloud saved game "profile" of the player's game-services
// account (GameGPSCloud.cpp): read once at start, after the local profile, and adopted when its
// stamp is larger; written at every save. Every result and failure of the cloud goes to the log
// only: the player never sees them, and loading always ends by running `complete` once.
//
// Before Initialize, reads give defaults and writes go to an empty profile. A stored profile that
// cannot be decoded, decrypted or parsed is copied aside to a backup file next to the preference
// store and the game starts from the empty profile; if the copy cannot be made, Save refuses to
// overwrite the old profile.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/progress/DataState.h"

namespace eng {
class GameServices;
class Preferences;
class SavedGames;
struct SavedGame;
struct Time;
}  // namespace eng

class GameGPS {
public:
    static constexpr const char* ProfileKey = "profile";
    static constexpr const char* SavedGameName = "profile";

    // What the last load found in the preference store.
    enum class StoredProfile { None, Loaded, Unreadable };

    static inline bool enableSavedGames = false;
    static inline DataState data;
    static inline std::function<void()> complete;
    static inline bool isInit = false;

    // The platform behind the store: the preference store and the clock whose real time since
    // start stamps each save. Set by the scene builder.
    static void Attach(eng::Preferences* preferences, const eng::Time* clock);
    // The player's game services and cloud saved games; none: the local profile only.
    static void AttachCloud(eng::GameServices* services, eng::SavedGames* saves);
    // Back to the state of a fresh start (building a scene does this).
    static void Reset();

    static void Initialize(bool googleSavedGames, std::function<void()> callbackComplete);
    static void LoadBinary();
    // False (logged) when nothing could be stored; the live profile is kept.
    static bool Save();
    static void Delete();

    // The cloud copy (GameGPSCloud.cpp).
    static void OpenAndRead();
    static void OpenAndReadCallback(const eng::SavedGame& savedGame, const std::string& error);
    static void ReadSavedGame(const eng::SavedGame& savedGame);
    static void OpenAndWriteCallback(const eng::SavedGame& savedGame, const std::string& error);
    static void WriteSavedGame(const eng::SavedGame& savedGame, std::vector<std::uint8_t> data);
    static void DeleteSavedGame(const eng::SavedGame& savedGame, const std::string& error);
    static void ShowGPGSSavedGameUI();
    // The cloud's byte layout of one text (a single serialised string object); ToSource gives
    // none for bytes that are not exactly that layout.
    static std::vector<std::uint8_t> ToByteArray(std::string_view source);
    static std::optional<std::string> ToSource(const std::vector<std::uint8_t>& bytes);

    static void SetBool(std::string_view name, bool val);
    static void SetInt(std::string_view name, int val);
    static void SetFloat(std::string_view name, float val);
    static void SetString(std::string_view name, std::string_view val);

    static bool GetBool(std::string_view name) { return GetBool(name, false); }
    static int GetInt(std::string_view name) { return GetInt(name, 0); }
    static float GetFloat(std::string_view name) { return GetFloat(name, 0.0f); }
    static std::string GetString(std::string_view name) { return GetString(name, ""); }
    static bool GetBool(std::string_view name, bool defaultValue);
    static int GetInt(std::string_view name, int defaultValue);
    static float GetFloat(std::string_view name, float defaultValue);
    static std::string GetString(std::string_view name, std::string_view defaultValue);

    static bool iBool(std::string_view name, bool defaultValue);
    static int iInt(std::string_view name, int defaultValue);
    static float iFloat(std::string_view name, float defaultValue);
    static std::string iString(std::string_view name, std::string_view defaultValue);

    static bool HasKey(std::string_view name);
    static void DeleteKey(std::string_view name);
    static void ReplaceItem(std::string_view name, std::string_view item);

    // Whole-text parses (surrounding spaces and a leading '+' allowed); 0 when they fail.
    static int intParse(std::string_view val);
    static float floatParse(std::string_view val);

    // The live profile as it would be stored, values plain (the profile tool prints it).
    static std::string ToJson();
    // The stored profile decrypted: the JSON exactly as the preference holds it. Empty with a
    // reason in `error` when there is none or the game would refuse it.
    static std::string StoredJson(std::string* error = nullptr);
    static StoredProfile LastLoad() { return lastLoad; }
    // The stored profile as the game reads it: none with the reason when there is none or the
    // game would refuse it (a "profile" that is not a text or is stored twice counts as damaged).
    static std::optional<DataState> ReadStored(std::string* error = nullptr, std::string* json = nullptr);
    // Whether the preference store holds a profile at all (good or damaged).
    static bool IsStored();

private:
    static const SaveData* Find(std::string_view name);
    static bool CloudReady();
    static void OpenCloud(void (*answer)(const eng::SavedGame&, const std::string&));
    static void ReadAnswer(const std::vector<std::uint8_t>& bytes, const std::string& error);
    static void AdoptCloudCopy(const std::vector<std::uint8_t>& bytes);
    static void RunComplete();
    static void KeepAside(const std::string& stored, const std::string& reason);

    static inline eng::Preferences* preferences = nullptr;
    static inline const eng::Time* clock = nullptr;
    static inline StoredProfile lastLoad = StoredProfile::None;
    static inline bool saveBlocked = false;  // an unreadable profile could not be kept aside
    static inline eng::GameServices* gameServices = nullptr;
    static inline eng::SavedGames* savedGames = nullptr;
    // Grows at every Reset: a cloud answer meant for an earlier scene is dropped.
    static inline int generation = 0;
};
