#pragma once
// The platform achievements. Three of them grow step by step and their progress is ours, kept
// in the profile ("Achiev": one float per counter joined by ","):
//   counter 0 "military_doctor"   a medkit boost used
//   counter 1 "bad_karma"         a negative bonus caught
//   counter 2 "unnecessary_risk"  a level won with exactly one health point left
// Get advances a counter (never past its target) and answers its per cent; Advance also reports
// that per cent to the game services. The others unlock at once through Unlock: "fire_and_ice",
// "snowball_fight", "rich_man", "professional".
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class GameServices;
}

class AchievementManager : public eng::Component {
public:
    static constexpr std::array<const char*, 3> Names = {"military_doctor", "bad_karma", "unnecessary_risk"};
    static constexpr int MilitaryDoctor = 0, BadKarma = 1, UnnecessaryRisk = 2;

    static inline AchievementManager* use = nullptr;

    std::vector<float> store;                   // target of each counter, set by the scene
    std::vector<float> last;                    // progress of each counter
    eng::GameServices* gameServices = nullptr;  // none: nothing is reported

    void Init();
    // Counter i += step, lowered to its target; its progress in per cent. 0 for a counter
    // without a target.
    float Get(int i, float step);
    void Save();

    // Get(i, 1) reported as the progress of the counter's achievement.
    static void Advance(int i);
    static void Unlock(std::string_view name);
};
