#pragma once
// Authoring of the HUD during a level: the top panel (crystals left, health in the middle, spare
// balls right), the title, the pause button and the boss bar under it, and the pause menu with
// RESUME and LEAVE.
namespace eng {
class Canvas;
class Font;
class RectTransform;
class Scene;
}  // namespace eng
class GameplayMenu;

class HudScene {
public:
    // `topPanel` receives the panel the screen fitting measures, `pausePanel` the pause window.
    static GameplayMenu* Build(eng::Scene& scene, eng::Canvas& canvas, eng::Font* font,
                               eng::RectTransform*& topPanel, eng::RectTransform*& pausePanel);
};
