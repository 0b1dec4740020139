#pragma once
// One message panel (the normal one or the boss one): pages of a title and a text, read in
// order with NEXT, and OK on the last. A message without an end action stops the game's time
// while it is read; the time scale and Manager::IsAdvisor go back to what they were at its end.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace eng {
class Button;
class Object;
class Text;
}  // namespace eng
class GameMessage;

class GameMessageComp : public eng::Component {
public:
    static constexpr float InTime = 0.2f;  // the panel's opening, before its button takes taps

    eng::Object* panel = nullptr;  // shown while the message is up
    eng::Button* button = nullptr;
    GameMessage* message = nullptr;
    eng::Text* title = nullptr;
    eng::Text* content = nullptr;
    eng::Text* next = nullptr;  // the button's text
    std::vector<std::string> keys;
    int ix = -1;
    float time = 1;
    bool IsAdvisor = false;
    std::function<void()> action;

    void Setup(std::vector<std::string> pageKeys, std::function<void()> endAction);
    // The next page; after the last (or at a key without a page) the message ends.
    void Click();
    void Clear();
    void IN();
    void OUT();
    bool Showing() const;

private:
    static eng::Routine OpenIn(GameMessageComp* self);
};
