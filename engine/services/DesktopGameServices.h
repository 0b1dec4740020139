#pragma once
// Game services on the desktop: a local "account" whose achievements and best scores are kept
// in "game_services.json" under the private storage, and whose screens are overlays listing
// them. Sign-in completes after `signInSeconds` of Tick unless the machine is offline.
#include <filesystem>
#include <map>
#include <string>

#include "engine/services/CallbackQueue.h"
#include "engine/services/GameServices.h"
#include "engine/services/ServiceOverlayQueue.h"

namespace eng {

class DesktopGameServices : public GameServices {
public:
    struct Options {
        bool offline = false;
        float signInSeconds = 0;
        std::string playerName = "Player";
    };

    DesktopGameServices(std::filesystem::path storageDir, ServiceOverlayQueue& overlays, Options options);
    ~DesktopGameServices() override { overlays.Close(screenId); }

    void Tick(float unscaledDt) override;
    bool IsInitialized() const override { return signedIn; }
    bool IsSignedIn() const override { return signedIn; }
    std::string LocalUserName() const override { return signedIn ? options.playerName : std::string(); }

    void UnlockAchievement(std::string_view name, ReportCallback done = {}) override;
    void ReportProgress(std::string_view name, double percent, ReportCallback done = {}) override;
    void ReportScore(std::string_view leaderboard, std::int64_t score, ReportCallback done = {}) override;
    void ShowAchievementsUI() override;
    void ShowLeaderboardUI() override;

    // The stored record, for tests and the developer console.
    double AchievementProgress(std::string_view name) const;
    bool IsUnlocked(std::string_view name) const;
    std::int64_t BestScore(std::string_view leaderboard) const;

private:
    struct Achievement {
        double percent = 0;
        bool unlocked = false;
    };

    bool CanReport(std::string_view what, ReportCallback& done);
    void Load();
    bool Store();
    void OpenScreen(const std::string& title, std::vector<std::string> lines);

    std::filesystem::path file;
    ServiceOverlayQueue& overlays;
    Options options;
    CallbackQueue answers;
    std::map<std::string, Achievement, std::less<>> achievements;
    std::map<std::string, std::int64_t, std::less<>> scores;
    float signInLeft = 0;
    bool signedIn = false;
    int screenId = 0;
};

}  // namespace eng
