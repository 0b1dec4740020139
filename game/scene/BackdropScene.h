#pragma once
// Authoring of the backdrop behind the board: per screen (a level, a boss fight) the deep-space
// picture, its nebula and the far stars flattened into one opaque picture, its cross-fading copy,
// and the near stars as a strip that scrolls over them and drifts against the parallax's anchor;
// world sprites behind everything, kept
// covering the fitted camera's view.
namespace eng {
class Assets;
class Camera;
class Scene;
}  // namespace eng
class Background;
class BackdropCover;
class MoveBackground;
class Parallax;

struct BackdropParts {
    BackdropCover* cover = nullptr;
    Background* background = nullptr;
    MoveBackground* moveBackground = nullptr;
    Parallax* parallax = nullptr;
};

class BackdropScene {
public:
    // All none without a camera or without the art (logic-only scenes).
    static BackdropParts Build(eng::Scene& scene, eng::Camera* camera, const eng::Assets* assets);
};
