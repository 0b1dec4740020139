/*
 * Plays a cloud of saved games in memory. Opening issues a handle, which reading, writing and
 * deleting look for in the set of open handles. Changes to the store happen during the call, while
 * the callbacks wait for Tick. Writing or deleting ends the handle, so the game must be opened
 * again before the next operation.
 */
#include "engine/services/TestSavedGames.h"

#include <utility>

namespace eng {

void TestSavedGames::OpenWithAutomaticConflictResolution(std::string_view name, ConflictResolution resolution,
                                                         OpenCallback done) {
    ++opens;
    lastResolution = resolution;
    SavedGame savedGame;
    savedGame.name = std::string(name);
    // Both ways of failing skip the handle; with openAnswersClosed the error text stays empty, so
    // the caller can tell only from isOpen.
    if (openError.empty() && !openAnswersClosed) {
        savedGame.handle = nextHandle++;
        savedGame.isOpen = true;
        open.insert(savedGame.handle);
    }
    answers.Post([done = std::move(done), savedGame, error = openError] { done(savedGame, error); });
}

void TestSavedGames::ReadData(const SavedGame& savedGame, ReadCallback done) {
    // An error set by the test wins over the check for an open handle.
    std::string error = !readError.empty()  ? readError
                        : IsOpen(savedGame) ? ""
                                            : "the saved game is not open";
    std::vector<std::uint8_t> data;
    // A name with no save yet gives empty data and no error, as for a newly created game.
    if (auto it = saves.find(savedGame.name); error.empty() && it != saves.end()) data = it->second;
    answers.Post(
        [done = std::move(done), savedGame, data = std::move(data), error] { done(savedGame, data, error); });
}

void TestSavedGames::WriteData(const SavedGame& savedGame, std::vector<std::uint8_t> data,
                               SavedGameChange change, WriteCallback done) {
    ++writes;
    lastChange = change;
    std::string error = !writeError.empty() ? writeError
                        : IsOpen(savedGame) ? ""
                                            : "the saved game is not open";
    if (error.empty()) saves[savedGame.name] = std::move(data);
    // The handle is closed even when the write failed, so a retry with the same saved game is
    // answered with "the saved game is not open".
    open.erase(savedGame.handle);
    SavedGame closed = savedGame;
    closed.isOpen = false;
    // Handles are issued from 1, so 0 never matches an open one.
    closed.handle = 0;
    answers.Post([done = std::move(done), closed, error] { done(closed, error); });
}

void TestSavedGames::Delete(const SavedGame& savedGame, DeleteCallback done) {
    ++deletes;
    std::string error = !deleteError.empty() ? deleteError
                        : IsOpen(savedGame)  ? ""
                                             : "the saved game is not open";
    if (error.empty()) saves.erase(savedGame.name);
    open.erase(savedGame.handle);
    answers.Post([done = std::move(done), error] { done(error); });
}

void TestSavedGames::ShowSelectSavedGameUI(std::string_view, int, bool, bool, SelectCallback done) {
    ++selectionsShown;
    SavedGame chosen;
    chosen.name = selectName;
    // Status and name are taken at the time of the call; the chosen name is passed along whatever
    // the status, and only Error carries a text.
    answers.Post([done = std::move(done), status = selectStatus, chosen] {
        if (done) done(status, chosen, status == SelectStatus::Error ? "selection failed" : "");
    });
}

}  // namespace eng
