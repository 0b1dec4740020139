#pragma once
// Builds the journal: its window over the screens with one row per task, its button with the
// attention marker on the main screen, the achievement counters, and the pool of "+n" crystal
// pop-ups over the HUD.
namespace eng {
class Button;
class Camera;
class RectTransform;
class Scene;
}  // namespace eng
struct GameEnvironment;
class AchievementManager;
class CrystallAwardsManager;
class Journal;

struct JournalSceneParts {
    Journal* journal = nullptr;
    eng::Button* journalButton = nullptr;  // on the main screen
    eng::Button* close = nullptr;
    AchievementManager* achievements = nullptr;
    CrystallAwardsManager* awards = nullptr;
};

class JournalScene {
public:
    static constexpr int Awards = 8;  // pop-ups at once; more catches within a second show none

    static JournalSceneParts Build(eng::Scene& scene, const GameEnvironment& env, eng::RectTransform& screens,
                                   eng::RectTransform& mainScreen, eng::RectTransform& hud,
                                   eng::Camera* camera);
};
