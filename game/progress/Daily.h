#pragma once
// The seven-day reward calendar, shown when the player starts the game. Each day's box grants
// its crystals once; the next box unlocks after 24 hours have passed away from the game (the
// countdown falls only by the seconds GameTimer reports between a save and the next start or
// return, never by time in play), and once the seventh day has been offered the calendar never
// shows again. The profile keeps the next day under "Daily" and the countdown under "DailyTime".
//
// A clock set back reports no time away, so the countdown never grows: a claim cannot be had
// twice, and the wait is never longer than the 24 hours left at the claim.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace eng {
class AudioClip;
class Object;
struct Sprite;
}  // namespace eng
class DailyComp;
class Simple2DAnimatorController;

// The calendar's texts, in one place.
struct DailyTexts {
    // Keys of the language files.
    static constexpr const char* Title = "daily.title";
    static constexpr const char* Day = "daily.day.";  // + the day's number
    static constexpr const char* Take = "take.bt";
    static constexpr const char* Complete = "journal.complete";
};

class Daily : public eng::Component {
public:
    static constexpr int Days = 7;
    static constexpr int Period = 86400;  // seconds from a claim to the next box
    static constexpr const char* DayKey = "Daily";
    static constexpr const char* TimeKey = "DailyTime";

    static inline Daily* use = nullptr;

    const Simple2DAnimatorController* controller = nullptr;  // the crystal's frames
    eng::Object* obj = nullptr;                              // the window
    std::vector<DailyComp*> comps;                           // day 1 first
    std::shared_ptr<const eng::AudioClip> claimClip;
    const eng::Sprite* crystalIcon = nullptr;  // on the reward event
    int day = 0;
    int timer = 0;

    void Init();
    // At start: the window with today's box open, unless the countdown runs or day seven is past.
    void Setup();
    void Click(DailyComp& comp);
    void Exit();
    void ReTimer(int time);
    void Save();
    bool Shown() const;

private:
    eng::Routine Animate(DailyComp* comp);
    eng::RoutineId animate_ = 0;
    bool claimed_ = false;
};
