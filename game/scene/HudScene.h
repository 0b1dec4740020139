#pragma once
// Authoring of the HUD during a level: the top panel (crystals left, health in the middle, spare
// balls right), the result panel with its CONTINUE button, and the pause menu.
namespace eng {
class Canvas;
class Font;
class RectTransform;
class Scene;
}  // namespace eng
class GameplayMenu;

class HudScene {
public:
    // `topPanel` receives the panel the screen fitting measures.
    static GameplayMenu* Build(eng::Scene& scene, eng::Canvas& canvas, eng::Font* font,
                               eng::RectTransform*& topPanel);
};
