#pragma once
// Authoring of the main screen on the screens' canvas: backdrop, logo and a panel with the
// level the progress pointer is on and the PLAY button. Built hidden.
namespace eng {
class RectTransform;
class Scene;
}  // namespace eng
struct GameEnvironment;
class MainScreen;

class MainScreenScene {
public:
    static MainScreen& Build(eng::Scene& scene, const GameEnvironment& env, eng::RectTransform& screens);
};
