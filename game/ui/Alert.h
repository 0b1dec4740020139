#pragma once
// The alert: one text, one button and an optional close control, in one window over every
// screen. A second alert while one is up takes the window over (its text, button and callback);
// the close control dismisses without running the callback. While it is up the map and the
// paddle take no taps (Manager::IsAdvisor).
#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "game/ui/AlertType.h"
#include "game/ui/ButtonSpriteState.h"

namespace eng {
class AudioClip;
class Object;
class Text;
}  // namespace eng
class AlertButton;

class Alert : public eng::Component {
public:
    static inline Alert* use = nullptr;

    std::shared_ptr<const eng::AudioClip> clip;
    ButtonSpriteState state;
    eng::Object* menu = nullptr;
    eng::Text* content = nullptr;
    AlertButton* buttons = nullptr;

    void Init();
    void Add(std::string_view alertInfo, std::string_view buttonTitle, bool exit,
             std::function<void()> callback, AlertType type);
    // Hides the window (the close control, and the button after its action).
    void Click();
    bool Shown() const;
    // Class-wide: an alert when the game has its window, else only a log line (tests of one
    // subsystem, tools).
    static void Show(std::string_view alertInfo, std::string_view buttonTitle, bool exit,
                     std::function<void()> callback, AlertType type);
};
