#include "game/progress/LocationManager.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/GameServices.h"
#include "game/core/GameParam.h"
#include "game/core/Manager.h"
#include "game/progress/GameGPS.h"

void LocationManager::ResetClassState() {
    use = nullptr;
    Score = Money = 0;
    GameComplete = false;
}

void LocationManager::Init() {
    // Boss kills ("BossDeath") are read here once boss fights are in the game.
    GameComplete = GameGPS::GetBool("GameComplete", false);
    const std::string tscore = GameGPS::GetString("TScore", "0");
    std::int64_t parsed = 0;
    const auto [ptr, ec] = std::from_chars(tscore.data(), tscore.data() + tscore.size(), parsed);
    if (ec == std::errc() && ptr == tscore.data() + tscore.size()) {
        totalScores = parsed;
    } else {
        totalScores = 0;
        eng::Log::Warning("LocationManager: stored total score \"" + tscore +
                          "\" unreadable; starting from 0");
    }
    use = this;
    for (size_t i = 0; i < locations.size(); ++i) {
        locations[i].ID = static_cast<int>(i) + 1;
        locations[i].Init();
    }
    // The level buttons, the pre-level window and the map's path line are set up here with the
    // level grid and the map.
    toStars = GameGPS::GetInt("toStars", 0);
}

int* LocationManager::PlayedValue() {
    const int loc = Manager::PlayedLoc, lvl = Manager::PlayedLvl;
    if (loc < 1 || loc > static_cast<int>(locations.size()) || lvl < 1 || lvl > LevelsPerLocation) {
        eng::Log::Error("LocationManager: level " + std::to_string(lvl) + " of location " +
                        std::to_string(loc) + " is not a level of the game; nothing booked");
        return nullptr;
    }
    return &locations[static_cast<size_t>(loc - 1)].levels[static_cast<size_t>(lvl - 1)];
}

void LocationManager::AddWin() {
    if (Manager::DevMode) return;  // a level from the developer console books nothing
    int* p = PlayedValue();
    if (!p) return;
    const int a = *p;
    if (a > 0) {
        // Journal task 0 (a boss beaten again) is added here once bosses and the journal exist.
        *p = a + Money;
    } else {
        *p = Money;
        // Journal task 10 (the first level won) is added here with the journal and the level counter.
        // The thousandth first win sets GameComplete and adds journal task 17 here with the level counter.
        // Only the level the pointer is on moves it: a level behind it that was won without
        // crystals (still 0), or one started out of turn, must not skip levels.
        const bool atPointer = Manager::PlayedLoc == Manager::locID && Manager::PlayedLvl == Manager::lvlID;
        if (atPointer) ++Manager::lvlID;
        // MainMenu.AddLevel(1) counts the first win here once the main menu exists.
        if (a == Location::NeverPlayed) {
            ++toStars;
            totalScores += Score;
            if (gameServices) gameServices->ReportScore("leaderboard", totalScores);
            GameGPS::SetString("TScore", std::to_string(totalScores));
        }
        if (atPointer && Manager::lvlID > LevelsPerLocation) {
            Manager::locID = std::min(Manager::locID + 1, MaxLocations);
            Manager::lvlID = 1;
            SetupLocations();
        }
    }
    if (toStars == ProfessionalRun && gameServices) gameServices->UnlockAchievement("professional");
    // "unnecessary_risk" (won with one health point left) advances here with the achievement counters.
    // Journal task 11 (the level reached all stars) is added here with the journal.
    GameParam::AdjustMoney(Money);
    if (Manager::use) Manager::use->Save();
    Score = 0;
}

void LocationManager::AddLose() {
    if (Manager::DevMode) return;
    int* p = PlayedValue();
    if (!p) return;
    if (*p == Location::NeverPlayed) {
        toStars = 0;
        *p = 0;
    }
    if (Manager::use) Manager::use->Save();
}

void LocationManager::SetupLocations() {
    // The map shows its new current location here once the location map exists.
}

void LocationManager::Save() {
    // "BossDeath" is written here once boss fights are in the game.
    for (const Location& location : locations) location.Save();
    GameGPS::SetInt("toStars", toStars);
    GameGPS::SetBool("GameComplete", GameComplete);
}

int LocationManager::CheckCrystals(int lvl, int loc) {
    if (lvl < 1 || lvl > LevelsPerLocation) return Location::NeverPlayed;
    const std::string text = GameGPS::GetString(Location::Key(loc));
    std::array<int, LevelsPerLocation> levels;
    levels.fill(Location::NeverPlayed);
    if (!text.empty()) Location::Parse(text, levels);
    return levels[static_cast<size_t>(lvl - 1)];
}
