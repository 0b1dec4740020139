#pragma once
// One HUD countdown slot of a timed boost: the boost's icon, a bar that empties and the whole
// seconds left. Free while no boost holds it; the HUD steps and frees it.
#include "engine/core/Component.h"

namespace eng {
class Image;
class Slider;
class Text;
}  // namespace eng
class BoostComp;

class BoostTimer : public eng::Component {
public:
    eng::Image* icon = nullptr;
    eng::Image* des = nullptr;
    eng::Slider* slider = nullptr;
    eng::Text* time = nullptr;
    BoostComp* comp = nullptr;  // the running boost; none: the slot is free
    float timeout = 0;          // seconds left
    float timer = 0;            // seconds in all
    int shownSeconds = -1;      // what the text shows, so it is only rebuilt when it changes
};
