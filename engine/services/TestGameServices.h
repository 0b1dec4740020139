#pragma once
// Game services for tests: the sign-in state and the answer of reports are fields the test
// sets; every call is recorded. Answers arrive on Tick, as from a real backend.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/CallbackQueue.h"
#include "engine/services/GameServices.h"

namespace eng {

class TestGameServices : public GameServices {
public:
    bool initialized = false;
    bool signedIn = false;
    std::string userName = "Tester";
    bool reportsSucceed = true;

    std::vector<std::string> unlocked;
    std::vector<std::pair<std::string, double>> progress;
    std::vector<std::pair<std::string, std::int64_t>> scores;
    int achievementsScreens = 0;
    int leaderboardScreens = 0;

    // Signed in and initialised at once, the usual state of a test that needs the services.
    void SignIn() { initialized = signedIn = true; }

    void Tick(float) override { answers.Deliver(); }
    bool IsInitialized() const override { return initialized; }
    bool IsSignedIn() const override { return signedIn; }
    std::string LocalUserName() const override { return signedIn ? userName : std::string(); }
    void UnlockAchievement(std::string_view name, ReportCallback done = {}) override;
    void ReportProgress(std::string_view name, double percent, ReportCallback done = {}) override;
    void ReportScore(std::string_view leaderboard, std::int64_t score, ReportCallback done = {}) override;
    void ShowAchievementsUI() override { achievementsScreens += initialized ? 1 : 0; }
    void ShowLeaderboardUI() override { leaderboardScreens += initialized ? 1 : 0; }

private:
    void Answer(ReportCallback done);
    CallbackQueue answers;
};

}  // namespace eng
