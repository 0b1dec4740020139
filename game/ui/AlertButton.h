#pragma once
// The alert's one button: its title and colour for the alert shown, and what it runs.
#include <functional>
#include <string_view>

#include "engine/core/Component.h"

namespace eng {
class Button;
class Image;
class Object;
class Text;
}  // namespace eng
class Alert;
struct AlertSpriteState;

class AlertButton : public eng::Component {
public:
    Alert* alert = nullptr;
    eng::Object* obj = nullptr;    // the button's object
    eng::Object* exit_ = nullptr;  // the alert's close control
    eng::Image* image = nullptr;   // the button's face
    eng::Button* button = nullptr;
    eng::Text* title = nullptr;
    std::function<void()> action;

    void Setup(std::string_view str, std::function<void()> callback, const AlertSpriteState* data);
    // Runs the action once, then closes the alert.
    void Click();
};
