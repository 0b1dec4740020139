#include "LevelOutcome.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "game/boss/BossManager.h"
#include "game/core/GameParam.h"
#include "game/core/Manager.h"
#include "game/progress/LocationManager.h"
#include "game/ui/LoseMenu.h"

void LevelOutcome::AfterFrame(float step) {
    if (Decided()) return;
    const bool ours = Manager::PlayedLoc == location_ && Manager::PlayedLvl == level_;
    if (!started_) {
        if (!ours || !Manager::GameStarted) return;
        started_ = true;
        lastLife_ = GameParam::Life;
    }
    seconds_ += step;
    if (BossManager::Active) {
        boss_ = true;
        bossSeconds_ += step;
    }
    // A ball is lost when the spare balls drop; a bonus ball raises them again.
    if (GameParam::Life < lastLife_) ballsLost_ += lastLife_ - GameParam::Life;
    lastLife_ = GameParam::Life;
    health_ = GameParam::HP;
    crystals_ = LocationManager::Money;
    blocksLeft_ = Manager::BlockCounter;
    turretsLeft_ = Manager::ItemCounter;
    won_ = Manager::Win;
    // Out of balls sets Manager::Lose; a broken paddle only opens the lose screen (the player may
    // still buy a continue there), which ends the run all the same.
    const LoseMenu* loseMenu = Manager::use ? Manager::use->loseMenu : nullptr;
    lost_ = Manager::Lose || (loseMenu && loseMenu->Shown());
}

std::string LevelOutcome::Json(unsigned seed) const {
    const char* result = won_ ? "won" : lost_ ? "lost" : "undecided";
    char boss[48] = "";
    if (boss_) std::snprintf(boss, sizeof boss, ", \"boss_seconds\": %.2f", bossSeconds_);
    char line[400];
    std::snprintf(
        line, sizeof line,
        "{\"location\": %d, \"level\": %d, \"seed\": %u, \"result\": \"%s\", \"game_seconds\": %.2f, "
        "\"balls_lost\": %d, \"health_left\": %d, \"crystals\": %d, \"blocks_left\": %d, "
        "\"turrets_left\": %d, \"errors\": %d%s}",
        location_, level_, seed, result, seconds_, ballsLost_, health_, crystals_, blocksLeft_, turretsLeft_,
        eng::Log::ErrorCount(), boss);
    return line;
}
