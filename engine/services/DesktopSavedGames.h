#pragma once
// Cloud saved games on the desktop: the "cloud" is a folder standing for the player's
// account (CloudSnapshot describes its layout), so two installs pointed at one folder share
// their saves. Conflicts are resolved on open as the caller asks (ConflictResolution); the
// losing versions are removed. Needs the game services to be signed in, as on a phone.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/services/CallbackQueue.h"
#include "engine/services/CloudSnapshot.h"
#include "engine/services/GameServices.h"
#include "engine/services/SavedGames.h"
#include "engine/services/ServiceClock.h"
#include "engine/services/ServiceOverlayQueue.h"

namespace eng {

class DesktopSavedGames : public SavedGames {
public:
    DesktopSavedGames(std::filesystem::path cloudDir, const GameServices& account,
                      ServiceOverlayQueue& overlays, ServiceClock clock);

    void Tick(float unscaledDt) override;
    void OpenWithAutomaticConflictResolution(std::string_view name, ConflictResolution resolution,
                                             OpenCallback done) override;
    void ReadData(const SavedGame& savedGame, ReadCallback done) override;
    void WriteData(const SavedGame& savedGame, std::vector<std::uint8_t> data, SavedGameChange change,
                   WriteCallback done) override;
    void Delete(const SavedGame& savedGame, DeleteCallback done) override;
    void ShowSelectSavedGameUI(std::string_view title, int maxDisplayed, bool allowCreate, bool allowDelete,
                               SelectCallback done) override;

    // The version an open with this rule keeps; exposed so the rule is tested on its own.
    static const CloudSnapshot& Winner(const std::vector<CloudSnapshot>& versions,
                                       ConflictResolution resolution);

private:
    struct OpenGame {
        CloudSnapshot snapshot;  // as it was when opened
    };
    struct Selection {
        int overlayId = 0;
        std::string title;
        int maxDisplayed = 0;
        bool allowCreate = false;
        bool allowDelete = false;
        bool deleting = false;
        std::vector<SavedGame> listed;
        SelectCallback done;
    };

    OpenGame* FindOpen(const SavedGame& savedGame);
    static SavedGame ToSavedGame(const CloudSnapshot& snapshot, int handle);
    std::vector<SavedGame> ListSaves(int maxDisplayed) const;
    void RefreshSelection();
    void PressSelection(int button);
    void FinishSelection(SelectStatus status, SavedGame chosen);

    std::filesystem::path cloud;
    const GameServices& account;
    ServiceOverlayQueue& overlays;
    ServiceClock clock;
    CallbackQueue answers;
    std::map<int, OpenGame> open;
    int nextHandle = 1;
    Selection selection;
};

}  // namespace eng
