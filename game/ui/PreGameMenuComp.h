#pragma once
// One boost slot of the pre-level window: the boost's picture and how many the player owns. A
// tap on it opens the crystal shop.
#include "engine/core/Component.h"
#include "game/core/BoostType.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng
class PreGameMenu;

class PreGameMenuComp : public eng::Component {
public:
    PreGameMenu* menu = nullptr;
    BoostType type = BoostType::None;
    eng::Text* counter = nullptr;
    eng::Button* button = nullptr;
    eng::Image* ico = nullptr;

    void Click();
};
