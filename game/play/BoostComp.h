#pragma once
// One button of the in-play boost menu with the stack it spends: the count (0..99) shows on
// the button, which answers a tap only while boosts are left. A timed boost (isOnce false)
// blocks its own button while its HUD countdown runs.
#include <string>

#include "engine/core/Component.h"
#include "game/core/BoostType.h"

namespace eng {
class Button;
class Image;
class Text;
struct Sprite;
}  // namespace eng
class Boost;

class BoostComp : public eng::Component {
public:
    static constexpr int MaxCount = 99;
    static constexpr int DefaultCount = 3;  // what a fresh profile holds of each boost
    static constexpr int UseScore = 11;     // level score for using a boost

    BoostType type = BoostType::None;
    eng::Text* counter = nullptr;
    eng::Button* button = nullptr;
    eng::Image* icon = nullptr;
    eng::Image* des = nullptr;  // the description picture
    bool isOnce = true;         // instant, without a HUD countdown
    int count = 0;
    Boost* boost = nullptr;

    // The profile key of the stack: "Boost_" and the type's name.
    static std::string Key(BoostType type);

    void Init();
    void Adjust(int j);
    // A timed boost started: its button is blocked until the countdown ends.
    void Callback();
    void Click();
};
