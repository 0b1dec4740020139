#pragma once
// The header of a category panel: its title and the close button, which runs the owner's exit
// (the level grid's, the shop's, the upgrade screen's) and closes the panel.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace eng {
class Button;
class Text;
}  // namespace eng
class MenuCat;

class MenuHeader : public eng::Component {
public:
    MenuCat* cat = nullptr;
    eng::Button* exit_ = nullptr;
    eng::Text* title = nullptr;
    std::function<void()> action;  // run once as the header closes

    void Setup(const std::string& str, std::function<void()> callback);
    // The close button.
    void Click();
};
