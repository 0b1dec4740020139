#pragma once
// Authoring of the category frame over the main screen: an opaque frame with the header (title
// and close button) and its panels: "Levels", the level grid of a location (a scrolling grid of
// the hundred level buttons, the boss level's last); the shop and the upgrade screen add their
// panels when they join the game. Built hidden.
#include "game/scene/GameEnvironment.h"

namespace eng {
class RectTransform;
class Scene;
}  // namespace eng
class LocationManager;
class MenuCat;

class LevelGridScene {
public:
    static MenuCat& Build(eng::Scene& scene, const GameEnvironment& env, eng::RectTransform& mainRoot,
                          LocationManager& locations);
};
