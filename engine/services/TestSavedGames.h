#pragma once
// Saved games for tests: an in-memory cloud (`saves`, by name) and an error text per
// operation that the test can set to make that step fail. Answers arrive on Tick.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/services/CallbackQueue.h"
#include "engine/services/SavedGames.h"

namespace eng {

class TestSavedGames : public SavedGames {
public:
    std::map<std::string, std::vector<std::uint8_t>> saves;
    std::string openError, readError, writeError, deleteError;
    // Open answers with a saved game that is not open (and no error).
    bool openAnswersClosed = false;
    // What the selection screen answers.
    SelectStatus selectStatus = SelectStatus::Cancelled;
    std::string selectName;

    int opens = 0;
    int writes = 0;
    int deletes = 0;
    int selectionsShown = 0;
    SavedGameChange lastChange;
    ConflictResolution lastResolution = ConflictResolution::LongestPlaytime;

    void Tick(float) override { answers.Deliver(); }
    void OpenWithAutomaticConflictResolution(std::string_view name, ConflictResolution resolution,
                                             OpenCallback done) override;
    void ReadData(const SavedGame& savedGame, ReadCallback done) override;
    void WriteData(const SavedGame& savedGame, std::vector<std::uint8_t> data, SavedGameChange change,
                   WriteCallback done) override;
    void Delete(const SavedGame& savedGame, DeleteCallback done) override;
    void ShowSelectSavedGameUI(std::string_view title, int maxDisplayed, bool allowCreate, bool allowDelete,
                               SelectCallback done) override;

private:
    bool IsOpen(const SavedGame& savedGame) const { return open.count(savedGame.handle) != 0; }

    CallbackQueue answers;
    std::set<int> open;
    int nextHandle = 1;
};

}  // namespace eng
