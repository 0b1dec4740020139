#pragma once
// One level button of the level grid: the level's number and stars once it is won, the face of a
// level not yet won, and the boss level's own button with its lock and its mark once the boss is
// beaten. A button takes the tap when its level was won or is the one the pointer is on.
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class Button;
class Image;
class Object;
class Text;
}  // namespace eng
class Location;
class LocationManager;

class LocationComp : public eng::Component {
public:
    LocationManager* locationManager = nullptr;
    bool boss = false;
    eng::Object* cross = nullptr;   // boss button: the boss is beaten
    eng::Image* image = nullptr;    // the face
    eng::Object* locked = nullptr;  // boss button: not open yet
    eng::Button* button = nullptr;
    eng::Text* title = nullptr;
    std::vector<eng::Object*> stars;
    int state = -1;  // the level's value when last set up
    int id = 0;      // 1-based within the location
    Location* location = nullptr;

    void Init(int j);
    void Setup(int j, Location& loc);
    // Opens the pre-level window for this level and closes the grid.
    void Click();
};
