#pragma once
// Authoring of the loading screen on the screens' canvas: backdrop, logo, the progress bar with
// its info text, and the start button that leads to the main screen.
#include <string>
#include <string_view>

namespace eng {
class Button;
class Object;
class RectTransform;
class Scene;
class Slider;
class Text;
}  // namespace eng
struct GameEnvironment;

struct LoadingScreenParts {
    eng::Object* menu = nullptr;
    eng::Object* bar = nullptr;
    eng::Slider* slider = nullptr;
    eng::Text* barInfo = nullptr;
    eng::Object* button = nullptr;
    eng::Button* startButton = nullptr;
};

class LoadingScreenScene {
public:
    static LoadingScreenParts Build(eng::Scene& scene, const GameEnvironment& env,
                                    eng::RectTransform& screens);
};
