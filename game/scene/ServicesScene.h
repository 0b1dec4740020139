#pragma once
// Authoring of the platform services: the advertising door, the first-start consent window, the
// reminder notification, and the developer console with its hidden spot on the main screen, its
// access-code window and the desktop's developer key. The windows sit on a canvas of their own,
// over every screen of the game and under the services' own overlays (adverts, alerts).
#include <functional>
#include <string>

#include "game/scene/GameEnvironment.h"

namespace eng {
class Button;
class Canvas;
class RectTransform;
class Scene;
}  // namespace eng
class ADSControl;
class AppNotificationsMenegar;
class Dev;
class DevModeActive;
class Manager;
class NPAConsent;

struct ServicesSceneParts {
    ADSControl* ads = nullptr;
    NPAConsent* consent = nullptr;
    eng::Button* consentAccept = nullptr;
    AppNotificationsMenegar* notifications = nullptr;
    Dev* dev = nullptr;
    DevModeActive* devSpot = nullptr;
    eng::Canvas* canvas = nullptr;
};

class ServicesScene {
public:
    // `mainScreen` holds the hidden spot; `loadLevel` starts a level for the console with the
    // screens in front of the board hidden.
    static ServicesSceneParts Build(eng::Scene& scene, const GameEnvironment& env,
                                    eng::RectTransform& mainScreen, Manager& manager,
                                    std::function<bool(int lvl, int loc)> loadLevel);
};
