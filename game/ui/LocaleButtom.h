#pragma once
// One entry of the language chooser: the language's own name and a mark for the current one.
#include "engine/core/Component.h"

namespace eng {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace eng
class Localization;

class LocaleButtom : public eng::Component {
public:
    eng::RectTransform* rect = nullptr;
    eng::Button* button = nullptr;
    eng::Text* title = nullptr;
    eng::Image* check = nullptr;
    Localization* localization = nullptr;
    int id = 0;

    void Click();
};
