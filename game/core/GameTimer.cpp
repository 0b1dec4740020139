#include "game/core/GameTimer.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "game/core/Manager.h"
#include "game/progress/GameGPS.h"
#include "game/progress/Journal.h"
#include "game/progress/Roulette.h"

GameTimer::~GameTimer() {
    // The app's event outlives the scene.
    if (source_) source_->Remove(listener_);
}

void GameTimer::Listen(eng::Event<bool>& applicationPause) {
    if (source_) source_->Remove(listener_);
    source_ = &applicationPause;
    listener_ = applicationPause.Add([this](bool paused) { OnApplicationPause(paused); });
}

void GameTimer::Init() {
    use = this;
    if (Journal::use) Journal::use->Add(7);
    Load();
    StopRoutine(tick_);
    tick_ = StartRoutine(Tick());
    init = true;
}

void GameTimer::Load() {
    const std::string stored = GameGPS::GetString("Time", FormatTime(Now()));
    if (!stored.empty()) {
        std::optional<std::time_t> then = ParseTime(stored);
        if (!then)
            eng::Log::Warning("GameTimer: stored time \"" + stored + "\" is unreadable; counting from now");
        const double away = then ? std::difftime(Now(), *then) : 0;
        // A clock set back gives no negative time away, and the stored time moves back with it
        // at once: counted from the old time, the next starts would report nothing until the
        // clock had caught up, however long that took.
        inGame.Invoke(away > 0 ? static_cast<int>(away) : 0);
        if (away < 0) {
            eng::Log::Warning("GameTimer: the clock reads before the stored time \"" + stored +
                              "\"; counting from now");
            if (Manager::use) Manager::use->Save();
        }
    }
    isPause = false;
}

eng::Routine GameTimer::Tick() {
    // Real seconds: the menus may stand at any time scale (a pause, the boost menu's slow
    // motion) while the player is in the game, and every second of it counts.
    for (;;) {
        if (roulette) roulette->TimeCount();
        co_await eng::WaitRealtime{1};
    }
}

void GameTimer::OnApplicationPause(bool paused) {
    if (paused) {
        if (!init) return;
        eng::Log::Info("GameTimer: the app was paused");
        isPause = true;
        if (Manager::use) Manager::use->Save();
    } else if (isPause) {
        Load();
    }
}

std::string GameTimer::FormatTime(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::optional<std::time_t> GameTimer::ParseTime(std::string_view text) {
    std::tm local{};
    int used = 0;
    const std::string s(text);
    if (std::sscanf(s.c_str(), "%d-%d-%d %d:%d:%d%n", &local.tm_year, &local.tm_mon, &local.tm_mday,
                    &local.tm_hour, &local.tm_min, &local.tm_sec, &used) != 6 ||
        used != static_cast<int>(s.size()))
        return std::nullopt;
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    local.tm_isdst = -1;  // the zone decides
    const std::time_t t = std::mktime(&local);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    return t;
}
