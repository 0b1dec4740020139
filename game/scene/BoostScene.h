#pragma once
// Authoring of the boosts: the in-play boost menu with its four buttons (their stacks and icons)
// and the explanation panel on its own canvas over the HUD, and the HUD's two countdown slots
// for timed boosts.
#include "game/scene/GameEnvironment.h"

namespace eng {
class Scene;
}  // namespace eng
class Boost;
class Manager;

class BoostScene {
public:
    static constexpr int CountdownSlots = 2;

    // Needs the paddle and the HUD built first.
    static Boost* Build(eng::Scene& scene, const GameEnvironment& env, Manager& manager);
};
