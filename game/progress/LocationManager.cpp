/*
 * Books the result of a played level, moves the pointer (Manager::locID and lvlID) and shows the
 * locations as a map and a level grid. Init loads the stored progress and links the locations and
 * buttons to this object, so it comes before the rest. A finished level arrives through AddWin or
 * AddLose, which find its value with PlayedValue, change it and call Manager's Save. Open fills
 * the grid from one location and Exit closes it.
 */
#include "game/progress/LocationManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/services/GameServices.h"
#include "game/boss/BossManager.h"
#include "game/core/GameParam.h"
#include "game/core/Manager.h"
#include "game/progress/AchievementManager.h"
#include "game/progress/GameGPS.h"
#include "game/progress/Journal.h"
#include "game/progress/LocationComp.h"
#include "game/ui/Alert.h"
#include "game/ui/GameplayMenu.h"
#include "game/ui/Localization.h"
#include "game/ui/MainMenu.h"
#include "game/ui/MenuCat.h"
#include "game/ui/PreGameMenu.h"
#include "game/ui/SegmentBar.h"

namespace {

// "BossDeath": the kills of the ten locations joined by ",".
void ReadBossDeath(std::array<int, LocationManager::MaxLocations>& out) {
    out.fill(0);
    const std::string text = GameGPS::GetString("BossDeath");
    if (text.empty()) return;
    size_t start = 0;
    for (size_t i = 0; i < out.size() && start <= text.size(); ++i) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        int value = 0;
        const auto [ptr, ec] = std::from_chars(text.data() + start, text.data() + end, value);
        // An unreadable entry ends the reading, where Location::Parse would go on: "4,x,7" gives
        // 4, 0, 0.
        if (ec != std::errc() || ptr != text.data() + end) {
            eng::Log::Warning("LocationManager: stored boss kills unreadable: \"" + text +
                              "\"; the rest count 0");
            return;
        }
        out[i] = value;
        start = end + 1;
    }
}

}  // namespace

void LocationManager::ResetClassState() {
    use = nullptr;
    Score = Money = 0;
    GameComplete = false;
}

void LocationManager::Init() {
    ReadBossDeath(bossDeath);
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
        // Set before Location::Init, whose Setup takes the ring and halo pictures from the
        // manager. Setup also compares with Manager::locID, so the pointer has to be known by now.
        locations[i].manager = this;
        locations[i].Init();
    }
    for (size_t i = 0; i < comps.size(); ++i) {
        comps[i]->locationManager = this;
        comps[i]->Init(static_cast<int>(i) + 1);
    }
    if (preGameMenu) preGameMenu->Init();
    for (auto& dots : route)
        for (eng::Object* dot : dots) dot->SetActive(false);
    toStars = GameGPS::GetInt("toStars", 0);
}

// Hands out the place in the level table itself, so what AddWin or AddLose writes there is what
// Save stores. For a level outside the table it is null, and neither books anything.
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
    // Kept because the slot is overwritten below. Above 0 the win is a replay and its crystals are
    // added to the old ones; at 0 or -1 it counts as new.
    const int a = *p;
    if (a > 0) {
        if (BossManager::Active && Journal::use) Journal::use->Add(0);
        *p = a + Money;
    } else {
        *p = Money;
        // This test and the next read levelCounter before the win is added to it: 0 means the
        // first win of the game, and with ten locations of 100 levels 999 means the last one.
        if (MainMenu::levelCounter == 0 && Journal::use) Journal::use->Add(10);
        if (MainMenu::levelCounter == LevelsPerLocation * MaxLocations - 1) {
            GameComplete = true;
            if (Journal::use) Journal::use->Add(17);
        }
        // Only the level the pointer is on moves it: a level behind it that was won without
        // crystals (still 0), or one started out of turn, must not skip levels.
        const bool atPointer = Manager::PlayedLoc == Manager::locID && Manager::PlayedLvl == Manager::lvlID;
        if (atPointer) ++Manager::lvlID;
        if (MainMenu::use)
            MainMenu::use->AddLevel(1);
        else
            ++MainMenu::levelCounter;
        // Only a level that was never lost before this win lengthens the run in toStars and adds
        // to the total score.
        if (a == Location::NeverPlayed) {
            ++toStars;
            totalScores += Score;
            if (gameServices) gameServices->ReportScore("leaderboard", totalScores);
            GameGPS::SetString("TScore", std::to_string(totalScores));
        }
        // Winning level 100 of location 3 moves the pointer to level 1 of location 4. At the last
        // location locID stays and lvlID still returns to 1.
        if (atPointer && Manager::lvlID > LevelsPerLocation) {
            Manager::locID = std::min(Manager::locID + 1, MaxLocations);
            Manager::lvlID = 1;
            SetupLocations();
        }
    }
    if (toStars == ProfessionalRun && gameServices) gameServices->UnlockAchievement("professional");
    if (GameplayMenu::use && GameplayMenu::use->player && GameplayMenu::use->player->Value == 1)
        AchievementManager::Advance(AchievementManager::UnnecessaryRisk);
    // Counts on the win that crosses the line: 6 crystals plus 5 make 11, and a later win on that
    // level starts above 9.
    if (a <= 9 && *p > 9 && Journal::use) Journal::use->Add(11);
    GameParam::AdjustMoney(Money);
    if (Manager::use) Manager::use->Save();
    Score = 0;
}

