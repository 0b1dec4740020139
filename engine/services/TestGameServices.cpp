/*
 * Records each report first, whether or not it will succeed, then passes its callback to Answer,
 * which queues the result for the next Tick.
 */
#include "engine/services/TestGameServices.h"

namespace eng {

void TestGameServices::Answer(ReportCallback done) {
    // The result is fixed at the time of the call: signing in before the next Tick does not turn
    // this failure into a success.
    const bool success = reportsSucceed && signedIn;
    answers.Post([done = std::move(done), success] {
        if (done) done(success);
    });
}

void TestGameServices::UnlockAchievement(std::string_view name, ReportCallback done) {
    unlocked.emplace_back(name);
    Answer(std::move(done));
}

void TestGameServices::ReportProgress(std::string_view name, double percent, ReportCallback done) {
    progress.emplace_back(std::string(name), percent);
    Answer(std::move(done));
}

void TestGameServices::ReportScore(std::string_view leaderboard, std::int64_t score, ReportCallback done) {
    scores.emplace_back(std::string(leaderboard), score);
    Answer(std::move(done));
}

}  // namespace eng
