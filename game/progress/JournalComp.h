#pragma once
// One row of the journal: a task's picture, title, description and either its progress or, once
// the task is reached, the take button.
#include "engine/core/Component.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng
class Journal;

class JournalComp : public eng::Component {
public:
    eng::Text* title = nullptr;
    eng::Text* description = nullptr;
    eng::Text* progress = nullptr;
    eng::Text* buttonText = nullptr;
    eng::Image* icon = nullptr;
    eng::Button* button = nullptr;
    int id = 0;
    // 0 up to the task's target while in progress, the target when it can be taken, -1 taken.
    int value = 0;
    Journal* journal = nullptr;

    // The take button.
    void Click();
};
