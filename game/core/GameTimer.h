#pragma once
// The wall clock of the app: the game is saved when the app goes to the background, and the
// whole seconds it spent away are reported when it comes back (rewards count on, a level in
// play pauses). Once a second of the app's own time the prize wheel's countdown ticks.
//
// Time away only counts forward: a clock that reads earlier than the stored "Time" reports 0
// seconds, and the game is saved at once so the stored time follows the clock. The reward
// countdowns therefore never grow: a clock set back grants nothing again and never makes a
// wait longer than what was left of it.
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

class Roulette;

class GameTimer : public eng::Component {
public:
    ~GameTimer() override;

    static inline GameTimer* use = nullptr;

    eng::Event<int> inGame;  // seconds spent away
    bool isPause = false;    // the app went to the background
    bool init = false;
    Roulette* roulette = nullptr;  // none: nothing ticks
    // The wall clock; tests set their own.
    std::function<std::time_t()> now = [] { return std::time(nullptr); };

    void Init();
    // Reports the seconds since the stored "Time".
    void Load();
    // The platform's application-pause callback: true going to the background, false back.
    void OnApplicationPause(bool paused);
    // Hears the app's pause callback for as long as this timer lives.
    void Listen(eng::Event<bool>& applicationPause);

    std::time_t Now() const { return now ? now() : std::time(nullptr); }
    // Local date and time, one format for writing and reading.
    static std::string FormatTime(std::time_t t);
    static std::optional<std::time_t> ParseTime(std::string_view text);

private:
    eng::Routine Tick();
    eng::RoutineId tick_ = 0;
    eng::Event<bool>* source_ = nullptr;
    int listener_ = 0;
};
