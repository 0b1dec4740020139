#pragma once
// Cloud saved games of the player's game-services account. A saved game is opened by name
// (conflicts between devices are resolved automatically on open), then read, written or
// deleted through the open handle. Every call answers through a callback with the saved game
// and an error text that is empty on success.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Service.h"

namespace eng {

// How an open picks one version when several devices wrote the same saved game.
enum class ConflictResolution {
    LongestPlaytime,    // most played seconds wins; ties go to the later save
    MostRecentlySaved,  // the later save wins; ties go to the longer played
};

struct SavedGame {
    std::string name;
    std::string description;
    double playedSeconds = 0;
    std::chrono::system_clock::time_point lastModified{};
    // Handles are only valid with the service that opened them.
    int handle = 0;
    bool isOpen = false;
};

// What a write changes besides the data; negative playedSeconds keeps the old value.
struct SavedGameChange {
    std::string description;
    double playedSeconds = -1;
};

enum class SelectStatus { Selected, CreateNew, Cancelled, Error };

class SavedGames : public Service {
public:
    using OpenCallback = std::function<void(const SavedGame&, const std::string& error)>;
    using ReadCallback = std::function<void(const SavedGame&, const std::vector<std::uint8_t>& data,
                                            const std::string& error)>;
    using WriteCallback = std::function<void(const SavedGame&, const std::string& error)>;
    using DeleteCallback = std::function<void(const std::string& error)>;
    using SelectCallback = std::function<void(SelectStatus, const SavedGame&, const std::string& error)>;

    // Opens (or creates, empty) the saved game; the answer carries an open handle.
    virtual void OpenWithAutomaticConflictResolution(std::string_view name, ConflictResolution resolution,
                                                     OpenCallback done) = 0;
    virtual void ReadData(const SavedGame& savedGame, ReadCallback done) = 0;
    // Replaces the whole content. The write closes the handle; open again for the next one.
    virtual void WriteData(const SavedGame& savedGame, std::vector<std::uint8_t> data, SavedGameChange change,
                           WriteCallback done) = 0;
    // Deletes every version of the saved game; the handle must be open.
    virtual void Delete(const SavedGame& savedGame, DeleteCallback done) = 0;
    // The platform's chooser of saved games. The chosen one comes back not open.
    virtual void ShowSelectSavedGameUI(std::string_view title, int maxDisplayed, bool allowCreate,
                                       bool allowDelete, SelectCallback done) = 0;
};

}  // namespace eng
