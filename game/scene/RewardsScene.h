#pragma once
// Authoring of the timed gifts: the reward calendar's window (seven day boxes, day 7 wide at the
// bottom), the prize wheel's window (the wheel with its sectors' prizes, the pointer, SPIN/STOP,
// the extra-spin advert and the close button) and the wheel's icon on the main screen with its
// countdown. The days' crystals and the sectors come from "Rewards/Rewards.json". Both windows
// lie over the main screen and are built hidden.
#include "game/scene/GameEnvironment.h"

namespace eng {
class RectTransform;
class Scene;
}  // namespace eng
class Daily;
class Manager;
class Roulette;
class WheelFlick;

struct RewardsSceneParts {
    Daily* daily = nullptr;
    Roulette* roulette = nullptr;
    WheelFlick* flick = nullptr;
};

class RewardsScene {
public:
    // `screens`: the canvas the windows go on; `mainScreen`: where the wheel's icon goes.
    static RewardsSceneParts Build(eng::Scene& scene, const GameEnvironment& env, Manager& manager,
                                   eng::RectTransform& screens, eng::RectTransform& mainScreen);
};
