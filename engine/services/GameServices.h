#pragma once
// The platform's game services: sign-in, achievements and leaderboards, and their screens.
// Achievement and leaderboard names are the game's own; mapping them to a platform's ids is
// the backend's business.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/services/Service.h"

namespace eng {

class GameServices : public Service {
public:
    // Answer of an unlock or report; false when not signed in or the name is empty.
    using ReportCallback = std::function<void(bool success)>;

    // Sign-in finished and the services can be used; the start-up waits for this.
    virtual bool IsInitialized() const = 0;
    virtual bool IsSignedIn() const = 0;
    // Empty while not signed in.
    virtual std::string LocalUserName() const = 0;

    virtual void UnlockAchievement(std::string_view name, ReportCallback done = {}) = 0;
    // Progress of an incremental achievement in per cent (0..100); 100 unlocks it. Progress
    // never goes back.
    virtual void ReportProgress(std::string_view name, double percent, ReportCallback done = {}) = 0;
    // The service keeps the player's best score per leaderboard.
    virtual void ReportScore(std::string_view leaderboard, std::int64_t score, ReportCallback done = {}) = 0;

    // The platform's own screens; do nothing (and log) while not initialised.
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI() = 0;
};

}  // namespace eng