void LocationManager::AddLose() {
    if (Manager::DevMode) return;
    int* p = PlayedValue();
    if (!p) return;
    // A first loss ends the run and puts the level at 0, which keeps a later win out of the run
    // and the total score. Losing a level played before changes no value.
    if (*p == Location::NeverPlayed) {
        toStars = 0;
        *p = 0;
    }
    if (Manager::use) Manager::use->Save();
}

void LocationManager::SetupLocations() {
    for (Location& location : locations) location.Setup();
}

// A smooth wave: 0 at t = 0, 1 at t = 0.5 and 0 again at t = 1, so the blink repeats without a
// jump.
float LocationManager::Blinked(float t) { return 0.5f - 0.5f * std::cos(2 * 3.14159265f * t); }

void LocationManager::MyUpdate() {
    if (!map || !map->ActiveInHierarchy()) return;
    const float dt = GetScene().time.deltaTime;
    // With the pointer in location 3, locations 1 to 3 are updated and route groups 0 and 1 are
    // shown.
    const int open = std::min(Manager::locID, static_cast<int>(locations.size()));
    for (int i = 0; i < open; ++i) locations[static_cast<size_t>(i)].MyUpdate(dt);
    // The route runs through the open locations, none while only the first is open.
    for (size_t i = 0; i < route.size(); ++i)
        for (eng::Object* dot : route[i]) dot->SetActive(static_cast<int>(i) + 1 < open);
}

void LocationManager::Open(Location& location) {
    if (!Manager::use || !Manager::use->IsLevel(1, location.ID)) {
        eng::Log::Warning("LocationManager: no levels of location " + std::to_string(location.ID) + " yet");
        Alert::Show(Localization::Get("new.levels"), Localization::Get("ok"), false, nullptr,
                    AlertType::blue);
        return;
    }
    // One set of buttons serves all locations, so it is filled anew before the grid appears.
    // comps[i] takes levels[i], which matches the id i + 1 given in Init.
    for (size_t i = 0; i < comps.size() && i < location.levels.size(); ++i)
        comps[i]->Setup(location.levels[i], location);
    // The boss's rating rows and picture join the grid with the boss fights.
    if (menu) menu->SetActive(true);
    if (MenuCat::use)
        MenuCat::use->SetActiveMenu(
            "Levels", Localization::Get("district.boss") + " " + Localization::Get(location.locationName),
            [this] { Exit(); });
}

void LocationManager::Exit() {
    // The frame closes with the grid, unless it shows another panel by now.
    if (MenuCat::use && MenuCat::use->Shown() == "Levels") MenuCat::use->Close();
    if (menu) menu->SetActive(false);
}

int LocationManager::Value(int loc, int lvl) const {
    if (loc < 1 || loc > static_cast<int>(locations.size()) || lvl < 1 || lvl > LevelsPerLocation)
        return Location::NeverPlayed;
    return locations[static_cast<size_t>(loc - 1)].levels[static_cast<size_t>(lvl - 1)];
}

void LocationManager::ShowBossDie(int loc) {
    if (loc < 1 || loc > MaxLocations) return;
    if (GameplayMenu::use) GameplayMenu::use->ShowBossDeath(bossDeath[static_cast<size_t>(loc - 1)]);
}

void LocationManager::BossDie() {
    if (Manager::DevMode) return;
    const int loc = Manager::PlayedLoc;
    if (loc < 1 || loc > MaxLocations) return;
    // Counted before ShowBossDie, so the number shown includes this kill.
    ++bossDeath[static_cast<size_t>(loc - 1)];
    ShowBossDie(loc);
}

// The total score is not written here, as AddWin stores it when it changes.
void LocationManager::Save() {
    std::string kills;
    for (size_t i = 0; i < bossDeath.size(); ++i) kills += (i ? "," : "") + std::to_string(bossDeath[i]);
    GameGPS::SetString("BossDeath", kills);
    for (const Location& location : locations) location.Save();
    GameGPS::SetInt("toStars", toStars);
    GameGPS::SetBool("GameComplete", GameComplete);
}

// Reads the profile entry and not `locations`, so it doesn't depend on Init and misses values that
// Save has not written yet. An entry that can't be read stays never played.
int LocationManager::CheckCrystals(int lvl, int loc) {
    if (lvl < 1 || lvl > LevelsPerLocation) return Location::NeverPlayed;
    const std::string text = GameGPS::GetString(Location::Key(loc));
    std::array<int, LevelsPerLocation> levels;
    levels.fill(Location::NeverPlayed);
    if (!text.empty()) Location::Parse(text, levels);
    return levels[static_cast<size_t>(lvl - 1)];
}
