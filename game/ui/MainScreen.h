#pragma once
// The main screen until the menus come: which level the progress pointer is on and a button
// that plays it. The label follows the pointer each time the screen shows.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

class MainScreen : public eng::Component {
public:
    eng::Text* levelLabel = nullptr;
    eng::Button* playButton = nullptr;
    // PLAY was tapped: the level at (loc, lvl) should start.
    eng::Event<int, int> play;

    static std::string LevelText(int loc, int lvl);
    void Refresh();
    void Play();

    void OnEnable() override { Refresh(); }
};
