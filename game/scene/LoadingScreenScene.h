#pragma once
// Authoring of the loading screen (progress bar and start button) and of the main screen that
// the start button leads to.
namespace eng {
class Object;
class Scene;
struct Sprite;
}  // namespace eng
class ProgressBar;
class TapButton;

struct LoadingScreenParts {
    eng::Object* menu = nullptr;
    eng::Object* bar = nullptr;
    ProgressBar* slider = nullptr;
    eng::Object* button = nullptr;
    TapButton* startButton = nullptr;
};

class LoadingScreenScene {
public:
    // `white` is a plain sprite to tint; none in logic-only scenes (nothing is drawn then).
    static LoadingScreenParts Build(eng::Scene& scene, const eng::Sprite* white);
    static eng::Object* BuildMainScreen(eng::Scene& scene, const eng::Sprite* white);
};
