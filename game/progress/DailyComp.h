#pragma once
// One day's box of the reward calendar: taken (dimmed, "TAKEN"), today (lit, its crystal
// turning, TAKE) or later (locked).
#include <vector>

#include "engine/core/Component.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng
class Daily;

class DailyComp : public eng::Component {
public:
    int count = 0;                   // crystals of the day
    std::vector<eng::Text*> toFade;  // dimmed once taken
    eng::Text* bText = nullptr;      // the button's caption
    eng::Text* compl_ = nullptr;     // "TAKEN"
    eng::Text* numb = nullptr;       // the day's number
    eng::Image* crystall = nullptr;  // the turning crystal
    eng::Image* BG = nullptr;
    eng::Image* bordBG = nullptr;
    eng::Image* locker = nullptr;
    eng::Button* button = nullptr;
    Daily* daily = nullptr;
    float t = 0;  // frame clock
    int i = 0;    // frame

    void Complete();
    void Active();
    void Next();
    // The crystal's frames and the highlight's pulse, on real time.
    void MyUpdate();
    // The box's button.
    void Click();
};
