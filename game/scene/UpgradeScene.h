#pragma once
// Authoring of the upgrade screen: the "Upgrade" panel of the category frame, one row per entry
// of the upgrade table (its icon with a glow copy, name, description, a segment per level, the
// price with the crystal sign, BUY and the purchase beam), the crystals owned under the header,
// and the purchase sound. The main menu's UPGRADE opens it.
#include "game/scene/GameEnvironment.h"

namespace eng {
class Scene;
}  // namespace eng
class Manager;
class MenuCat;
class UpgradeManager;

class UpgradeScene {
public:
    static UpgradeManager& Build(eng::Scene& scene, const GameEnvironment& env, MenuCat& cat,
                                 Manager& manager);
};
